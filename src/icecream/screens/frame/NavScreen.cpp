/*
 * Builds the two side bars of menu buttons and the day panel, and turns presses into signals. A
 * table describes the ten menu buttons; Start is built apart, but addItem gives all of them the
 * same wiring. Each bar keeps its captions in a separate sprite, so Item::refresh has to make a
 * caption follow its button. The bars start off the stage, and the transitions slide them in and
 * out.
 */
#include "icecream/screens/frame/NavScreen.h"

#include "icecream/model/Model.h"
#include "icecream/model/data/UIPositions.h"
#include "icecream/screens/controls/ArtKit.h"
#include "icecream/screens/controls/Labels.h"
#include "icecream/screens/controls/Sounds.h"
#include "platform/core/Log.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Tween.h"
#include "zq/common/ZqGlobals.h"
#include "zq/loading/ZqAssetManager.h"

namespace brenlow {

namespace {

enum Side { kLeft, kRight };

struct MenuButton {
    std::string_view label;
    Side side;
    std::string_view caption;
    std::string_view icon;
    /// Its positions are named by this followed by "Btn", "Icon" and "Label".
    std::string_view key;
    double captionWidth;
    // A pointer to a member, so the constant table can name a signal before any screen exists; it
    // is bound with `this->*`.
    Signal<> NavScreen::*signal;
};

// clang-format off
constexpr std::array<MenuButton, 10> kMenuButtons{{
    {G::LBL_NEWS,      kLeft,  "NEWS",        "icon_news",        "news",      50, &NavScreen::signal_News},
    {G::LBL_STORE,     kLeft,  "STORE",       "icon_shop",        "store",     50, &NavScreen::signal_Store},
    {G::LBL_PRODUCT,   kLeft,  "PRODUCT",     "icon_product",     "product",   60, &NavScreen::signal_Product},
    {G::LBL_PLACE,     kLeft,  "LOCATION",    "icon_location",    "location",  60, &NavScreen::signal_Place},
    {G::LBL_UPGRADES,  kLeft,  "UPGRADES",    "icon_star",        "upgrade",   60, &NavScreen::signal_Upgrades},
    {G::LBL_REPORTS,   kLeft,  "REPORTS",     "icon_reports",     "reports",   50, &NavScreen::signal_Reports},
    {G::LBL_OPTIONS,   kRight, "OPTIONS",     "icon_cog",         "options",   50, &NavScreen::signal_Options},
    {G::LBL_SCORES,    kRight, "SCORES",      "icon_facebook",    "scores",    50, &NavScreen::signal_Scores},
    {G::LBL_STAFF,     kRight, "STAFF",       "icon_staff",       "staff",     50, &NavScreen::signal_Staff},
    {G::LBL_PROMOTION, kRight, "ADVERTISING", "icon_advertising", "promotion", 70, &NavScreen::signal_Promotion},
}};
// clang-format on

/// The buttons that `selectButton` marks.
constexpr std::array<std::string_view, 7> kMarkable{
    G::LBL_NEWS, G::LBL_STORE, G::LBL_PRODUCT, G::LBL_PLACE, G::LBL_STAFF, G::LBL_UPGRADES, G::LBL_PROMOTION};

constexpr SkinNames kStartSkins{.up = "button_start_off",
                                .hover = "button_start_over",
                                .down = "button_start_down",
                                .selected = "button_start_down"};

constexpr double kBarWidth = 90;
constexpr double kRightOverhang = 4;
constexpr double kShadeAlpha = 0.5;
constexpr double kUnavailableAlpha = 0.55;
constexpr double kSlideInSeconds = 0.8;
constexpr double kSlideOutSeconds = 0.4;

// A selected button also loses the hand cursor, so it does not look pressable.
void mark(Button& button, bool isSelected) {
    button.setSelected(isSelected);
    button.setUseHandCursor(!isSelected);
}

} // namespace

// Must run after any change to the button's enabled or selected state, since the caption is not
// the button's child and follows neither by itself. A selected button stays fully opaque even when
// disabled.
void NavScreen::Item::refresh() const {
    const double alpha = button->isEnabled() || button->isSelected() ? 1 : kUnavailableAlpha;
    button->face().setAlpha(alpha);
    caption->setAlpha(alpha);
    // Counted from the stored resting height, so repeated calls do not add up: with captionY at 50
    // and the face pushed down by 2, the caption stands at 52 however often this runs.
    caption->setY(captionY + button->face().y());
}

void NavScreen::init() {
    ZqAbstractScreen::init();
    const ArtKit art;
    _sideBarLeft = addBar(art, -kBarWidth);
    _sideBarRight = addBar(art, ZqGlobals::stageWidth + kBarWidth);
    buildMenuButtons(art);
    buildDayPanel(art);
    // The caption layers go in last, so they are drawn above all the buttons of their bar.
    for (const Bar& bar : {_sideBarLeft, _sideBarRight})
        bar.sprite->addChild(bar.captions);
    // Needs every item to be in place: it sets which buttons are enabled and how they first look.
    unselectAll();
    showDay();
    G::model->signal_onUpdate.add(this, &NavScreen::showDay);
}

void NavScreen::onDispose() {
    for (const MenuButton& each : kMenuButtons)
        (this->*each.signal).removeAll();
    // Start is not in the table, so the loop does not reach its signal.
    signal_Start.removeAll();
}

NavScreen::Bar NavScreen::addBar(const ArtKit& art, double x) {
    // The caption sprite is not attached here; init does that once the buttons are in.
    Bar bar{add<Sprite>(), std::make_shared<Sprite>()};
    bar.sprite->setX(x);
    const auto shade = bar.sprite->addChild(art.image("black"));
    shade->setWidth(kBarWidth);
    shade->setHeight(ZqGlobals::stageHeight);
    shade->setAlpha(kShadeAlpha);
    shade->setSmoothing(false);
    return bar;
}

void NavScreen::buildMenuButtons(const ArtKit& art) {
    for (const MenuButton& each : kMenuButtons) {
        // Joins the key and the part: "news" with "Btn" looks up "newsBtn".
        const auto at = [&](std::string_view part) { return G::pos->NAVIGATION[concat(each.key, part)]; };
        const Bar& bar = each.side == kLeft ? _sideBarLeft : _sideBarRight;
        // A copy, so the disabled picture is added without touching the shared set.
        SkinNames skins = skins::kMenu;
        skins.disabled = "button_menu_unavail";
        const auto button = bar.sprite->addChild(art.button(skins, at("Btn")));
        button->face().addChild(art.image(each.icon, at("Icon")));
        const LabelStyle style{each.captionWidth, 22, fonts::kText15, G::TEXT_COLOR_WHITE, HAlign::Left};
        // The caption's own position is relative to its button, but its parent is the bar's layer,
        // so the button's position is added.
        const auto caption = bar.captions->addChild(
            makeLabel(copyText(concat("GENERAL.", each.caption)), style, at("Btn") + at("Label")));
        addItem(each.label, {button, caption, caption->y()}, this->*each.signal);
    }
}

void NavScreen::buildDayPanel(const ArtKit& art) {
    const auto& positions = G::pos->NAVIGATION;
    // Positions of the panel's parts are relative to the panel.
    const auto at = [&](std::string_view key) { return positions["dayPanel"] + positions[key]; };
    Sprite& bar = *_sideBarRight.sprite;
    Sprite& captions = *_sideBarRight.captions;

    bar.addChild(art.image("menu_panel_start", positions["dayPanel"]));
    bar.addChild(art.image("calendar_icon", at("dayIcon")));
    const auto start = bar.addChild(art.button(kStartSkins, at("startBtn")));
    _dateTxt = bar.addChild(makeLabel({}, {36, 24, fonts::kText18, 0x000000}, at("dayTxt")));
    captions.addChild(
        makeLabel(copyText("GENERAL.DAY"), {50, 24, fonts::kText18, 0x000000, HAlign::Left}, at("dayLabel")));
    const auto caption =
        captions.addChild(makeLabel(copyText("GENERAL.START"), {50, 22, fonts::kText15, G::TEXT_COLOR_WHITE},
                                    at("startBtn") + positions["startBtnLabel"]));
    addItem(G::LBL_START, {start, caption, caption->y()}, signal_Start);
}

void NavScreen::addItem(std::string_view label, const Item& item, Signal<>& signal) {
    // The listeners keep this index and not a reference to the item, because later additions can
    // move the vector's storage. The signal can be kept by reference, being a member of the
    // screen.
    const std::size_t index = _items.size();
    _items.push_back(item);
    item.button->setName(label);
    item.button->addEventListener(TouchEvent::TOUCH, *this, [this, index] { _items[index].refresh(); });
    item.button->onTriggered(*this, [this, index, &signal] { onPress(_items[index], signal); });
}

void NavScreen::onPress(const Item& item, const Signal<>& signal) {
    // Start is told apart by the address of its signal, so addItem must be given signal_Start
    // itself.
    const bool isStart = &signal == &signal_Start;
    trace("Click: ", item.button->name());
    playEffect(isStart ? "vendor_clap" : "menu_button_press");
    unselectAll();
    signal.dispatch();
    // Marked after the dispatch, so a listener that calls unselectAll does not wipe the mark.
    // Start is left unmarked.
    mark(*item.button, !isStart);
    item.refresh();
}

void NavScreen::unselectAll() {
    for (const Item& item : _items) {
        // Reports stays disabled while the current day is 0. Every other button is enabled again,
        // including News after selectButton has disabled it.
        item.button->setEnabled(item.button->name() != G::LBL_REPORTS || G::model->currentDay() != 0);
        mark(*item.button, false);
        item.refresh();
    }
}

void NavScreen::selectButton(std::string_view label) {
    unselectAll();
    // Labels outside the list, such as that of Options, still clear the old mark but set no new
    // one.
    if (std::ranges::count(kMarkable, label) == 0)
        return;
    for (const Item& item : _items) {
        if (item.button->name() == label) {
            mark(*item.button, true);
            // News cannot be pressed again while it is marked; the others can.
            item.button->setEnabled(label != G::LBL_NEWS);
            item.refresh();
        }
    }
}

void NavScreen::showDay() {
    // The model counts days from 0, so day 0 is shown as 1.
    _dateTxt->setText(std::to_string(G::model->currentDay() + 1));
}

void NavScreen::transitionIn() {
    setVisible(true);
    // The right bar stops 4 short of fitting fully on the stage, so that much of it hangs over the
    // edge.
    slideBars(0, ZqGlobals::stageWidth - kBarWidth + kRightOverhang, kSlideInSeconds,
              [this] { transitionInComplete(); });
}

void NavScreen::transitionOut() {
    slideBars(-kBarWidth, ZqGlobals::stageWidth + kBarWidth, kSlideOutSeconds, [this] {
        // The atlas is let go only after the bars have left the stage and the screen is hidden.
        setVisible(false);
        ZqAssetManager::inst().disposeTextureAtlas(G::ATLAS_UI);
        transitionOutComplete();
    });
}

void NavScreen::slideBars(double leftX, double rightX, double seconds, std::function<void()> onComplete) {
    TweenOptions options{.duration = seconds, .ease = ease::cubicOut, .clock = &GameClocks::animationClock()};
    tweenTo(*_sideBarLeft.sprite, {.x = leftX}, options);
    // Set only after the left bar's tween has been started, so the callback belongs to the right
    // bar's alone and runs once for the pair.
    options.onComplete = std::move(onComplete);
    tweenTo(*_sideBarRight.sprite, {.x = rightX}, options);
}

} // namespace brenlow
