/*
 * Puts the title screen together and routes its buttons. The constructor lays the backdrop first
 * and adds the banners and buttons over it, with the ticker following once its text arrives. Each
 * button passes its name to `onButton`, which opens a page, shows the scores or starts the game.
 * `_scores` doubles as the sign that the scores cover the buttons. Leaving is up to the listener
 * of `signalExit`.
 */
#include "icecream/screens/title/FrontPageScreen.h"

#include "icecream/model/GameClocks.h"
#include "icecream/model/Model.h"
#include "icecream/screens/scores/ScoresScreen.h"
#include "icecream/screens/title/Banners.h"
#include "icecream/screens/title/Ticker.h"
#include "icecream/screens/title/TitleBackdrop.h"
#include "icecream/screens/title/TitleButton.h"
#include "platform/net/HttpClient.h"
#include "zq/audio/ZqSoundController.h"
#include "zq/common/ZqGlobals.h"
#include "zq/display/screenmanager/ZqScreenManager.h"
#include "zq/loading/ZqAssetManager.h"

#include <cmath>

namespace brenlow {

namespace {

constexpr LabelStyle kPlayLabel{95, 28, fonts::kText20, G::TEXT_COLOR_WHITE};
constexpr TitleButtonStyle kPlay{
    "GENERAL.SPLASH.PLAY", 0, kPlayLabel, {"button_play_off", "button_play_over", "button_play_down"}};
constexpr TitleButtonStyle kPlayAgain{
    "GENERAL.SPLASH.PLAY_AGAIN",
    5,
    kPlayLabel,
    {"button_playagain_off", "button_playagain_over", "button_playagain_down"}};
constexpr double kPlayY = 190;

struct SmallButton {
    std::string_view name;
    std::string_view icon;
    TitleButtonStyle style;
};

// Entry by entry these match `TitleBackdrop::tubCentres`, so their order is the order of the tubs.
constexpr SmallButton kSmallButtons[] = {
    {FrontPageScreen::HOW, "icon_head", {"GENERAL.SPLASH.HOW"}},
    {FrontPageScreen::TRAILER, "icon_trailer", {"GENERAL.SPLASH.TRAILER", 16}},
    {FrontPageScreen::INFO, "icon_diploma", {"GENERAL.SPLASH.INFO", 14}},
    {FrontPageScreen::SCORE, "icon_facebook", {"GENERAL.SPLASH.SCORE"}},
};
/// The small buttons stand on the tubs.
constexpr double kRowY = 250;

constexpr Point kTickerOrigin{20, 298};
constexpr HttpLimits kTickerLimits{.bytes = 64 << 10};
constexpr double kMusicFadeSeconds = 1;

} // namespace

// The save is looked at once, so that the caption chosen in `addButtons` and the reset in `play`
// agree.
FrontPageScreen::FrontPageScreen(std::string_view name) : _isComplete(G::model->hasCompletedSave()) {
    setName(name);
    const ArtKit art(G::ATLAS_SPLASH);
    _backdrop = add<TitleBackdrop>(art);
    // The banners report the width left between them, and the backdrop fits the logo to it.
    add<Banners>(art)->signalSliding.add(_backdrop.get(), &TitleBackdrop::fitLogo);
    addButtons(art);
    loadTicker();
    ZqSoundController::inst().playMusic(ZqAssetManager::inst().getSound("splashmenu_music"),
                                        {.fadeIn = kMusicFadeSeconds});
}

void FrontPageScreen::update(double passedTime) {
    _backdrop->moveTraffic(passedTime);
}

void FrontPageScreen::onDispose() {
    ZqAssetManager::inst().disposeTextureAtlas(G::ATLAS_SPLASH);
    signalExit.removeAll();
}

void FrontPageScreen::addButtons(const ArtKit& art) {
    const auto addButton = [this](std::string_view name, const std::shared_ptr<Button>& button) {
        addChild(button)->setName(name);
        // The handler keeps a view of the name, not a copy, so names must outlive the buttons, as
        // the class's constants do.
        button->onTriggered(*this, [this, name] { onButton(name); });
    };
    addButton(PLAY, makeTitleButton(art, _isComplete ? kPlayAgain : kPlay,
                                    {std::trunc(ZqGlobals::stageCenterX), kPlayY}));

    // A mismatch between buttons and tubs stops the build here, rather than letting the loop read
    // past `kSmallButtons`.
    static_assert(std::size(kSmallButtons) == TitleBackdrop::kTubCount);
    const auto tubs = TitleBackdrop::tubCentres();
    for (std::size_t i = 0; i < tubs.size(); ++i) {
        const auto& [name, icon, style] = kSmallButtons[i];
        // Truncated to a whole x: a tub centred at 100.5 puts its button at 100.
        addButton(name, makeTitleButton(art, style, {std::trunc(tubs[i]), kRowY}, art.texture(icon)));
    }
}

// Without a good answer and a line of text nothing is added, and the screen simply has no ticker.
void FrontPageScreen::loadTicker() {
    const auto show = [this](const HttpResult& result) {
        if (const std::string_view line = Ticker::lineOf(result.body); result.isOk() && !line.empty())
            add<Ticker>(line)->setPosition(kTickerOrigin);
    };
    HttpClient::inst().get(*this, G::URL_TICKER.address(), show, kTickerLimits);
}

void FrontPageScreen::onButton(std::string_view name) {
    // A second finger may have been down since before the scores covered the buttons.
    if (_scores)
        return;
    if (name == PLAY)
        play();
    else if (name == SCORE)
        showScores();
    else if (name == HOW)
        runtime().openPage(G::URL_HOW.address());
    else if (name == TRAILER)
        runtime().openPage(G::URL_TRAILER.address());
    else if (name == INFO)
        runtime().openPage(G::URL_INFO.address());
}

void FrontPageScreen::play() {
    // Or a second tap, during the cross-fade, would reset the game that has just begun.
    setTouchable(false);
    // A completed game is wiped before the signal, so that its listener finds the model already
    // reset.
    if (_isComplete) {
        G::model->isComplete = false;
        G::model->resetGame();
        G::model->clearGame();
    }
    signalExit.dispatch();
}

void FrontPageScreen::showScores() {
    _scores = std::make_shared<ScoresScreen>(true);
    // Emptying `_scores` on exit makes the buttons work again; the exchanged pointer holds the
    // scores screen until `removeScreen` returns.
    _scores->signalExit.add(*this, [this] {
        _scores->signalExit.remove(*this);
        ZqScreenManager::inst().removeScreen(*std::exchange(_scores, nullptr));
    });
    ZqScreenManager::inst().addScreen(_scores, {.group = GameClocks::GROUP_TOP, .replace = false});
}

} // namespace brenlow
