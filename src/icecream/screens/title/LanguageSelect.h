#pragma once

#include "platform/display/Button.h"
#include "zq/display/screenmanager/ZqAbstractScreen.h"

namespace brenlow {

class Copy;

/// Chooses the language of every screen that is built afterwards. The start-up does not show it.
class LanguageSelect : public ZqAbstractScreen {
public:
    explicit LanguageSelect(std::string_view name = {}) { setName(name); }

    void init() override;

    /// A language has been chosen. The screen does not remove itself.
    Signal<> signalExit;
    std::shared_ptr<Button> english;
    std::shared_ptr<Button> italian;

private:
    void onDispose() override { signalExit.removeAll(); }

    std::shared_ptr<Button> addChoice(std::string_view caption, std::string_view flag, double fromCentre);
    void onEnglish();
    void onItalian();
    void choose(std::string_view language, const Copy& copy);
};

} // namespace brenlow
