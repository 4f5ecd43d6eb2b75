/*
 * Searches, cuts, pads and measures UTF-8 text. Lengths and widths are counted in characters,
 * while positions inside the code are byte offsets; firstCharacters() and lengthOf() link the two,
 * so that a cut does not fall inside a character. The tests for letters, digits and blanks know
 * ASCII only. Private helpers work on views into the caller's text, and the public functions
 * return strings of their own.
 */
#include "zq/text/ZqStringUtils.h"

#include "zq/maths/Math2.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <regex>

namespace brenlow::ZqStringUtils {

namespace {

constexpr std::string_view kWhitespace = " \t\n\v\f\r";
constexpr std::size_t kNowhere = std::string_view::npos;

bool isSpace(char letter) {
    return kWhitespace.find(letter) != kNowhere;
}

bool isLower(char letter) {
    return letter >= 'a' && letter <= 'z';
}

bool isUpper(char letter) {
    return letter >= 'A' && letter <= 'Z';
}

bool isWordCharacter(char letter) {
    return isLower(letter) || isUpper(letter) || (letter >= '0' && letter <= '9') || letter == '_';
}

char toUpper(char letter) {
    return isLower(letter) ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// In UTF-8 the later bytes of a character have the form 10xxxxxx. Of the two bytes of "é", C3 and
// A9, only C3 counts.
bool startsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

/// A byte of a longer character counts as a letter here, so that an accent does not begin a new word.
bool startsWord(std::string_view text, std::size_t at) {
    return isWordCharacter(text[at]) &&
           (at == 0 || !(isWordCharacter(text[at - 1]) || (text[at - 1] & 0x80)));
}

std::size_t lengthOf(std::string_view text) {
    return std::ranges::count_if(text, startsCharacter);
}

// Stops at the byte where character number `count` + 1 begins: 2 characters of "añb" are the 3
// bytes of "añ". A count of 0 gives an empty view, and a count past the end gives the whole text.
std::string_view firstCharacters(std::string_view text, std::size_t count) {
    for (std::size_t at = 0; at < text.size(); ++at)
        if (startsCharacter(text[at]) && count-- == 0)
            return text.substr(0, at);
    return text;
}

// Byte offsets of matches that do not overlap: "aa" is found in "aaaa" at 0 and 2. Without case
// they are offsets into the lowered copy, yet remove() applies them to the original, so lowering
// has to keep the byte length.
std::vector<std::size_t> occurrences(std::string_view text, std::string_view part, bool caseSensitive) {
    if (!caseSensitive)
        return occurrences(toLowerCase(text), toLowerCase(part), true);
    std::vector<std::size_t> found;
    // An empty part would match forever without moving on, so it yields no matches.
    for (auto at = text.find(part); at != kNowhere && !part.empty(); at = text.find(part, at + part.size()))
        found.push_back(at);
    return found;
}

// The words are views into `text`, which must outlive them. After the last word `end` may be npos;
// substr() then stops at the end of the text and the next search ends the loop.
std::vector<std::string_view> splitAtWhitespace(std::string_view text) {
    std::vector<std::string_view> words;
    for (auto start = text.find_first_not_of(kWhitespace); start != kNowhere;) {
        const auto end = text.find_first_of(kWhitespace, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kWhitespace, end);
    }
    return words;
}

// Adds whole pads, so the result can be longer than asked: "7" padded with "ab" to 4 gets "abab",
// 5 characters in all. An empty pad adds nothing, as the loop would never end.
std::string padding(std::string_view text, std::string_view pad, std::size_t length) {
    std::string added;
    while (lengthOf(pad) > 0 && lengthOf(text) + lengthOf(added) < length)
        added += pad;
    return added;
}

// A part that was not found gives an empty string, not the whole text. beforeFirst(),
// beforeLast(), afterFirst() and afterLast() inherit this.
std::string before(std::string_view text, std::size_t at) {
    return std::string(at == kNowhere ? "" : text.substr(0, at));
}

std::string after(std::string_view text, std::size_t at, std::string_view part) {
    return std::string(at == kNowhere ? "" : text.substr(at + part.size()));
}

} // namespace

// Digits beyond `places` are cut off, not rounded, and missing ones are filled with zeros: "2.719"
// at 2 places becomes "2.71" and "3" becomes "3.00".
std::string roundNumber(double value, int places) {
    if (places <= 0)
        return std::to_string(Math2::toInt(value));
    // Infinities, NaN and negative zero are written as plain 0.
    std::string text = numberText(std::isfinite(value) && value != 0 ? value : 0);
    if (text.find('.') == kNowhere)
        text += '.';
    text.resize(text.find('.') + 1 + places, '0');
    return text;
}

std::string padScore(int value, std::size_t width) {
    return padLeft(std::to_string(value), "0", width);
}

// Adds `width` zeros or none, rather than filling up to a width: 7 with a width of 2 gets two
// zeros, and 100 gets none because it is not below 10 to the power of 2.
std::string padNumber(double value, std::size_t width, std::string_view side) {
    const std::string zeros(value < std::pow(10, width) ? width : 0, '0');
    return side == RIGHT ? concat(value, zeros) : concat(zeros, value);
}

bool beginsWith(std::string_view text, std::string_view part) {
    return text.starts_with(part);
}

bool endsWith(std::string_view text, std::string_view part) {
    return text.ends_with(part);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != kNowhere;
}

int countOf(std::string_view text, std::string_view part, bool caseSensitive) {
    return static_cast<int>(occurrences(text, part, caseSensitive).size());
}

bool hasText(std::string_view text) {
    return text.find_first_not_of(kWhitespace) != kNowhere;
}

bool isEmpty(std::string_view text) {
    return text.empty();
}

// Eats the text from the front: a sign, digits, a point with digits, an exponent. It must end in
// digits with nothing left over, so ".5" and "1e-3" pass, while "5.", "1e", " 5" and an empty text
// do not.
bool isNumeric(std::string_view text) {
    const auto skipOneOf = [&text](std::string_view letters) {
        const bool isThere = !text.empty() && letters.find(text.front()) != kNowhere;
        text.remove_prefix(isThere ? 1 : 0);
        return isThere;
    };
    const auto skipDigits = [&] {
        const auto sizeBefore = text.size();
        // find_first_not_of() gives npos when only digits are left; the minimum turns that into
        // the remaining size.
        text.remove_prefix(std::min(text.find_first_not_of("0123456789"), text.size()));
        return text.size() < sizeBefore;
    };

    skipOneOf("+-");
    bool endsInDigits = skipDigits();
    if (skipOneOf("."))
        endsInDigits = skipDigits();
    if (endsInDigits && skipOneOf("eE")) {
        skipOneOf("+-");
        endsInDigits = skipDigits();
    }
    return endsInDigits && text.empty();
}

int wordCount(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
        count += startsWord(text, at) ? 1 : 0;
    return count;
}

// Counts the insertions, deletions and substitutions that turn `a` into `b`, keeping one row of
// the table instead of all of it. Both texts are decoded first, so replacing an accented letter
// costs one edit and not one for each byte.
int editDistance(std::string_view a, std::string_view b) {
    const std::u32string target = decodeUtf8(b);
    std::vector<int> row(target.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char32_t letter : decodeUtf8(a)) {
        // `diagonal` holds the previous row's value to the left, which the loop is about to
        // overwrite. The first column grows by one for each letter of `a`.
        int diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const int substituted = diagonal + (letter == target[i - 1] ? 0 : 1);
            diagonal = row[i];
            row[i] = std::min({substituted, row[i] + 1, row[i - 1] + 1});
        }
    }
    return row.back();
}

// A percentage of the longer length: "cat" and "cart" are 1 edit apart over 4 characters, which
// gives 75. Two empty texts count as equal, which also avoids dividing by zero.
double similarity(std::string_view a, std::string_view b) {
    const auto longer = static_cast<double>(std::max(lengthOf(a), lengthOf(b)));
    return longer == 0 ? 100 : (1 - editDistance(a, b) / longer) * 100;
}

std::string afterFirst(std::string_view text, std::string_view part) {
    return after(text, text.find(part), part);
}

std::string afterLast(std::string_view text, std::string_view part) {
    return after(text, text.rfind(part), part);
}

std::string beforeFirst(std::string_view text, std::string_view part) {
    return before(text, text.find(part));
}

std::string beforeLast(std::string_view text, std::string_view part) {
    return before(text, text.rfind(part));
}

// The end is looked for only after the start, so "]a[b]" between "[" and "]" gives "b". If either
// mark is missing the result is empty.
std::string between(std::string_view text, std::string_view start, std::string_view end) {
    return beforeFirst(afterFirst(text, start), end);
}

// Cuts after the last delimiter within `size` characters and leaves the delimiter on the piece:
// "aa,bb,cc" with a size of 4 begins with "aa," and "bb,". A text without the delimiter gives no
// pieces at all.
std::vector<std::string> block(std::string_view text, std::size_t size, std::string_view delimiter) {
    std::vector<std::string> pieces;
    if (size == 0 || delimiter.empty() || !contains(text, delimiter))
        return pieces;
    while (!text.empty()) {
        std::string_view stretch = firstCharacters(text, size);
        if (const auto last = stretch.rfind(delimiter); last != kNowhere) {
            stretch = stretch.substr(0, last + delimiter.size());
            pieces.emplace_back(stretch);
        } else {
            pieces.push_back(truncate(stretch, size));
        }
        // A stretch has at least one character because `size` is not 0, so the loop always moves
        // on.
        text.remove_prefix(stretch.size());
    }
    return pieces;
}

// Leading blanks go, so that position 0 is the first visible character. Other letters keep their
// case.
std::string capitalize(std::string_view text, bool everyWord) {
    std::string result = trimLeft(text);
    for (std::size_t at = 0; at < result.size(); ++at)
        if (at == 0 || (everyWord && startsWord(result, at)))
            result[at] = toUpper(result[at]);
    return result;
}

std::string properCase(std::string_view text) {
    std::string result = toLowerCase(text);
    if (const auto first = std::ranges::find_if(result, isWordCharacter); first != result.end())
        *first = toUpper(*first);
    for (std::size_t at = 0; at < result.size(); ++at) {
        if (result[at] == 'i' && startsWord(result, at) && !isWordCharacter(result[at + 1])) {
            result[at] = 'I';
            break;
        }
    }
    return result;
}

// Changes the case of the first word character only: "hello World" becomes "Hello World".
std::string swapCase(std::string_view text) {
    std::string result(text);
    if (const auto first = std::ranges::find_if(result, isWordCharacter); first != result.end())
        *first = isUpper(*first) ? toLowerCase({&*first, 1}).front() : toUpper(*first);
    return result;
}

std::string trim(std::string_view text) {
    return trimLeft(trimRight(text));
}

std::string trimLeft(std::string_view text) {
    return after(text, text.find_first_not_of(kWhitespace), "");
}

// For a text of blanks the search gives npos, and npos + 1 is 0, so the result is empty.
std::string trimRight(std::string_view text) {
    return std::string(text.substr(0, text.find_last_not_of(kWhitespace) + 1));
}

std::string removeExtraWhitespace(std::string_view text) {
    std::string result;
    for (const std::string_view word : splitAtWhitespace(text))
        result += concat(result.empty() ? "" : " ", word);
    return result;
}

std::string padLeft(std::string_view text, std::string_view pad, std::size_t length) {
    return concat(padding(text, pad, length), text);
}

std::string padRight(std::string_view text, std::string_view pad, std::size_t length) {
    return concat(text, padding(text, pad, length));
}

// `length` includes the suffix. Cutting "hello brave world" to 12 with "..." leaves room for
// "hello bra"; the broken word is dropped and the result is "hello...". If the first word does not
// fit, only the suffix remains.
std::string truncate(std::string_view text, std::size_t length, std::string_view suffix) {
    // The minimum keeps the unsigned subtraction from wrapping when the suffix is longer than
    // `length`.
    std::string_view kept = firstCharacters(text, length - std::min(length, lengthOf(suffix)));
    if (kept.size() == text.size())
        return std::string(text);
    // A blank right after the cut means that the last word is whole and may stay.
    if (!isSpace(text[kept.size()]))
        while (!kept.empty() && (isWordCharacter(kept.back()) || (kept.back() & 0x80)))
            kept.remove_suffix(1);
    return concat(trimRight(kept), suffix);
}

// Makes a single pass: "an" taken out of "banana" leaves "ba", and a match that forms only by
// closing a gap would stay.
std::string remove(std::string_view text, std::string_view part, bool caseSensitive) {
    std::string result;
    std::size_t from = 0;
    for (const std::size_t at : occurrences(text, part, caseSensitive)) {
        result += text.substr(from, at - from);
        from = at + part.size();
    }
    return concat(result, text.substr(from));
}

// `from` is a regular expression, so "." matches nearly any character and a literal one must be
// escaped; a malformed pattern throws std::regex_error. In `to`, "$&" and "$1" stand for what was
// matched.
std::string replaceCharacter(std::string_view text, const std::string& from, const std::string& to) {
    return std::regex_replace(std::string(text), std::regex(from), to);
}

// Drops whatever lies between a "<" and the next ">", whether it is a tag or not: "a<b>c</b>d"
// becomes "acd". A "<" that is never closed stays, with the text after it.
std::string stripTags(std::string_view text) {
    std::string result;
    for (;;) {
        const auto open = text.find('<');
        const auto close = text.find('>', open);
        if (close == kNowhere)
            return concat(result, text);
        result += text.substr(0, open);
        text.remove_prefix(close + 1);
    }
}

std::string quote(std::string_view text) {
    // The two strings run in parallel: the character at a position in the first is written as a
    // backslash and the one at that position in the second. An addition must go into both.
    constexpr std::string_view kEscaped = "\\\r\n\"";
    constexpr std::string_view kEscapes = "\\rn\"";
    std::string result = "\"";
    for (const char letter : text) {
        const auto which = kEscaped.find(letter);
        result += which == kNowhere ? concat(letter) : concat('\\', kEscapes[which]);
    }
    return result + '"';
}

// Moves whole characters, because reversing bytes would break those that are longer than one byte.
std::string reverse(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const std::string_view character = firstCharacters(text, 1);
        result.insert(0, character);
        text.remove_prefix(character.size());
    }
    return result;
}

std::string reverseWords(std::string_view text) {
    std::string result;
    for (const std::string_view word : splitAtWhitespace(text))
        result.insert(0, word);
    return result;
}

} // namespace brenlow::ZqStringUtils
