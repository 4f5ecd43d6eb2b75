/*
 * Splits a text into rows of raw cells, reads cells as numbers on request, and cuts out the block
 * of rows below a header.
 */
#include "icecream/model/data/Csv.h"

#include "zq/maths/Math2.h"
#include "zq/text/ZqStringUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace brenlow {

std::optional<double> CsvRow::number(std::size_t cell) const {
    if (cell >= cells.size())
        return std::nullopt;
    const std::string text = ZqStringUtils::trim(cells[cell]);
    if (text.empty())
        return 0;
    double value = 0;
    const char* end = text.data() + text.size();
    // `from_chars` accepts no leading plus, so it is skipped here.
    const auto [stop, error] = std::from_chars(text.data() + (text.front() == '+' ? 1 : 0), end, value);
    // The whole cell must be used up, so "12x" is no number; nor are "inf" and "nan", which
    // `from_chars` would accept.
    const bool isNumber = error == std::errc() && stop == end && std::isfinite(value);
    return isNumber ? std::optional(value) : std::nullopt;
}

int CsvRow::wholeNumber(std::size_t cell) const {
    return Math2::toInt(number(cell).value_or(0));
}

std::vector<CsvRow> parseCsv(std::string_view text) {
    // Starting with one blank row means that there is a last row to append to, even for an empty
    // text.
    std::vector<CsvRow> rows{{1, {""}}};
    char previous = 0;
    for (const char letter : text) {
        if (letter == ',')
            rows.back().cells.emplace_back();
        else if (letter != '\r' && letter != '\n')
            rows.back().cells.back() += letter;
        else if (letter == '\r' || previous != '\r')
            rows.push_back({rows.back().line + 1, {""}});
        previous = letter;
    }
    return rows;
}

std::span<const CsvRow> sectionBelow(std::span<const CsvRow> rows, std::size_t header) {
    const auto below = rows.subspan(header + 1);
    // The result is a view into the caller's rows and must not outlive them. A header on the last
    // row gives an empty view.
    return {below.begin(), std::ranges::find(below, "", &CsvRow::key)};
}

} // namespace brenlow
