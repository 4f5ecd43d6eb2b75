#pragma once

#include "icecream/screens/controls/PanelScreen.h"

namespace brenlow {

/// Save and quit, sound on or off, and delete the game.
class OptionsScreen : public PanelScreen {
public:
    void init() override;
    void transitionIn() override;
    void transitionOut() override;

    /// The game has been saved, or deleted, and is to be left.
    Signal<> signal_onGameQuit;

private:
    struct Row;

    void onDispose() override { signal_onGameQuit.removeAll(); }
    /// Returns the button's caption.
    std::shared_ptr<TextField> addRow(const Row& row, void (OptionsScreen::*onClick)());
    void showSoundState();
    void onQuitButtonClick();
    void onSoundButtonClick();
    void onDeleteButtonClick();

    Children _rows;
    std::shared_ptr<TextField> _soundText;
};

} // namespace brenlow
