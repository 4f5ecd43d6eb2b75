#pragma once

#include <array>
#include <string>

// The rows of the settings text. `name` is a row's first cell and `id` its position in its section. The few
// fields that belong to a game rather than to the text are written by the model alone.

namespace brenlow {

struct CsvRow;

struct WeatherData {
    std::string name;
    /// The factor on a place's arrivals.
    double coefficient = 1;
};

struct PlaceData {
    std::string name;
    int id = 0;
    /// Rent per day.
    double cost = 1;
    /// Arrivals in a day, before weather, news and promotions.
    double people = 1;
    double queueLength = 1;
    double queueTime = 1;
    double popularity = 1;
    /// The level needed to rent it. Only places at 0 make the news.
    double unlocked = 0;
    double startingValue = 0;
    std::string imageName;
    int vendorX = 400;
    int vendorY = 300;
    std::string queueDir = "right";
    /// Display order, and the id of the place's entry in the copy.
    int order = 0;

    /// Gained, or lost, on past days.
    double popularityAdded = 0;
    bool purchased = false;
    /// Today's; null before the first game.
    const WeatherData* weather = nullptr;
};

/// Something that adds to the business's multipliers for as long as it is owned or hired.
struct ImprovementData {
    std::string name;
    int id = 0;
    double cost = 0;
    double timeToPay = 0;
    double timeToServe = 0;
    double timeToMake = 0;
    double popularity = 0;
    double queueLength = 0;
    double queueTime = 0;
    double startingValue = 0;
    std::string imageName;
    int order = 0;

    bool purchased = false;
};

/// Paid for once and kept. One whose `startingValue` is 1 is owned from the start.
struct UpgradeData : ImprovementData {};
/// Hired for one day and paid once per rented place.
struct StaffData : ImprovementData {};

/// Bought for one day and paid once per rented place.
struct PromotionData {
    std::string name;
    int id = 0;
    double cost = 0;
    /// Added to the factor on a place's arrivals.
    double popularity = 0;
    /// 1 has it bought for the first day.
    double startingValue = 0;
    std::string imageName;
    int order = 0;

    bool purchased = false;
};

struct StockData {
    std::string name;
    int id = 0;
    /// Unit prices from 1, 10, 20 and 40 units on.
    double costx1 = 0;
    double costx10 = 0;
    double costx20 = 0;
    double costx40 = 0;
    double max = 0;
    double popularity = 0;
    /// The units that a new game is given.
    double startingValue = 0;
    int order = 0;
    std::string imageName;

    double unitPrice(int quantity) const;
};

struct NewsData {
    std::string name;
    /// The factor on the arrivals of the place whose `id` is `location`.
    double people = 0;
    double popularity = 0;
    double startingValue = 0;
    int location = 0;
};

/// Part of the settings' format; no rule reads it.
struct EventData {
    std::string name;
    int id = 0;
    double people = 0;
    double popularity = 0;
    double startingValue = 0;
};

/// Part of the settings' format; the limits in force are those of `priceLimit`.
struct OverchargingData {
    std::array<std::array<double, 2>, 7> conditions{};
};

/// Fills a record from its row. Throws a `std::runtime_error` that names a malformed row.
template <class Record>
Record readRecord(const CsvRow& row);
/// Reads one cell of a settings row as a number, with the same error.
double readNumber(const CsvRow& row, std::size_t cell);
[[noreturn]] void rejectRow(const CsvRow& row, const std::string& reason);

/// One line for the debug console.
template <class Record>
std::string recordText(const Record& record);

} // namespace brenlow
