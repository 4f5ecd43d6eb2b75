/*
 * Builds one place's tab and redraws it from the place's simulation record. The record is held by
 * reference, so it must outlive the tab; refreshLayout reads it afresh on each call. The counters
 * come from one table that gives each its position and the function that makes its text. The arrow
 * has a state of its own, changed by presses, hovering and showDownState, and showArrow draws it.
 */
#include "icecream/screens/day/MixerPanel.h"

#include "icecream/model/Model.h"
#include "icecream/screens/controls/Labels.h"
#include "icecream/screens/controls/Weather.h"
#include "platform/core/Text.h"
#include "zq/text/ZqStringUtils.h"

namespace brenlow {

namespace {

constexpr Point kWeatherAt{5, 2};
constexpr Point kTitleAt{25, 4};
constexpr Point kArrowAt{119, 2};
constexpr LabelStyle kTitle{80, 12, fonts::kText10, G::TEXT_COLOR_WHITE, HAlign::Left};

struct Counter {
    const char* name;
    /// Beside its mark on the tab's picture.
    Point at;
    double width;
    std::string (*text)(const SimulationData&);
};

// The field is a template argument, so each use is a plain function that fits `Counter::text`.
template <int SimulationData::*Field, int Digits = 3>
std::string padded(const SimulationData& data) {
    return ZqStringUtils::padScore(data.*Field, Digits);
}

constexpr Counter kCounters[] = {
    {"revenue", {18, 17.5}, 33, [](const SimulationData& data) { return moneyText(data.revenue); }},
    {"sold", {69, 17.5}, 22, padded<&SimulationData::conesSold>},
    {"in_tub", {109, 17.5}, 23, padded<&SimulationData::conesPerTubRemaining, 2>},
    {"happy", {18, 30}, 33, padded<&SimulationData::customersHappy>},
    {"sad", {69, 30}, 22, padded<&SimulationData::customersSad>},
    {"quit", {109, 30}, 23, padded<&SimulationData::customersQuit>},
};

// The picture names do not run parallel: the ending 2 marks the unselected picture of the primary
// place but the selected picture of the others.
const char* tabPicture(bool isPrimary, bool isSelected) {
    if (isPrimary)
        return isSelected ? "location_panels_bottom_on" : "location_panels_bottom_off2";
    return isSelected ? "location_panels_bottom_on2" : "location_panels_bottom_off";
}

} // namespace

MixerPanel::MixerPanel(const SimulationData& data, bool primary, int id)
    : _data(data), _primary(primary), _id(id), _isSelected(primary) {
    _button = addChild(_art.button({.up = tabPicture(primary, primary)}));
    addChild(_art.image(weatherPicture(data.location->weather->name), kWeatherAt));
    _arrow = addChild(_art.image("location_panels_btn_up", kArrowAt));

    const std::string title = G::model->xmlCopy().entryById("PLACE.ITEM", data.location->order).title;
    addChild(makeLabel(ZqStringUtils::capitalize(title), kTitle, kTitleAt));
    for (const Counter& counter : kCounters) {
        const LabelStyle style{counter.width, 12, fonts::kDigits10, G::TEXT_COLOR_WHITE, HAlign::Right};
        _counters.push_back(addChild(makeLabel({}, style, counter.at)));
        _counters.back()->setName(counter.name);
    }

    _button->onTriggered(*this, [this] {
        // Flipped before the event goes out, so a listener that calls showDownState has the last
        // word on the arrow.
        _closesMixer = !_closesMixer;
        showArrow();
        dispatchEventWith(Event::TRIGGERED);
    });
    _button->addEventListener<TouchEvent>(TouchEvent::TOUCH, *this, [this](TouchEvent& touch) {
        // Any phase other than Hover, a press included, brings back the arrow's plain picture.
        _isHovered = touch.phase == TouchPhase::Hover;
        showArrow();
    });
    // The counters were made with empty texts; this call fills them.
    refreshLayout();
}

void MixerPanel::refreshLayout() {
    // Relies on the constructor having made the counters in the order of the table.
    for (std::size_t i = 0; i < _counters.size(); ++i)
        _counters[i]->setText(kCounters[i].text(_data));
    _button->setSkins({.up = _art.texture(tabPicture(_primary, _isSelected))});
}

void MixerPanel::setSelected(bool selected) {
    _isSelected = selected;
    refreshLayout();
}

void MixerPanel::showDownState() {
    _closesMixer = false;
    showArrow();
}

void MixerPanel::showArrow() {
    _arrow->setTexture(_art.texture(concat(_closesMixer ? "location_panelhide_btn_" : "location_panels_btn_",
                                           _isHovered ? "over" : "up")));
}

} // namespace brenlow
