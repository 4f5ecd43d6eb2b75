#pragma once

#include "platform/core/Json.h"

namespace brenlow {

class SavedValue;

/// One day's row of the balance sheet. The assets are filled in when the day closes.
struct BalanceData {
    double totalAssets() const { return cash + stockValue + equipmentValue; }

    Json toObject() const;
    static BalanceData dataFromObject(const SavedValue& object);
    std::string toString() const;

    double shareCapital = 0;
    double cash = 0;
    double stockValue = 0;
    double equipmentValue = 0;
};

} // namespace brenlow
