/*
 * Runs the report book: four pages in a ring, shown one at a time through the screen manager. An
 * arrow on a page raises a signal, `turn` finds that page in the ring by its name, and `show`
 * swaps in a newly made neighbour. The book holds its page weakly, so `_page` may be empty or
 * expired and is locked before use. Leaving the book waits for the current page's exit, and after
 * a completed game a button offers a way out as well.
 */
#include "icecream/screens/reports/ReportsScreen.h"

#include "icecream/model/Model.h"
#include "icecream/screens/controls/Sounds.h"
#include "icecream/screens/reports/ReportsGraphScreen.h"
#include "icecream/screens/reports/TablePages.h"
#include "zq/common/ZqGlobals.h"
#include "zq/display/screenmanager/ZqScreenManager.h"

namespace brenlow {

namespace {

struct RingEntry {
    std::string_view name;
    void (ReportsScreen::*show)();
};

// The order here is the order of the pages. The names must be those that `show` gives to the
// manager, because `turn` looks them up.
constexpr std::array<RingEntry, 4> kRing{{
    {ReportsScreen::BALANCE, &ReportsScreen::showBalance},
    {ReportsScreen::DAILY, &ReportsScreen::showDaily},
    {ReportsScreen::MONTHLY, &ReportsScreen::showMonthly},
    {ReportsScreen::GRAPH, &ReportsScreen::showGraph},
}};

/// From the bottom right corner of the stage to the centre of the close button.
constexpr Point kCloseInset{64, 30};

} // namespace

void ReportsScreen::transitionIn() {
    showBalance();
    if (G::model->isComplete)
        showPlayAgainBtn();
    // The book reports itself in at once, without waiting for the page's own entry.
    transitionInComplete();
}

void ReportsScreen::transitionOut() {
    // Without a page the book is leaving already.
    if (const auto page = std::exchange(_page, {}).lock()) {
        // Connected before the removal, so that the signal is not missed however soon the page has
        // gone. Pages put away by `hideAll` get no such listener, so turning a page does not end
        // the book.
        page->signalExit.add(*this, [this] { transitionOutComplete(); });
        ZqScreenManager::inst().removeScreen(*page, true);
    }
}

void ReportsScreen::showBalance() {
    show(std::make_shared<ReportsBalanceScreen>(), BALANCE);
}

void ReportsScreen::showDaily() {
    show(std::make_shared<ReportsDailyScreen>(), DAILY);
}

void ReportsScreen::showMonthly() {
    show(std::make_shared<ReportsMonthlyScreen>(), MONTHLY);
}

void ReportsScreen::showGraph() {
    show(std::make_shared<ReportsGraphScreen>(), GRAPH);
}

// The old page is let go before `_page` is overwritten, as `hideAll` finds it through that field.
void ReportsScreen::show(const std::shared_ptr<ReportPage>& page, std::string_view name) {
    hideAll();
    _page = page;
    page->signalNext.add(this, &ReportsScreen::onNext);
    page->signalPrevious.add(this, &ReportsScreen::onPrevious);
    ZqScreenManager::inst().addScreen(
        page, {.group = GameClocks::GROUP_MENUS, .name = std::string(name), .replace = false});
}

void ReportsScreen::hideAll() {
    // Clearing the field while taking the page makes a second call do nothing.
    const auto page = std::exchange(_page, {}).lock();
    if (!page)
        return;
    // Disconnected before removal, so that a page on its way out can no longer turn the book.
    page->signalNext.remove(*this);
    page->signalPrevious.remove(*this);
    ZqScreenManager::inst().removeScreen(*page);
}

void ReportsScreen::onNext(ZqIScreen& page) {
    playEffect("page_change");
    turn(page, 1);
}

void ReportsScreen::onPrevious(ZqIScreen& page) {
    playEffect("page_change_alt");
    turn(page, -1);
}

void ReportsScreen::turn(const ZqIScreen& from, int step) {
    const auto found = std::ranges::find(kRing, from.name(), &RingEntry::name);
    // A name outside the ring leads back to the first page.
    if (found == kRing.end())
        return showBalance();
    // Adding the size keeps the index from going negative, since % keeps the sign in C++. Back
    // from the first page is (0 - 1 + 4) % 4 = 3, the graph; on from the graph is (3 + 1 + 4) % 4
    // = 0, the balance.
    const auto size = std::ssize(kRing);
    (this->*kRing.at((found - kRing.begin() + step + size) % size).show)();
}

void ReportsScreen::showPlayAgainBtn() {
    const Point corner{ZqGlobals::stageWidth, ZqGlobals::stageHeight};
    // The button is a child of the book, not of a page, so it stays while pages turn. On a stage
    // of 480 by 320 its centre would be at 416, 290.
    const auto button = addChild(ArtKit().menuButton(copyText("GENERAL.CLOSE"), corner - kCloseInset));
    button->setName("continue");
    button->onTriggered(*this, [this] { onClick(); });
    tweenFrom(*button, {.scale = 0.6, .alpha = 0.6}, {.duration = 0.5, .ease = ease::strongOut});
}

void ReportsScreen::onClick() {
    // A second tap, while the title is on its way, finds the flag down.
    if (std::exchange(G::model->isComplete, false))
        signalExit.dispatch();
}

} // namespace brenlow
