#pragma once

#include "platform/core/Json.h"

#include <optional>

namespace brenlow {

/// JSON as the social API reads it. The protocol is loosely typed and the server is not trusted, so nothing
/// here throws, whatever the value.
class ZqFBJSON {
public:
    static std::string encode(const Json& value) { return writeJson(value); }
    /// Malformed text gives a value that `is_discarded()`.
    static Json decode(std::string_view text);

    /// Null: no record at all.
    static const Json& none();
    /// Null when `record` is no object or lacks the member.
    static const Json& member(const Json& record, std::string_view key);

    /// All but null, false, 0 and the empty text are true.
    static bool isTrue(const Json& value);
    /// A text as it stands, anything else as its JSON.
    static std::string textForm(const Json& value);
    /// The member as text, when it is a true text or number.
    static std::optional<std::string> text(const Json& record, std::string_view key);
    /// The member as a finite number, when it is a true number or a text that spells one.
    static std::optional<double> number(const Json& record, std::string_view key);
};

} // namespace brenlow
