#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brenlow {

/// One line of a built-in table. Cells are neither quoted nor trimmed.
struct CsvRow {
    /// Counted from 1.
    int line = 0;
    /// Never empty: a blank line has one empty cell.
    std::vector<std::string> cells;

    const std::string& key() const { return cells.front(); }
    /// A blank cell reads 0. Nothing for a cell that is missing or no number.
    std::optional<double> number(std::size_t cell) const;
    /// Cut toward zero; 0 for a cell that is missing or no number.
    int wholeNumber(std::size_t cell) const;
};

/// Rows end at CR LF, LF or CR.
std::vector<CsvRow> parseCsv(std::string_view text);

/// The rows below `header`, up to the first whose first cell is empty.
std::span<const CsvRow> sectionBelow(std::span<const CsvRow> rows, std::size_t header);

} // namespace brenlow
