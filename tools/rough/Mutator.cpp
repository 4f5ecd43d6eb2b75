/*
 * Damages a JSON text by chance drawn from the caller's Dice. damageJson either breaks single
 * bytes, which may leave text that no longer parses, or parses the text, damages nodes of the tree
 * and writes it out again. A string that itself holds an object or array goes back through
 * damageJson, so JSON inside JSON is reached too.
 */
#include "rough/Mutator.h"

#include "platform/core/Json.h"

#include <nlohmann/json.hpp>

namespace brenlow {

namespace {

constexpr std::size_t kMostFaults = 4;
/// One text in this many is damaged byte by byte.
constexpr std::size_t kBrokenSyntaxRarity = 8;

/// At and beside the limits of the game and of the machine.
constexpr double kNumbers[] = {0,      1,      -1,   2,     3,    4,      10,    30,     83,
                               84,     85,     86,   1000,  0.5,  -0.5,   1e6,   1e8,    -1e8,
                               0x1p31, 0x1p32, 1e15, -1e15, 1e-9, 0x1p63, 1e308, -1e308, 5e-324};
// The text with a zero byte inside carries its length, since a string_view made from the pointer
// alone would end at that zero.
constexpr std::string_view kTexts[] = {"",
                                       " ",
                                       "0",
                                       "-7",
                                       "1e308",
                                       "nan",
                                       "%s%n",
                                       "../..",
                                       "a\nb",
                                       {"a\0b", 3},
                                       "\u20AC\u4E16\U0001F366",
                                       "checkIn",
                                       "getUserInfo",
                                       "getFriends",
                                       "getScores",
                                       "setScore"};
constexpr std::string_view kShapes[] = {"null",
                                        "true",
                                        "false",
                                        "[]",
                                        "{}",
                                        "[[]]",
                                        "[null]",
                                        "[{}]",
                                        R"({"id":1})",
                                        R"({"token":"x"})",
                                        R"([{"uid":"7"},{"id":"7","uid":"8"}])"};
// Put in at any place, even inside a number: "12" with "e999" after it is beyond a double. \xFF
// occurs nowhere in UTF-8, and \xC3 needs a second byte after it.
constexpr std::string_view kSplinters[] = {"\"", "\\", "{",    "}",       "[",    "]",    ",",
                                           ":",  "-",  "e999", "\\ud800", "\xFF", "\xC3", {"\0", 1}};

/// Goes down from the root by chance, so that a few members near the top are not lost among a long list's.
Json& pickNode(Json& root, Dice& dice) {
    // The root is left whenever it has members; further down, one node in eight ends the walk
    // early. A value three levels down is thus reached, once the way leads there, in 49 cases of
    // 64.
    constexpr std::size_t kStopRarity = 8;
    Json* node = &root;
    while (node->is_structured() && !node->empty() && (node == &root || !dice.oneIn(kStopRarity)))
        node = &*std::next(node->begin(), static_cast<std::ptrdiff_t>(dice.below(node->size())));
    return *node;
}

// Returns a copy even of a part of the tree, so the caller can assign it to a node that lies
// inside that part.
Json anyValue(Json& root, Dice& dice) {
    switch (dice.below(4)) {
    case 0: return dice.pick(kNumbers);
    case 1: return dice.pick(kTexts);
    case 2: return parseJson(dice.pick(kShapes));
    default: return pickNode(root, dice);
    }
}

// Needs a container that is not empty, which damageValue sees to.
void resize(Json& container, Dice& dice) {
    constexpr std::size_t kMostCopies = 70;
    const auto place =
        std::next(container.begin(), static_cast<std::ptrdiff_t>(dice.below(container.size())));
    // An object can only lose a member, as inserting at a position is for arrays. An array loses
    // an element half the time; otherwise it gains one copy, or 0 to 69. The element is copied
    // before the insertion moves its neighbours.
    if (container.is_object() || dice.oneIn(2))
        container.erase(place);
    else
        container.insert(place, dice.oneIn(2) ? 1 : dice.below(kMostCopies), Json(*place));
}

std::string damageText(const std::string& text, Dice& dice) {
    constexpr std::size_t kLongest = 5000;
    if (parseJson(text).is_structured())
        return damageJson(text, dice);
    // A quarter of the plain texts become a run of up to 4999 letters, to try lengths.
    return dice.oneIn(4) ? std::string(dice.below(kLongest), 'W') : std::string(dice.pick(kTexts));
}

void damageValue(Json& root, Dice& dice) {
    Json& node = pickNode(root, dice);
    // Null counts as empty here, as do [] and {}, so what reaches resize has at least one element.
    // A number is moved by one a quarter of the time, 84 to 83 or 85, and is held as a double
    // afterwards.
    if (dice.oneIn(4) || node.empty())
        node = anyValue(root, dice);
    else if (node.is_number())
        node = dice.oneIn(4) ? node.get<double>() + (dice.oneIn(2) ? 1 : -1) : dice.pick(kNumbers);
    else if (node.is_boolean())
        node = !node.get<bool>();
    else if (node.is_string())
        node = damageText(node.get<std::string>(), dice);
    else
        resize(node, dice);
}

void damageBytes(std::string& text, Dice& dice) {
    constexpr std::size_t kLongestRun = 40;
    constexpr std::size_t kDeepestNesting = 50'000;
    const std::size_t at = dice.below(text.size());
    switch (dice.below(5)) {
    case 0: text.resize(at); break;
    case 1: text.erase(at, dice.below(kLongestRun)); break;
    case 2: text.insert(at, dice.pick(kSplinters)); break;
    // Up to 49,999 brackets in a row, against readers that go one call deeper for each.
    case 3: text.insert(at, dice.below(kDeepestNesting), '['); break;
    default: text.replace(at, 1, 1, static_cast<char>(dice.below(256)));
    }
}

} // namespace

std::string damageJson(std::string_view text, Dice& dice) {
    // One to four faults, on either path. They are applied in turn to the same text or tree, so a
    // later one may strike what an earlier one put in.
    const std::size_t faults = 1 + dice.below(kMostFaults);
    if (dice.oneIn(kBrokenSyntaxRarity)) {
        std::string bytes(text);
        for (std::size_t i = 0; i < faults; ++i)
            damageBytes(bytes, dice);
        return bytes;
    }
    Json root = parseJson(text);
    for (std::size_t i = 0; i < faults; ++i)
        damageValue(root, dice);
    return writeJson(root);
}

} // namespace brenlow
