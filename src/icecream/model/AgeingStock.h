#pragma once

#include <array>

namespace brenlow {

/// The units of one stock item by age, with what they cost. Bucket 0 is the next to spoil.
class AgeingStock {
public:
    static constexpr int kBucketCount = 10;
    using Buckets = std::array<int, kBucketCount>;

    AgeingStock() = default;
    AgeingStock(const Buckets& buckets, double value) : _buckets(buckets), _value(value) {}

    const Buckets& buckets() const { return _buckets; }
    int count() const;
    /// The book value.
    double value() const { return _value; }
    /// 0 when there is none.
    double averageUnitCost() const { return count() > 0 ? _value / count() : 0; }

    void add(int units, int bucket, double cost);
    /// Takes no more than there is, and writes it off at the average cost.
    void takeOldestFirst(int units);
    /// Moves everything one day closer to the bin and returns the value of what spoiled.
    double age();

private:
    Buckets _buckets{};
    double _value = 0;
};

} // namespace brenlow
