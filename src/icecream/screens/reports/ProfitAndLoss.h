#pragma once

#include "icecream/model/Accounts.h"
#include "icecream/screens/reports/ReportTable.h"

namespace brenlow {

/// The eleven rows from revenues down to EBIT. `accountsOf` looks up a column's place, day or month.
std::vector<ReportRow> profitAndLossRows(const std::function<Accounts(int source)>& accountsOf);

} // namespace brenlow
