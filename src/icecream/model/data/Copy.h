#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace brenlow {

/// Every text of the screens in one language. Paths are dotted, "GENERAL.SPLASH.PLAY", and what the copy
/// lacks reads as empty. It is cheap to pass by value.
class Copy {
public:
    /// A popup, a story, a place or something to buy.
    struct Entry {
        std::string title;
        std::string desc;
    };

    Copy() = default;
    /// Throws a `std::runtime_error` for malformed XML.
    explicit Copy(std::string_view xml);

    std::string text(std::string_view path) const;

    /// One of the repeated elements at `path`, such as "NEWS.ITEM", counted from 0.
    Entry entryAt(std::string_view path, int position) const;
    /// The first with that `id` attribute.
    Entry entryById(std::string_view path, int id) const;
    /// A child of the first with that `id` attribute, such as one of a popup's texts besides its `DESC`.
    std::string textById(std::string_view path, int id, std::string_view child) const;
    /// The first with that `LABEL` child.
    Entry entryByLabel(std::string_view path, std::string_view label) const;

    bool operator==(const Copy&) const = default;

private:
    std::shared_ptr<const pugi::xml_document> _document;
};

} // namespace brenlow
