/*
 * Describes a profit and loss account as table rows, each pairing a label with a function that
 * fetches one figure when the table asks for it.
 */
#include "icecream/screens/reports/ProfitAndLoss.h"

namespace brenlow {

std::vector<ReportRow> profitAndLossRows(const std::function<Accounts(int source)>& accountsOf) {
    using enum ReportRow::Weight;
    // Turns a member of Accounts into a row's figure. The inner lambda copies `accountsOf`, since
    // the rows outlive this call and may outlive the argument too. Accounts are looked up anew for
    // each figure, so a table of two columns makes 22 lookups.
    const auto of = [&accountsOf](auto member) {
        // Returning a double copies the figure out before the temporary Accounts is gone.
        return [accountsOf, member](int source) -> double { return std::invoke(member, accountsOf(source)); };
    };
    return {
        {.label = "REPORTS.REVENUES",
         .figure = of(&Accounts::revenue),
         .weight = Total,
         .hasDividerBelow = true},
        {.label = "REPORTS.STOCKUSED", .figure = of(&Accounts::stockUsed)},
        {.label = "REPORTS.WASTAGE", .figure = of(&Accounts::stockWasted)},
        {.label = "REPORTS.STOCKCOST", .figure = of(&Accounts::stockCost), .weight = Subtotal},
        {.label = "REPORTS.PROFIT",
         .figure = of(&Accounts::profitLoss),
         .weight = Total,
         .isUpperCased = true,
         .hasDividerBelow = true},
        {.label = "REPORTS.MARGIN", .figure = of(&Accounts::operatingMargin), .isPercentage = true},
        {.label = "REPORTS.RENT", .figure = of(&Accounts::rent)},
        {.label = "REPORTS.MARKETING", .figure = of(&Accounts::marketing)},
        {.label = "REPORTS.STAFF", .figure = of(&Accounts::staff)},
        {.label = "REPORTS.OVERHEADS", .figure = of(&Accounts::overheads), .weight = Subtotal},
        {.label = "REPORTS.EBIT", .figure = of(&Accounts::ebit), .weight = Total, .isUpperCased = true},
    };
}

} // namespace brenlow
