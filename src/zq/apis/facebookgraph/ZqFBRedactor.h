#pragma once

#include "platform/core/Json.h"

#include <set>

namespace brenlow {

/// Keeps tokens and e-mail addresses out of the logs, wherever in a reply the server has put them.
class ZqFBRedactor {
public:
    void addSecret(const std::string& secret);

    /// The text with every known secret and every e-mail address blanked out.
    std::string redact(std::string text) const;
    /// The value without the members, at any depth, that are named for a token or an e-mail address.
    static Json withoutPrivateMembers(Json value);

private:
    std::set<std::string> _secrets;
};

} // namespace brenlow
