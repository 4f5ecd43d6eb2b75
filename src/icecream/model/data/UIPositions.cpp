/*
 * Fills the sections of screen positions from the settings text and looks elements up in them.
 * `setData` matches a row's key against `kSections`, and `readSection` turns the rows below it
 * into points.
 */
#include "icecream/model/data/UIPositions.h"

#include "icecream/model/data/Csv.h"
#include "platform/core/Log.h"

namespace brenlow {

namespace {

// Ties a heading in the text to the member that it fills. A section without an entry here is never
// filled.
constexpr std::pair<std::string_view, UIPositions::Section UIPositions::*> kSections[] = {
    {"NAVIGATION", &UIPositions::NAVIGATION},
    {"NEWS", &UIPositions::NEWS},
    {"ADVERTISING", &UIPositions::ADVERTISING},
    {"UPGRADES", &UIPositions::UPGRADES},
    {"STAFF", &UIPositions::STAFF},
    {"LOCATION", &UIPositions::LOCATION},
    {"INGREDIENTS", &UIPositions::INGREDIENTS},
    {"PRODUCT", &UIPositions::PRODUCT},
    {"STOCK_BAR", &UIPositions::STOCK_BAR},
    {"MONEY", &UIPositions::MONEY},
};

UIPositions::Section readSection(std::span<const CsvRow> rows) {
    UIPositions::Section section;
    // The cells after the key are x and y. If a key occurs twice, the later row wins.
    for (const CsvRow& row : rows)
        section.points[row.key()] = {static_cast<double>(row.wholeNumber(1)),
                                     static_cast<double>(row.wholeNumber(2))};
    return section;
}

} // namespace

Point UIPositions::Section::operator[](std::string_view element) const {
    if (const auto found = points.find(element); found != points.end())
        return found->second;
    reportError("The positions text has no element ", element);
    return {};
}

void UIPositions::setData(std::string_view text) {
    const std::vector<CsvRow> rows = parseCsv(text);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto named =
            std::ranges::find(kSections, rows[i].key(), [](auto entry) { return entry.first; });
        // Rows under an unknown heading are passed over one at a time in the same way.
        if (named == std::end(kSections))
            continue;
        const auto elements = sectionBelow(rows, i);
        // Replaces the whole section, so points from an earlier call do not linger.
        this->*named->second = readSection(elements);
        // The loop adds one more: a heading at row 4 with three elements leaves i at 7, and the
        // search goes on at row 8.
        i += elements.size();
    }
}

} // namespace brenlow
