/*
 * Lays out three rows, each with a label and one button, and carries out what the buttons ask:
 * save and leave, switch the sound, or delete the game after a confirmation. Leaving is not done
 * here; the screen raises `signal_onGameQuit` once the model has been dealt with. The rows are
 * built by one helper and kept in order, because the entry animation picks them by index.
 */
#include "icecream/screens/frame/OptionsScreen.h"

#include "icecream/model/Model.h"
#include "icecream/model/data/UIPositions.h"
#include "icecream/screens/frame/PopupScreen.h"
#include "platform/audio/Mixer.h"

namespace brenlow {

/// The texts are paths in the copy.
struct OptionsScreen::Row {
    std::string_view name;
    double y;
    std::string_view label;
    std::string_view icon;
    // Measured on the button's face, not from the row's centre.
    Point iconCentre;
    std::string_view caption;
    double captionWidth;
    // Left empty for a row that needs no warning; `addRow` then makes no text for it.
    std::string_view warning;
};

namespace {

constexpr LabelStyle kLabel{188, 28, fonts::kText18};
constexpr LabelStyle kWarning{188, 28, fonts::kText15, G::TEXT_COLOR_RED};
// From the row's centre, and from the button's top.
constexpr double kLabelY = -40;
constexpr double kWarningY = 20;
constexpr double kCaptionY = 7;
constexpr double kRowOvershoot = 1.4;

bool isSoundOn() {
    return Mixer::inst().volume() > 0;
}

} // namespace

void OptionsScreen::init() {
    PanelScreen::init();
    // The frame uses the news panel's positions, so a change to that section moves both screens.
    const auto& at = G::pos->NEWS;
    buildPanel({.rules = {{42, 125, 100}, {42, 125, 170}}}, at["panel_image"].y);
    addCentredHeading(copyText("GENERAL.OPTIONS"), at["title_text"].y);
    addIcon("icon_cog", at["icon_image"]);

    addRow({"quit", 75, "OPTIONS.END", "icon_quit_menu", {4, 11}, "OPTIONS.QUIT", 65},
           &OptionsScreen::onQuitButtonClick);
    // The caption given here is provisional: `showSoundState` sets the right one at the end of
    // `init`.
    _soundText = addRow({"sound", 145, "OPTIONS.SOUND", "icon_sound", {-2, 12}, "OPTIONS.TURN_OFF", 120},
                        &OptionsScreen::onSoundButtonClick);
    addRow({"delete", 215, "OPTIONS.DELETE", "icon_delete", {4, 16}, "OPTIONS.YES", 63, "OPTIONS.WARNING"},
           &OptionsScreen::onDeleteButtonClick);
    _soundText->setName("sound_text");
    showSoundState();
}

std::shared_ptr<TextField> OptionsScreen::addRow(const Row& row, void (OptionsScreen::*onClick)()) {
    // The row's origin is the middle of the panel, which is why its parts are centred at the
    // origin or across a width of 0.
    const auto sprite = _panel->add<Sprite>();
    sprite->setPosition(frameWidth(*_panel) / 2, row.y);
    sprite->addChild(centredAt(_art.image("menu_panel_02_stripe00"), {}));
    sprite->addChild(centredAcross(makeLabel(copyText(row.label), kLabel), 0, kLabelY));
    if (!row.warning.empty())
        sprite->addChild(centredAcross(makeLabel(copyText(row.warning), kWarning), 0, kWarningY));
    // `transitionIn` reads entries 0 to 2, so `init` must add at least three rows, in the order in
    // which they should appear.
    _rows.push_back(sprite);

    const auto button = sprite->addChild(centredAt(_art.button(skins::kAction), {}));
    button->setName(row.name);
    button->addEventListener(Event::TRIGGERED, this, onClick);
    button->face().addChild(centredAt(_art.image(row.icon), row.iconCentre));
    const auto caption =
        makeLabel(copyText(row.caption), {row.captionWidth, 28, fonts::kText20, G::TEXT_COLOR_WHITE});
    return button->face().addChild(centredAcross(caption, button->width(), kCaptionY));
}

void OptionsScreen::showSoundState() {
    // The caption names what a press will do, not the present state: with sound on it offers to
    // turn it off.
    _soundText->setText(copyText(isSoundOn() ? "OPTIONS.TURN_OFF" : "OPTIONS.TURN_ON"));
}

void OptionsScreen::onQuitButtonClick() {
    // The save comes before the signal, so listeners that leave the game find it already done.
    G::model->saveGame();
    signal_onGameQuit.dispatch();
}

void OptionsScreen::onSoundButtonClick() {
    // Any volume above 0 counts as on. A level in between is not remembered: 0.4 goes to 0 at the
    // first press and to 1 at the second.
    Mixer::inst().setVolume(isSoundOn() ? 0 : 1);
    showSoundState();
    G::model->saveSettings();
}

void OptionsScreen::onDeleteButtonClick() {
    // The answer arrives only when the popup has faded out; until then the game is untouched.
    PopupScreen::show(PopupScreen::kDeleteGame)->signal_onConfirm.add(*this, [this](bool isConfirmed) {
        if (!isConfirmed)
            return;
        G::model->resetGame();
        G::model->clearGame();
        signal_onGameQuit.dispatch();
    });
}

void OptionsScreen::transitionIn() {
    playEntry({
        popIn(_rows[0], {.delay = 0.05, .overshoot = kRowOvershoot}),
        popIn(_rows[1], {.delay = 0.15, .overshoot = kRowOvershoot}),
        popIn(_rows[2], {.delay = 0.2, .overshoot = kRowOvershoot}),
    });
}

void OptionsScreen::transitionOut() {
    playExit(_rows);
}

} // namespace brenlow
