#pragma once

#include "zq/display/screenmanager/ZqAbstractScreen.h"

namespace brenlow {

/// A modal message from the copy's popups, over a dimmed stage. It removes itself when it has faded out.
class PopupScreen : public ZqAbstractScreen {
public:
    // The ids beside those of `Model::Refusal`.
    static constexpr int kDeleteGame = 1;
    static constexpr int kNoCashForPurchase = 6;
    static constexpr int kSaveFailed = 8;
    static constexpr int kQuitUnsaved = 9;
    static constexpr int kSaveDamaged = 10;
    static constexpr int kRetryLogin = 999;

    /// `values` take the places of "{0}", "{1}" and so on in the message, which is the popup's text of that
    /// name in the copy.
    explicit PopupScreen(int id, const std::vector<std::string>& values = {},
                         std::string_view message = "DESC");
    /// Makes a popup and puts it above every other screen.
    static std::shared_ptr<PopupScreen> show(int id, const std::vector<std::string>& values = {},
                                             std::string_view message = "DESC");

    int id() const { return _id; }
    void transitionIn() override;
    void transitionOut() override;

    /// Raised once, after the fade-out: whether CONFIRM was pressed.
    Signal<bool> signal_onConfirm;

private:
    void onDispose() override { signal_onConfirm.removeAll(); }
    void complete();

    int _id;
    bool _isConfirmed = false;
    std::shared_ptr<DisplayObject> _modalBlock;
    std::shared_ptr<Sprite> _panel;
};

} // namespace brenlow
