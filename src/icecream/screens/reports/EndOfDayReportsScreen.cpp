/*
 * Shows the accounts of the model's current day as a table on a panel, one column for each
 * simulation of that day. Everything is built once in init, which needs G::model and G::pos in
 * place. Closing runs one way: the first press sets a flag, the panel and its button fade, and
 * signal_Exit is raised when that timeline ends.
 */
#include "icecream/screens/reports/EndOfDayReportsScreen.h"

#include "icecream/model/Model.h"
#include "icecream/model/data/UIPositions.h"
#include "icecream/screens/controls/Sounds.h"
#include "icecream/screens/reports/ProfitAndLoss.h"

namespace brenlow {

namespace {

constexpr Point kIconShift{5, -2};
constexpr double kCloseOverhang = 8;
constexpr double kMarginsY = 40;

constexpr double kMotionSeconds = 0.2;
constexpr TweenValues kArriving{.scale = 0.9, .alpha = 0.4};
constexpr TweenValues kGone{.scale = 0.8, .alpha = 0};

} // namespace

void EndOfDayReportsScreen::init() {
    PanelScreen::init();
    const auto& at = G::pos->NEWS;
    buildPanel({.upperHeight = 231, .seam = 3}, at["panel_image"].y);
    addIcon("icon_reports", at["icon_image"] + kIconShift);
    addCentredHeading(copyText("REPORTS.END_DAY"), at["title_text"].y);

    _closeButton = _panel->addChild(_art.button(skins::kClose));
    _closeButton->setName("close");
    // The button juts out by 8 over the top right corner: on a panel 200 wide, a button of 30
    // starts at x 178 and ends at 208.
    _closeButton->setPosition(frameWidth(*_panel) - _closeButton->width() + kCloseOverhang, -kCloseOverhang);
    _closeButton->onTriggered(*this, [this] { onCloseButtonPress(); });

    createTable();
    playEffect("end_of_day_upgradedregister");
}

void EndOfDayReportsScreen::createTable() {
    const Model& model = *G::model;
    const int day = model.currentDay();
    const int nLocations = model.getSimulationCount(day);
    std::vector<ReportColumn> columns;
    for (int index = 0; index < nLocations; ++index) {
        const PlaceData& place = *model.getSimulationData(day, index).location;
        // A column's source is its simulation index, which the lambda below turns into accounts of
        // the same day.
        columns.push_back({model.xmlCopy().entryById("PLACE.ITEM", place.order).title, index});
    }
    // A single column leaves wide margins, which are decorated.
    if (nLocations == 1)
        _panel->addChild(centredAcross(_art.image("reports_margins"), frameWidth(*_panel), kMarginsY));
    // The lambda borrows `model` and `day`, which is enough because the rows are used up before
    // this method returns.
    const auto rows = profitAndLossRows([&](int index) { return model.accountsOf(day, index); });
    ReportTable(*_panel, _art, HAlign::Center).create(rows, columns);
}

void EndOfDayReportsScreen::transitionIn() {
    playTimeline(*this, {{_panel, kArriving, {}, {kMotionSeconds, 0, ease::backOut()}}},
                 [this] { transitionInComplete(); });
}

void EndOfDayReportsScreen::onCloseButtonPress() {
    // `exchange` sets the flag and returns its old value, so a second press during the fade starts
    // no second exit.
    if (!std::exchange(_isClosing, true))
        customTransitionOut();
}

void EndOfDayReportsScreen::customTransitionOut() {
    const TweenOptions closing{kMotionSeconds, 0, ease::strongOut};
    playTimeline(*this, {{_panel, {}, kGone, closing}, {_closeButton, {}, TweenValues{.alpha = 0}, closing}},
                 [this] { signal_Exit.dispatch(); });
}

} // namespace brenlow
