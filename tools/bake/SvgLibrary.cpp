/*
 * Parses SVG sources on demand and writes single elements out as standalone SVG text. Each source
 * stays in a cache, keyed by normalised path, and pictures are copied from there into a fresh
 * document. Copying works through a queue: rewriting an element's references queues their targets,
 * and the targets are then copied into one shared defs element, which may queue more. Ids get a
 * prefix for each source, so that elements from several files can share a document.
 */
#include "bake/SvgLibrary.h"

#include "platform/core/Files.h"

#include <algorithm>
#include <deque>
#include <set>
#include <sstream>

namespace brenlow {

namespace fs = std::filesystem;

namespace {

// Parents are visited before their children, and text and comments are passed over. The children
// are read after the visit, so a visitor may change a node's attributes but must not remove the
// node.
template <class Visit>
void forEachElement(pugi::xml_node node, const Visit& visit) {
    visit(node);
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element)
            forEachElement(child, visit);
}

// True for the plain name and for any namespace prefix, such as xlink:href.
bool isHref(std::string_view attribute) {
    return attribute == "href" || attribute.ends_with(":href");
}

/// Whether an attribute of a file's root is inherited by the pictures in it.
bool isPresentation(std::string_view attribute) {
    // Identity, place and size belong to the sheet itself. Names with a colon are left behind
    // because the new root declares no prefixes.
    static const std::set<std::string_view> kStructural{"id",     "x",       "y",      "width",
                                                        "height", "viewBox", "version"};
    return !kStructural.contains(attribute) && !attribute.starts_with("xmlns") &&
           attribute.find(':') == std::string_view::npos;
}

// Removing comes first because append_attribute does not replace: two attributes of one name would
// not be well-formed XML.
void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

} // namespace

/// Builds one document from an element and everything that it refers to, in whatever file.
class SvgLibrary::Composer {
public:
    Composer(SvgLibrary& library, pugi::xml_node root)
        : _library(library), _defs(root.append_child("defs")) {}

    // Copying a target can queue further ones, so the loop runs until nothing is left. A target
    // whose id is already present is skipped. That ends circular references, and it covers targets
    // that came along inside an element copied earlier.
    void copyWithReferences(pugi::xml_node element, const Source& source, pugi::xml_node parent) {
        copy(element, source, parent);
        for (; !_wanted.empty(); _wanted.pop_front()) {
            const auto [home, id] = _wanted.front();
            if (!_presentIds.contains(home->idPrefix + id))
                copy(home->elements.at(id), *home, _defs);
        }
    }

private:
    void copy(pugi::xml_node element, const Source& source, pugi::xml_node parent) {
        // Style sheets come along the first time anything is copied from a source.
        if (_styled.insert(&source).second)
            for (const auto& style : source.document.select_nodes("/svg/style | /svg/defs/style"))
                _defs.append_copy(style.node());

        pugi::xml_node duplicate = parent.append_copy(element);
        // On a sheet, x and y only say where the picture lies. One drawn at x=300 has to move to
        // 0, because the new viewBox starts there.
        if (std::string_view(duplicate.name()) == "svg" &&
            element.parent() == source.document.document_element()) {
            duplicate.remove_attribute("x");
            duplicate.remove_attribute("y");
        }
        // Only names and values change during this walk. Adding or removing attributes here would
        // disturb the iteration.
        forEachElement(duplicate, [&](pugi::xml_node node) {
            for (pugi::xml_attribute attribute : node.attributes())
                rewrite(attribute, source);
        });
    }

    void rewrite(pugi::xml_attribute attribute, const Source& source) {
        const std::string_view name = attribute.name();
        std::string value = attribute.value();
        if (name == "id") {
            value.insert(0, source.idPrefix);
            _presentIds.insert(value);
        } else if (isHref(name)) {
            value = resolve(value, source);
            attribute.set_name("href");
        } else {
            // One value may hold several references. If shared.svg was the second file loaded,
            // url(shared.svg#glow) becomes url(#f1-glow), with the prefix of the target's file and
            // not of the referring one.
            constexpr std::string_view kOpen = "url(";
            for (auto at = value.find(kOpen); at != std::string::npos; at = value.find(kOpen, at)) {
                at += kOpen.size();
                const auto length = value.find(')', at) - at;
                value.replace(at, length, resolve(value.substr(at, length), source));
            }
        }
        attribute.set_value(value.c_str());
    }

    /// Turns "file.svg#id" into a reference within the new document, and notes that its target is wanted.
    std::string resolve(std::string reference, const Source& source) {
        std::erase_if(reference, [](char letter) { return letter == '"' || letter == '\''; });
        // A leading hash means the referring file itself; any other path is taken relative to that
        // file's folder.
        const auto hash = reference.find('#');
        const fs::path file = hash == 0 ? source.file : source.file.parent_path() / reference.substr(0, hash);
        const std::string id = hash == std::string::npos ? "" : reference.substr(hash + 1);
        // The file test comes before load, so a missing target is reported against the file that
        // refers to it.
        if (!fs::is_regular_file(file) || !_library.load(file).elements.contains(id))
            throw SourceError(source.file, "the reference \"", reference, "\" leads nowhere");

        const Source& home = _library.load(file);
        _wanted.emplace_back(&home, id);
        return "#" + home.idPrefix + id;
    }

    SvgLibrary& _library;
    pugi::xml_node _defs;
    // Ids are kept here without their prefix. The pointers stay valid because the library holds
    // each source on the heap and never drops one.
    std::deque<std::pair<const Source*, std::string>> _wanted;
    std::set<std::string> _presentIds;
    std::set<const Source*> _styled;
};

// Only svg elements directly below the root count as pictures, and data-key takes precedence over
// id as the key.
std::vector<Picture> SvgLibrary::picturesOf(const fs::path& file) {
    std::vector<Picture> pictures;
    for (pugi::xml_node element : load(file).document.document_element().children("svg")) {
        std::string key = element.attribute("data-key").as_string(element.attribute("id").value());
        if (key.empty())
            throw SourceError(file, "a picture on this sheet has no id");
        pictures.push_back(compose(std::move(key), element, file));
    }
    if (pictures.empty())
        pictures.push_back(wholeFile(file));
    return pictures;
}

Picture SvgLibrary::wholeFile(const fs::path& file) {
    return compose(file.stem().string(), load(file).document.document_element(), file);
}

Picture SvgLibrary::compose(std::string key, pugi::xml_node element, const fs::path& file) {
    Picture picture{.key = std::move(key),
                    .width = element.attribute("width").as_double(),
                    .height = element.attribute("height").as_double(),
                    .source = file,
                    .mayBeBlank = element.attribute("data-blank").as_bool()};
    // Phrased as a negation so that NaN is refused along with zero, negative and missing sizes.
    if (!(picture.width > 0 && picture.height > 0))
        throw SourceError(file, "\"", picture.key, "\" needs a width and a height");

    const Source& source = load(file);
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    setAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    setAttribute(root, "viewBox", concat("0 0 ", picture.width, " ", picture.height));
    // The picture fills a whole number of pixels at every scale, so its edges stay as they were drawn.
    setAttribute(root, "preserveAspectRatio", "none");
    setAttribute(root, "font-family", "Yanone Kaffeesatz");
    setAttribute(root, "font-weight", "700");
    // An element cut from a sheet would lose what it inherits from the sheet's root, so that is
    // repeated on the new root. It follows the font defaults so that a sheet's own font wins. A
    // whole file is its own root and brings its attributes along.
    if (const pugi::xml_node sheet = source.document.document_element(); sheet != element)
        for (pugi::xml_attribute attribute : sheet.attributes())
            if (isPresentation(attribute.name()))
                setAttribute(root, attribute.name(), attribute.value());

    Composer(*this, root).copyWithReferences(element, source, root);

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    picture.svg = text.str();
    return picture;
}

// Includes files that were reached only through references, as absolute paths.
std::vector<fs::path> SvgLibrary::files() const {
    std::vector<fs::path> files;
    for (const auto& [file, source] : _sources)
        files.push_back(file);
    return files;
}

const SvgLibrary::Source& SvgLibrary::load(const fs::path& path) {
    // Without normalising, two spellings of one path would be parsed twice and give the same ids
    // two prefixes.
    const fs::path file = fs::absolute(path).lexically_normal();
    if (const auto found = _sources.find(file); found != _sources.end())
        return *found->second;

    const auto text = readFile(file);
    if (!text)
        throw SourceError(file, "cannot be read");
    auto source = std::make_unique<Source>();
    source->file = file;
    // The count grows only when a source is stored, so no two stored sources share a prefix: f0-
    // for the first, f1- for the second.
    source->idPrefix = concat("f", _sources.size(), "-");
    if (const auto result = source->document.load_buffer(text->data(), text->size()); !result) {
        const auto end = text->begin() + std::min<std::ptrdiff_t>(result.offset, std::ssize(*text));
        throw SourceError(file, "line ", std::count(text->begin(), end, '\n') + 1, ": ",
                          result.description());
    }
    forEachElement(source->document.document_element(), [&](pugi::xml_node node) {
        const pugi::xml_attribute id = node.attribute("id");
        if (id && !source->elements.emplace(id.value(), node).second)
            throw SourceError(file, "the id \"", id.value(), "\" is used twice");
    });
    return *_sources.emplace(file, std::move(source)).first->second;
}

} // namespace brenlow
