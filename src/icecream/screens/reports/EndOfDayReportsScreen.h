#pragma once

#include "icecream/screens/controls/PanelScreen.h"

namespace brenlow {

/// The profit and loss of the day that has just closed, a column for each place that traded.
class EndOfDayReportsScreen : public PanelScreen {
public:
    EndOfDayReportsScreen() : PanelScreen(G::ATLAS_UI_INGAME) {}

    /// The player has closed the panel and it has faded. It does not remove itself.
    Signal<> signal_Exit;

    void init() override;
    void transitionIn() override;

protected:
    void onDispose() override { signal_Exit.removeAll(); }

private:
    void createTable();
    void onCloseButtonPress();
    void customTransitionOut();

    std::shared_ptr<Button> _closeButton;
    bool _isClosing = false;
};

} // namespace brenlow
