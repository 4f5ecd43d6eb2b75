/*
 * Turns settings rows into records and records into console text, both driven by one table of
 * columns per kind of record. `columnsOf` lists the fields in the order of their cells, and
 * `readRecord` and `recordText` walk that list. The type of each field picks the `readCell`
 * overload that converts its cell. Malformed rows end in `rejectRow`, which names the line and the
 * key.
 */
#include "icecream/model/data/Records.h"

#include "icecream/model/data/Csv.h"
#include "platform/core/Text.h"

#include <stdexcept>
#include <variant>

namespace brenlow {

namespace {

// One cell's name and the field it fills. The variant lets one table mix numbers and texts; a
// field of another type needs a new alternative here and a `readCell` overload to match.
template <class R>
struct Column {
    const char* name;
    std::variant<double R::*, int R::*, std::string R::*> field;
};

// The cells of each kind of row, after the first.

std::vector<Column<WeatherData>> columnsOf(const WeatherData&) {
    // The parameter only selects the overload; its values are not read.
    return {{"coefficient", &WeatherData::coefficient}};
}

std::vector<Column<PlaceData>> columnsOf(const PlaceData&) {
    using R = PlaceData;
    // Entry i is read from cell i + 1, so `cost` comes from `cells[1]` and `order` from
    // `cells[12]`. Swapping two entries of the same type would swap their values without an error.
    return {{"cost", &R::cost},
            {"people", &R::people},
            {"queueLength", &R::queueLength},
            {"queueTime", &R::queueTime},
            {"popularity", &R::popularity},
            {"unlocked", &R::unlocked},
            {"startingValue", &R::startingValue},
            {"imageName", &R::imageName},
            {"vendorX", &R::vendorX},
            {"vendorY", &R::vendorY},
            {"queueDir", &R::queueDir},
            {"order", &R::order}};
}

// Upgrades and staff have no table of their own: both convert to this base, and pointers to its
// members work on them too.
std::vector<Column<ImprovementData>> columnsOf(const ImprovementData&) {
    using R = ImprovementData;
    return {{"cost", &R::cost},
            {"timeToPay", &R::timeToPay},
            {"timeToServe", &R::timeToServe},
            {"timeToMake", &R::timeToMake},
            {"popularity", &R::popularity},
            {"queueLength", &R::queueLength},
            {"queueTime", &R::queueTime},
            {"startingValue", &R::startingValue},
            {"imageName", &R::imageName},
            {"order", &R::order}};
}

std::vector<Column<PromotionData>> columnsOf(const PromotionData&) {
    using R = PromotionData;
    return {{"cost", &R::cost},
            {"popularity", &R::popularity},
            {"startingValue", &R::startingValue},
            {"imageName", &R::imageName},
            {"order", &R::order}};
}

std::vector<Column<StockData>> columnsOf(const StockData&) {
    using R = StockData;
    // Here `order` comes before `imageName`, the reverse of the other tables that have both.
    return {{"costx1", &R::costx1},
            {"costx10", &R::costx10},
            {"costx20", &R::costx20},
            {"costx40", &R::costx40},
            {"max", &R::max},
            {"popularity", &R::popularity},
            {"startingValue", &R::startingValue},
            {"order", &R::order},
            {"imageName", &R::imageName}};
}

std::vector<Column<NewsData>> columnsOf(const NewsData&) {
    using R = NewsData;
    return {{"people", &R::people},
            {"popularity", &R::popularity},
            {"startingValue", &R::startingValue},
            {"location", &R::location}};
}

std::vector<Column<EventData>> columnsOf(const EventData&) {
    using R = EventData;
    return {{"people", &R::people}, {"popularity", &R::popularity}, {"startingValue", &R::startingValue}};
}

void readCell(const CsvRow& row, std::size_t cell, double& value) {
    value = readNumber(row, cell);
}

void readCell(const CsvRow& row, std::size_t cell, int& value) {
    value = row.wholeNumber(cell);
}

void readCell(const CsvRow& row, std::size_t cell, std::string& value) {
    // Does not check the index: `readRecord` has already made sure that the row is long enough.
    value = row.cells[cell];
}

} // namespace

double StockData::unitPrice(int quantity) const {
    // Tested from the largest quantity down, so 25 units cost `costx20` each, and anything under
    // 10 costs `costx1` each.
    if (quantity >= 40)
        return costx40;
    if (quantity >= 20)
        return costx20;
    return quantity >= 10 ? costx10 : costx1;
}

void rejectRow(const CsvRow& row, const std::string& reason) {
    throw std::runtime_error(concat("Settings row ", row.line, " (", row.key(), "): ", reason, "."));
}

double readNumber(const CsvRow& row, std::size_t cell) {
    const auto number = row.number(cell);
    // `rejectRow` never returns, so the number is known to be there below. The message counts
    // cells from 1: index 1 is reported as cell 2.
    if (!number)
        rejectRow(row, concat("cell ", cell + 1, " must be a number"));
    return *number;
}

template <class Record>
Record readRecord(const CsvRow& row) {
    // Fields that no table lists, such as `id` and `purchased`, keep their defaults here.
    Record record;
    record.name = row.key();
    const auto columns = columnsOf(record);
    // The key takes a cell of its own, so a place with 12 columns needs 13 cells. Further cells
    // are ignored.
    if (row.cells.size() <= columns.size())
        rejectRow(row, concat("it needs ", columns.size() + 1, " cells"));
    for (std::size_t i = 0; i < columns.size(); ++i)
        std::visit([&](auto field) { readCell(row, i + 1, record.*field); }, columns[i].field);
    return record;
}

template <class Record>
std::string recordText(const Record& record) {
    std::string text = concat("{ name:", record.name);
    for (const auto& column : columnsOf(record))
        std::visit([&](auto field) { text += concat(" ", column.name, ":", record.*field); }, column.field);
    return text + " }";
}

// The template bodies stand in this file alone, so a record type can be read elsewhere only if it
// is instantiated here. A new type needs a line here, one below for `recordText`, and a
// `columnsOf` that accepts it.
template WeatherData readRecord(const CsvRow&);
template PlaceData readRecord(const CsvRow&);
template UpgradeData readRecord(const CsvRow&);
template StaffData readRecord(const CsvRow&);
template PromotionData readRecord(const CsvRow&);
template StockData readRecord(const CsvRow&);
template NewsData readRecord(const CsvRow&);
template EventData readRecord(const CsvRow&);

template std::string recordText(const WeatherData&);
template std::string recordText(const PlaceData&);
template std::string recordText(const UpgradeData&);
template std::string recordText(const StaffData&);
template std::string recordText(const PromotionData&);
template std::string recordText(const StockData&);
template std::string recordText(const NewsData&);
template std::string recordText(const EventData&);

} // namespace brenlow
