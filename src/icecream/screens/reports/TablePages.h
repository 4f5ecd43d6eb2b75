#pragma once

#include "icecream/screens/reports/ReportPage.h"
#include "icecream/screens/reports/ReportTable.h"

namespace brenlow {

/// A page that sets the latest period beside the one before it and the best so far.
class TablePage : public ReportPage {
protected:
    using ReportPage::ReportPage;
    using Columns = std::array<ReportColumn, 3>;

    virtual std::vector<ReportRow> rows() const = 0;
    virtual Columns columns() const = 0;
    void buildContent() override;

    std::shared_ptr<Sprite> _contentSprite;

private:
    void createThreeColumn();
    std::vector<Motion> bringContentIn() final;
    std::vector<Motion> takeContentOut() final;
};

/// Assets and equity, by month.
class ReportsBalanceScreen : public TablePage {
public:
    ReportsBalanceScreen() : TablePage("REPORTS.BALANCE") {}

private:
    std::vector<ReportRow> rows() const override;
    Columns columns() const override;
    void buildContent() override;
};

/// Profit and loss, by day. At least one day must have closed.
class ReportsDailyScreen : public TablePage {
public:
    ReportsDailyScreen() : TablePage("REPORTS.DAILY") {}

private:
    std::vector<ReportRow> rows() const override;
    Columns columns() const override;
};

/// Profit and loss, by month.
class ReportsMonthlyScreen : public TablePage {
public:
    ReportsMonthlyScreen() : TablePage("REPORTS.MONTHLY") {}

private:
    std::vector<ReportRow> rows() const override;
    Columns columns() const override;
};

} // namespace brenlow
