/*
 * Parses one language's XML into a tree and looks up texts in it. Each lookup goes to the first
 * element at a dotted path; those for repeated elements then step along the siblings until a
 * predicate accepts one. A miss gives a null node, whose child values read as empty strings, so
 * lookups need no error path.
 */
#include "icecream/model/data/Copy.h"

#include "platform/core/Text.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace brenlow {

namespace {

pugi::xml_node firstAt(const pugi::xml_document* document, std::string_view path) {
    // The path starts below the root element, whose own name is not part of it. A default-made
    // `Copy` has no document and gets a null node.
    return document ? document->document_element().first_element_by_path(std::string(path).c_str(), '.')
                    : pugi::xml_node();
}

template <class Predicate>
pugi::xml_node findNode(pugi::xml_node node, Predicate isWanted) {
    // Siblings with another name are passed over, so mixed elements under one parent do not
    // disturb the count or the search.
    while (node && !isWanted(node))
        node = node.next_sibling(node.name());
    return node;
}

template <class Predicate>
Copy::Entry findEntry(pugi::xml_node node, Predicate isWanted) {
    node = findNode(node, isWanted);
    return {node.child_value("TITLE"), node.child_value("DESC")};
}

auto hasId(int id) {
    // Ids are compared as text: 7 matches "7" but not "07".
    return [text = std::to_string(id)](pugi::xml_node node) { return node.attribute("id").value() == text; };
}

} // namespace

Copy::Copy(std::string_view xml) {
    auto document = std::make_shared<pugi::xml_document>();
    if (const auto result = document->load_buffer(xml.data(), xml.size()); !result)
        throw std::runtime_error(
            concat("The copy is malformed at byte ", result.offset, ": ", result.description()));
    // Copies of this object share the tree, and equality compares the pointer, so two objects
    // parsed from the same text are not equal.
    _document = std::move(document);
}

std::string Copy::text(std::string_view path) const {
    return firstAt(_document.get(), path).child_value();
}

Copy::Entry Copy::entryAt(std::string_view path, int position) const {
    // Position 2 is turned down at 2 and at 1 and accepted at 0, the third element.
    return findEntry(firstAt(_document.get(), path), [&](pugi::xml_node) { return position-- == 0; });
}

Copy::Entry Copy::entryById(std::string_view path, int id) const {
    return findEntry(firstAt(_document.get(), path), hasId(id));
}

std::string Copy::textById(std::string_view path, int id, std::string_view child) const {
    return findNode(firstAt(_document.get(), path), hasId(id)).child_value(std::string(child).c_str());
}

Copy::Entry Copy::entryByLabel(std::string_view path, std::string_view label) const {
    return findEntry(firstAt(_document.get(), path),
                     [&](pugi::xml_node node) { return node.child_value("LABEL") == label; });
}

} // namespace brenlow
