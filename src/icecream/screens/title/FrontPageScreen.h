#pragma once

#include "zq/display/screenmanager/ZqAbstractScreen.h"

namespace brenlow {

class ArtKit;
class ScoresScreen;
class TitleBackdrop;

/// The title screen: Play, the sponsor's links, banners and ticker, and the way to the scores. It works and
/// looks whole whether or not anything can be downloaded.
class FrontPageScreen : public ZqAbstractScreen {
public:
    // The names of the buttons.
    static constexpr std::string_view PLAY = "PLAY";
    static constexpr std::string_view HOW = "HOW";
    static constexpr std::string_view TRAILER = "TRAILER";
    static constexpr std::string_view INFO = "INFO";
    static constexpr std::string_view SCORE = "SCORE";

    /// Builds the whole screen, and starts its downloads and its music.
    explicit FrontPageScreen(std::string_view name = {});

    void update(double passedTime) override;

    /// Play was pressed. The screen stays on show, deaf to touches, until it is replaced.
    Signal<> signalExit;

private:
    void onDispose() override;

    void addButtons(const ArtKit& art);
    void loadTicker();
    void onButton(std::string_view name);
    void play();
    void showScores();

    /// Whether the saved game had been played to its end when the screen was built.
    bool _isComplete;
    std::shared_ptr<TitleBackdrop> _backdrop;
    /// Null unless it is open.
    std::shared_ptr<ScoresScreen> _scores;
};

} // namespace brenlow
