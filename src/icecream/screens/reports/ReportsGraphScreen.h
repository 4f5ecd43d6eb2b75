#pragma once

#include "icecream/screens/reports/ReportPage.h"

namespace brenlow {

/// Every closed day as four lines, which a wipe uncovers from left to right.
class ReportsGraphScreen : public ReportPage {
public:
    ReportsGraphScreen() : ReportPage("REPORTS.GRAPH") {}

private:
    void buildContent() override;
    std::vector<Motion> bringContentIn() override;
    std::vector<Motion> takeContentOut() override;

    void buildGraph();
    void generateGraph();
    void buildKey();

    std::shared_ptr<Sprite> _graph;
    /// Covers the lines until the wipe.
    std::shared_ptr<DisplayObject> _mask;
    std::shared_ptr<Sprite> _key;
};

} // namespace brenlow
