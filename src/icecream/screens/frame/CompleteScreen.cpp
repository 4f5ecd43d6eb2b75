/*
 * Ends the game as soon as it is constructed, then shows a message whose close button raises
 * signalExit.
 */
#include "icecream/screens/frame/CompleteScreen.h"

#include "icecream/model/Model.h"
#include "icecream/model/data/UIPositions.h"
#include "icecream/screens/controls/Labels.h"
#include "icecream/screens/controls/MessageBoard.h"
#include "icecream/services/Tracking.h"

namespace brenlow {

CompleteScreen::CompleteScreen() {
    G::model->endGame();

    // The board is only a local builder; its panel stays on as a child of the screen.
    const MessageBoard board(copyText("COMPLETE.TITLE"), copyText("COMPLETE.MESSAGE"));
    board.addPicture("complete_sundae");
    board.addButton("GENERAL.CLOSE", MessageBoard::kCloseY)->onTriggered(*this, [this] {
        signalExit.dispatch();
    });
    placePanel(*addChild(board.panel()), G::pos->NEWS["panel_image"].y);

    Tracking::track("FINISHED_ONE_BIZ");
}

} // namespace brenlow
