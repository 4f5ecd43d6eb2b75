#pragma once

#include "platform/core/Text.h"

#include <vector>

/// Number formats and text editing. Texts are UTF-8: lengths count characters, while letter case, words and
/// whitespace are those of ASCII. An absent text is the empty one.
namespace brenlow::ZqStringUtils {

inline constexpr std::string_view LEFT = "left";
inline constexpr std::string_view RIGHT = "right";

// Numbers.

/// Cuts, never rounds, to exactly `places` decimals: 2.999 gives "2.99". What is not finite reads as zero.
std::string roundNumber(double value, int places = 1);
/// Zeros in front, up to `width` characters.
std::string padScore(int value, std::size_t width);
/// Adds `width` zeros on one side of a value below 10 to the power `width`.
std::string padNumber(double value, std::size_t width = 1, std::string_view side = LEFT);

// Questions.

bool beginsWith(std::string_view text, std::string_view part);
bool endsWith(std::string_view text, std::string_view part);
bool contains(std::string_view text, std::string_view part);
/// Occurrences that do not overlap.
int countOf(std::string_view text, std::string_view part, bool caseSensitive = true);
bool hasText(std::string_view text);
bool isEmpty(std::string_view text);
bool isNumeric(std::string_view text);
int wordCount(std::string_view text);
/// The Levenshtein distance.
int editDistance(std::string_view a, std::string_view b);
/// From 0, nothing in common, to 100, equal.
double similarity(std::string_view a, std::string_view b);

// Pieces. Each is empty when what it looks for is missing.

std::string afterFirst(std::string_view text, std::string_view part);
std::string afterLast(std::string_view text, std::string_view part);
std::string beforeFirst(std::string_view text, std::string_view part);
std::string beforeLast(std::string_view text, std::string_view part);
std::string between(std::string_view text, std::string_view start, std::string_view end);
/// Pieces of at most `size` characters that end with the delimiter; a stretch without one is truncated.
std::vector<std::string> block(std::string_view text, std::size_t size, std::string_view delimiter = ".");

// Letter case.

/// Drops leading whitespace and upper-cases the first character, or the first of every word.
std::string capitalize(std::string_view text, bool everyWord = false);
/// Lower case, but for the first word character and the first lone "i".
std::string properCase(std::string_view text);
/// Swaps the case of the first word character only.
std::string swapCase(std::string_view text);

// Editing.

std::string trim(std::string_view text);
std::string trimLeft(std::string_view text);
std::string trimRight(std::string_view text);
std::string removeExtraWhitespace(std::string_view text);
std::string padLeft(std::string_view text, std::string_view pad, std::size_t length);
std::string padRight(std::string_view text, std::string_view pad, std::size_t length);
/// Shortens to `length` characters, the suffix included, without splitting a word.
std::string truncate(std::string_view text, std::size_t length, std::string_view suffix = "...");
std::string remove(std::string_view text, std::string_view part, bool caseSensitive = true);
/// `from` is a regular expression.
std::string replaceCharacter(std::string_view text, const std::string& from = "_",
                             const std::string& to = " ");
std::string stripTags(std::string_view text);
std::string quote(std::string_view text);
std::string reverse(std::string_view text);
/// The words from last to first, with nothing between them.
std::string reverseWords(std::string_view text);

/// Debug text with one line per entry.
template <class Dictionary>
std::string dictionaryToString(const Dictionary& dictionary) {
    std::string text = "Dictionary = ";
    for (const auto& [key, value] : dictionary)
        text += concat("\n", key, ": ", value);
    return text;
}

} // namespace brenlow::ZqStringUtils
