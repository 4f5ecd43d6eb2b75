/*
 * Builds the frame shared by the report pages and runs their entry and exit, while a subclass
 * supplies the content and its motions. The arrows do not turn the page themselves: they raise a
 * signal with this page, and the listener decides what follows. They take touches from the start
 * of the entry to the start of the exit.
 */
#include "icecream/screens/reports/ReportPage.h"

#include "icecream/model/data/UIPositions.h"

namespace brenlow {

namespace {

/// From a top corner of the panel to the centre of its arrow.
constexpr Point kArrowInset{1, 11};
constexpr Pop kArrowPop{.delay = 0.14, .overshoot = 2.4};

} // namespace

void ReportPage::init() {
    PanelScreen::init();
    buildPanel({}, G::pos->NEWS["panel_image"].y);
    // `_title` is a view, so the text given to the constructor must outlive the page; a literal
    // does.
    addCentredHeading(copyText(_title), G::pos->NEWS["title_text"].y);
    addIcon("icon_reports", G::pos->ADVERTISING["icon_image"]);
    createButtons();
    buildContent();
}

void ReportPage::createButtons() {
    _nextButton = createArrow("next", frameWidth(*_panel) - kArrowInset.x, signalNext);
    // Both arrows use the same art, so this one is flipped to point the other way.
    _prevButton = mirrored(createArrow("previous", kArrowInset.x, signalPrevious));
}

std::shared_ptr<Button> ReportPage::createArrow(std::string_view name, double x, Signal<ZqIScreen&>& signal) {
    auto arrow = _panel->addChild(centredAt(_art.button(skins::kSmallArrow), {x, kArrowInset.y}));
    arrow->setName(name);
    arrow->onTriggered(*this, [this, &signal] { signal.dispatch(*this); });
    return arrow;
}

void ReportPage::setArrowsTouchable(bool touchable) {
    _nextButton->setTouchable(touchable);
    _prevButton->setTouchable(touchable);
}

void ReportPage::transitionIn() {
    setArrowsTouchable(true);
    std::vector<Motion> motions = bringContentIn();
    motions.insert(motions.end(),
                   {headingIn(), iconIn(), popIn(_prevButton, kArrowPop), popIn(_nextButton, kArrowPop)});
    playEntry(std::move(motions));
}

void ReportPage::transitionOut() {
    // Comes first, so that a tap during the exit cannot ask for another turn.
    setArrowsTouchable(false);
    playExit({_nameText, _iconImage, _prevButton, _nextButton}, takeContentOut());
}

void ReportPage::onLeft() {
    // Listeners hear of the exit before the page reports itself complete.
    signalExit.dispatch();
    transitionOutComplete();
}

} // namespace brenlow
