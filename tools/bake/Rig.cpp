/*
 * Runs a rig file as a list of commands and collects the pictures that its bakes produce. `read`
 * splits the text into lines, `carryOut` picks the method for the first word, and that method
 * takes its arguments from the same `Words`. The reader's fields are the state between lines: a
 * bake uses the drawing, frame, skeleton, motions and palettes as they stand when it is reached,
 * so the lines that set them must come first. Faults thrown as std::invalid_argument gain their
 * file and line in `read`.
 */
#include "bake/Rig.h"

#include "bake/RigFrame.h"
#include "bake/RigMotion.h"
#include "platform/core/Files.h"

#include <charconv>
#include <iomanip>
#include <sstream>

namespace brenlow {

namespace fs = std::filesystem;

namespace {

// Stands for no parent in a bone line and for the drawn colours in a bake.
constexpr std::string_view kNone = "-";

/// The words of one line, taken from the left.
class Words {
public:
    explicit Words(const std::string& line) : _stream(line) {}

    // Skips blanks first, so trailing spaces do not count as another word.
    bool hasMore() { return !(_stream >> std::ws).eof(); }

    std::string text() {
        std::string word;
        // Takes a plain word or one in double quotes, which may hold spaces.
        if (!(_stream >> std::quoted(word)))
            throw std::invalid_argument("the line ends too soon");
        return word;
    }

    template <class Number = double>
    Number number() {
        const std::string word = text();
        Number value{};
        const char* end = word.data() + word.size();
        // The whole word must be a number: "12x" is refused, and so is "2.5" where an int is asked
        // for.
        if (const auto result = std::from_chars(word.data(), end, value);
            result.ptr != end || result.ec != std::errc{})
            throw std::invalid_argument(concat("\"", word, "\" is no number"));
        return value;
    }

    std::vector<double> numbers() {
        std::vector<double> values;
        while (hasMore())
            values.push_back(number());
        return values;
    }

private:
    std::istringstream _stream;
};

template <class Map>
auto& lookUp(Map& map, const std::string& name, const char* kind) {
    const auto found = map.find(name);
    if (found == map.end())
        throw std::invalid_argument(concat("there is no ", kind, " \"", name, "\""));
    return found->second;
}

std::string frameName(const std::string& prefix, int number) {
    std::ostringstream name;
    // Prefix "walk" and number 7 give "walk0007".
    name << prefix << std::setfill('0') << std::setw(4) << number;
    return name.str();
}

/// Carries out a rig file line by line.
class RigReader {
public:
    explicit RigReader(SvgLibrary& library) : _library(library) {}

    // Included files run through here in the same reader, so what they define stays available to
    // the including file.
    void read(const fs::path& file) {
        const auto text = readFile(file);
        if (!text)
            throw SourceError(file, "cannot be read");
        std::istringstream lines(*text);
        int number = 1;
        for (std::string line; std::getline(lines, line); ++number) {
            // An include on the line before has left `_file` at the included file, so it is set
            // anew for each line.
            _file = file;
            try {
                if (Words words(line); words.hasMore() && !line.starts_with('#'))
                    carryOut(words);
            } catch (const std::invalid_argument& fault) {
                // A SourceError from an included file is no std::invalid_argument and passes
                // through, so the innermost file and line are reported.
                throw SourceError(file, "line ", number, ": ", fault.what());
            }
        }
    }

    std::vector<Picture> takePictures() { return std::move(_pictures); }

private:
    void carryOut(Words& words) {
        // Commands are looked up before tracks, so a bone called "start" could not have its turn
        // set by a track line.
        static const std::map<std::string, void (RigReader::*)(Words&)> kCommands{
            {"include", &RigReader::include},    {"drawing", &RigReader::setDrawing},
            {"bone", &RigReader::addBone},       {"motion", &RigReader::addMotion},
            {"vary", &RigReader::varyMotion},    {"at", &RigReader::setKeys},
            {"follow", &RigReader::follow},      {"start", &RigReader::start},
            {"colours", &RigReader::setColours}, {"palette", &RigReader::addPalette},
            {"frame", &RigReader::setFrame},     {"bake", &RigReader::bake}};
        const std::string first = words.text();
        if (const auto command = kCommands.find(first); command != kCommands.end())
            (this->*command->second)(words);
        else
            addTrack(first, words);
        // A command stops at the words it needs; leftovers fail the line rather than pass
        // unnoticed.
        if (words.hasMore())
            throw std::invalid_argument(concat("\"", words.text(), "\" is one word too many"));
    }

    void include(Words& words) { read(_file.parent_path() / words.text()); }
    void setDrawing(Words& words) { _drawing = _file.parent_path() / words.text(); }

    void addBone(Words& words) {
        // Braces evaluate from left to right, which ties the members to the order of the words.
        Bone bone{.name = words.text(), .parent = words.text(), .joint = {words.number(), words.number()}};
        if (bone.parent == kNone)
            bone.parent.clear();
        const std::map<std::string, bool*> traits{{"upright", &bone.isUpright},
                                                  {"reaching", &bone.isReaching}};
        while (words.hasMore())
            *lookUp(traits, words.text(), "kind of bone") = true;
        _skeleton.add(std::move(bone));
    }

    void addMotion(Words& words) {
        const std::string name = words.text();
        open(name, RigMotion(words.number<int>()));
    }

    void varyMotion(Words& words) {
        const RigMotion& base = lookUp(_motions, words.text(), "motion");
        open(words.text(), base);
    }

    void open(const std::string& name, RigMotion motion) {
        // `motion` is a separate copy, so a motion may be varied under its own name. std::map
        // keeps its elements in place, so the pointer survives later insertions.
        _openMotion = &_motions.insert_or_assign(name, std::move(motion)).first->second;
        // Key frames do not carry over to the next motion; until an `at` line, its tracks repeat.
        _keys.clear();
    }

    RigMotion& openMotion() {
        if (!_openMotion)
            throw std::invalid_argument("this line belongs under a motion");
        return *_openMotion;
    }

    std::string knownBone(std::string name) const {
        if (!_skeleton.has(name))
            throw std::invalid_argument(concat("there is no bone \"", name, "\""));
        return name;
    }

    // An `at` without numbers goes back to repeated tracks.
    void setKeys(Words& words) { _keys = words.numbers(); }
    void start(Words& words) { openMotion().startAt(words.number<int>()); }

    void follow(Words& words) {
        // Read in separate statements, since the order in which function arguments are evaluated
        // is unspecified.
        const std::string bone = knownBone(words.text());
        const std::string leader = knownBone(words.text());
        openMotion().follow(bone, leader, words.number<int>());
    }

    void addTrack(const std::string& track, Words& words) {
        static const std::map<std::string, RigMotion::Channel> kChannels{
            {"", &BonePose::turn}, {".x", &BonePose::x}, {".y", &BonePose::y}, {".size", &BonePose::size}};
        // "arm.x" splits into the bone "arm" and the suffix ".x"; plain "arm" leaves an empty
        // suffix, which is the turn. A bone with a dot in its name cannot be found this way.
        const std::string bone = knownBone(track.substr(0, track.find('.')));
        const RigMotion::Channel channel = lookUp(kChannels, track.substr(bone.size()), "track");
        if (_keys.empty())
            openMotion().repeat(bone, channel, words.numbers());
        else
            openMotion().ease(bone, channel, _keys, words.numbers());
    }

    void setColours(Words& words) {
        _drawnColours.clear();
        while (words.hasMore())
            _drawnColours.push_back(words.text());
    }

    void addPalette(Words& words) {
        Palette& palette = _palettes[words.text()];
        // Pairs the new colours by position with the last `colours` line. Too few end the line too
        // soon, and too many are caught in `carryOut`.
        for (const std::string& drawn : _drawnColours)
            palette[drawn] = words.text();
    }

    void setFrame(Words& words) { _frame = {words.number(), words.number(), words.number(), words.number()}; }

    void bake(Words& words) {
        const std::string prefix = words.text();
        const RigMotion& motion = lookUp(_motions, words.text(), "motion");
        const Palette& palette = lookUp(_palettes, words.text(), "palette");
        // Recoloured once, then posed for each frame from the same layer, so moves do not add up
        // from frame to frame.
        Picture layer = recoloured(composeLayer(prefix, words), palette);
        int number = 1;
        for (const Pose& pose : motion.poses()) {
            layer.key = frameName(prefix, number++);
            _pictures.push_back(posed(layer, _skeleton.place(pose)));
        }
    }

    /// The elements named by the rest of the line, back to front, in the current frame.
    Picture composeLayer(const std::string& prefix, Words& words) {
        pugi::xml_document document;
        pugi::xml_node svg = document.append_child("svg");
        svg.append_attribute("width") = _frame.width;
        svg.append_attribute("height") = _frame.height;
        svg.append_attribute("viewBox") =
            concat(_frame.x, " ", _frame.y, " ", _frame.width, " ", _frame.height).c_str();
        while (words.hasMore())
            svg.append_child("use").append_attribute("href") = concat("#", words.text()).c_str();
        Picture layer = _library.compose(prefix, svg, _drawing);
        // Render errors for these pictures name the rig file through `source`.
        layer.source = _file;
        return layer;
    }

    SvgLibrary& _library;
    fs::path _file;
    fs::path _drawing;
    RigSkeleton _skeleton;
    std::map<std::string, RigMotion> _motions;
    RigMotion* _openMotion = nullptr;
    std::vector<double> _keys;
    std::vector<std::string> _drawnColours;
    std::map<std::string, Palette> _palettes{{std::string(kNone), {}}};
    Rect _frame;
    std::vector<Picture> _pictures;
};

} // namespace

std::vector<Picture> picturesOfRig(const fs::path& file, SvgLibrary& library) {
    RigReader reader(library);
    reader.read(file);
    return reader.takePictures();
}

} // namespace brenlow
