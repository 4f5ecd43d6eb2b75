#pragma once

#include "icecream/screens/controls/PanelScreen.h"
#include "zq/apis/facebookgraph/ZqFBEvent.h"

namespace brenlow {

class PopupScreen;
enum class ScoreTable;

/// The leaderboard. It logs in when it must, posts the game's total EBIT, and shows the best ten of everybody
/// or of the player's friends, with the player's own row beneath. Any failure offers a retry.
class ScoresScreen : public PanelScreen {
public:
    static constexpr std::string_view GLOBALS = "globals";
    static constexpr std::string_view FRIENDS = "friends";

    /// With a close button it stands over a dimmed stage, as on the title screen.
    explicit ScoresScreen(bool hasCloseButton = false) : _hasCloseButton(hasCloseButton) {}

    void init() override;
    void transitionIn() override { playEntry({}); }
    void transitionOut() override;
    void update(double passedTime) override;

    /// The player is done. The panel does not remove itself.
    Signal<> signalExit;

private:
    void onDispose() override;

    void buildBoard();
    void buildButtons();
    void buildBackdrop();
    void close();

    void logIn();
    void postScore();
    void showGlobalTable() { askForTable(GLOBALS); }
    void toggleTable();
    void askForTable(std::string_view view);
    /// Only the table of the view shown is laid out; one asked for before the last toggle is dropped.
    void showRows(ScoreTable table, const ZqFBUsers& users);
    void offerRetry();
    void onRetryAnswered(bool isConfirmed);

    void showSpinner();
    void removePopup();

    bool _hasCloseButton;
    std::string_view _view = GLOBALS;
    // Each is null while it is not shown.
    std::shared_ptr<DisplayObject> _backdrop;
    std::shared_ptr<DisplayObject> _rows;
    std::shared_ptr<DisplayObject> _spinner;
    std::shared_ptr<PopupScreen> _popup;
};

} // namespace brenlow
