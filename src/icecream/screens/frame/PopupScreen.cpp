/*
 * Builds a message board over a black quad and fades both in and out together. Either button
 * starts the fade-out, and the end of that fade reports the answer and removes the screen. The
 * answer is held in `_isConfirmed`, which stays false unless the confirm button is pressed.
 */
#include "icecream/screens/frame/PopupScreen.h"

#include "icecream/model/Model.h"
#include "icecream/screens/controls/MessageBoard.h"
#include "platform/core/Text.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "zq/common/ZqGlobals.h"
#include "zq/display/screenmanager/ZqScreenManager.h"

namespace brenlow {

namespace {

constexpr double kDimmedAlpha = 0.7;
constexpr double kFadeInSeconds = 0.5;
constexpr double kFadeOutSeconds = 0.3;
constexpr double kTopOffset = 0.5;
constexpr double kConfirmY = 168;

void fade(DisplayObject& target, double alpha, double seconds, std::function<void()> onComplete = {}) {
    tweenTo(target, {.alpha = alpha},
            {.duration = seconds, .ease = ease::strongOut, .onComplete = std::move(onComplete)});
}

/// The message with each "{N}" replaced by `values[N]`.
std::string fillIn(std::string message, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The search goes on behind the inserted value, so a value that contains its own mark
        // cannot loop for ever. With "5" as the first value, "Pay {0}" becomes "Pay 5"; a mark
        // that has no value stays in the text.
        const std::string mark = concat('{', i, '}');
        for (auto at = message.find(mark); at != std::string::npos;
             at = message.find(mark, at + values[i].size()))
            message.replace(at, mark.size(), values[i]);
    }
    return message;
}

} // namespace

// The dimmer is added in the initialiser list, before the panel, and so lies beneath it.
PopupScreen::PopupScreen(int id, const std::vector<std::string>& values, std::string_view message)
    : _id(id), _modalBlock(add<Quad>(ZqGlobals::stageWidth, ZqGlobals::stageHeight, 0x000000)) {
    const Copy& copy = G::model->xmlCopy();
    const MessageBoard board(copy.entryById("POPUPS.POPUP", id).title,
                             fillIn(copy.textById("POPUPS.POPUP", id, message), values), kTopOffset);
    // These ids ask for a decision and show the confirm button. The others only inform: they get
    // the picture instead, and can only be closed.
    const bool isQuestion =
        id == kDeleteGame || id == Model::kNowhereToOpen || id == kQuitUnsaved || id == kRetryLogin;
    if (!isQuestion)
        board.addPicture("popup_dropped_cone");

    const auto confirm = board.addButton("GENERAL.CONFIRM", kConfirmY);
    confirm->setVisible(isQuestion);
    confirm->onTriggered(*this, [this] {
        _isConfirmed = true;
        transitionOut();
    });
    board.addButton("GENERAL.CLOSE", MessageBoard::kCloseY)->onTriggered(*this, [this] { transitionOut(); });

    _panel = addChild(board.panel());
    _panel->setPosition(ZqGlobals::stageCenterX, ZqGlobals::stageCenterY);
    _panel->setAlpha(0);
    _modalBlock->setAlpha(0);
}

std::shared_ptr<PopupScreen> PopupScreen::show(int id, const std::vector<std::string>& values,
                                               std::string_view message) {
    // The popup is returned so that the caller can listen to `signal_onConfirm` before the
    // fade-out ends.
    auto popup = std::make_shared<PopupScreen>(id, values, message);
    ZqScreenManager::inst().addScreen(popup, {.group = GameClocks::GROUP_TOP, .replace = false});
    return popup;
}

void PopupScreen::transitionIn() {
    // The dimmer stops only new touches; a finger that is down already could still start the day beneath it.
    mainStage().cancelTouches();
    fade(*_modalBlock, kDimmedAlpha, kFadeInSeconds);
    // Only the panel's fade carries a callback, so the end is reported once and not for each of
    // the two fades.
    fade(*_panel, 1, kFadeInSeconds, [this] { transitionInComplete(); });
}

void PopupScreen::transitionOut() {
    fade(*_modalBlock, 0, kFadeOutSeconds);
    fade(*_panel, 0, kFadeOutSeconds, [this] { complete(); });
}

void PopupScreen::complete() {
    // The answer goes out before the removal, because `onDispose` drops the listeners.
    signal_onConfirm.dispatch(_isConfirmed);
    transitionOutComplete();
    ZqScreenManager::inst().removeScreen(*this);
}

} // namespace brenlow
