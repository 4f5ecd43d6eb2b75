#include "icecream/model/AgeingStock.h"

#include <algorithm>
#include <numeric>

namespace brenlow {

int AgeingStock::count() const {
    return std::accumulate(_buckets.begin(), _buckets.end(), 0);
}

void AgeingStock::add(int units, int bucket, double cost) {
    _buckets.at(bucket) += units;
    _value += cost;
}

void AgeingStock::takeOldestFirst(int units) {
    // An empty shelf is worth exactly nothing, not a rounding residue that the reports would show as -0.00.
    _value = units < count() ? _value - averageUnitCost() * units : 0;
    for (int& bucket : _buckets) {
        const int taken = std::min(units, bucket);
        bucket -= taken;
        units -= taken;
    }
}

double AgeingStock::age() {
    const double spoiled = averageUnitCost() * _buckets.front();
    takeOldestFirst(_buckets.front());
    std::rotate(_buckets.begin(), _buckets.begin() + 1, _buckets.end());
    return spoiled;
}

} // namespace brenlow
