/*
 * Leads the screens of one layer through their lives by means of the events they raise. `show`
 * starts the entry and `onEntered` answers its end with `start`; `playExit` starts the exit and
 * `onExited` answers its end with `finishExit`. A replacing screen waits in the `transitionOject`
 * of the one that leaves, and `finishExit` shows it.
 */
#include "zq/display/screenmanager/ZqScreenGroup.h"

#include "platform/core/Log.h"
#include "zq/display/screenmanager/ZqScreenManager.h"

namespace brenlow {

namespace {

/// Replaces the record that waits for a screen. The screen of the old one will never be shown.
void setSuccessor(ZqIScreen& screen, std::shared_ptr<ZqScreenObject> record) {
    if (const auto dropped = std::exchange(screen.transitionOject, std::move(record));
        dropped && dropped->screen)
        dropped->screen->dispose();
}

} // namespace

ZqScreenGroup::ZqScreenGroup(std::string_view name, int depth) : _depth(depth) {
    _display->setName(toLowerCase(name));
}

void ZqScreenGroup::addScreen(std::shared_ptr<ZqScreenObject> record) {
    if (record->replace && _currentScreen) {
        // The record has to be in place first: an exit may complete inside `playExit`, and
        // `finishExit` then looks for it.
        setSuccessor(*_currentScreen, std::move(record));
        playExit(*_currentScreen);
    } else {
        show(record->screen);
    }
}

void ZqScreenGroup::removeScreen(ZqIScreen& screen, bool animateOut) {
    if (!holds(screen))
        return;
    if (animateOut)
        playExit(screen);
    else
        destroy(screen);
}

void ZqScreenGroup::removeAllScreens(bool animateOut) {
    // Works on a copy, because removal erases from `_screens`. A screen that has gone in the
    // meantime is skipped by `removeScreen`.
    for (const ScreenPointer& screen : std::vector(_screens))
        removeScreen(*screen, animateOut);
}

void ZqScreenGroup::update(double passedTime) {
    for (const ScreenPointer& screen : std::vector(_screens))
        if (!screen->isDisposed())
            screen->update(passedTime);
}

ZqScreenGroup::ScreenPointer ZqScreenGroup::getScreen(std::string_view name) const {
    const auto found = std::ranges::find(_screens, name, &ZqIScreen::name);
    return found == _screens.end() ? nullptr : *found;
}

bool ZqScreenGroup::holds(const ZqIScreen& screen) const {
    return std::ranges::find(_screens, &screen, &ScreenPointer::get) != _screens.end();
}

void ZqScreenGroup::show(const ScreenPointer& screen) {
    if (ZqScreenManager::enableLogging)
        trace("Showing screen ", screen->name(), " in group ", name());
    _screens.push_back(screen);
    _display->addChild(screen);
    screen->init();
    // A screen may dispose itself in `init`, and then gets no entry. The listener goes on before
    // `transitionIn`, which may complete at once.
    if (!screen->isDisposed()) {
        screen->addEventListener(ZqScreenEvent::TRANSITION_IN_COMPLETE, this, &ZqScreenGroup::onEntered);
        screen->transitionIn();
    }
    // The screen may have been removed during its own `init` or entry, and must not become current
    // then.
    if (holds(*screen))
        _currentScreen = screen;
}

void ZqScreenGroup::playExit(ZqIScreen& screen) {
    // A screen that its maker has disposed can no longer report anything.
    if (screen.isDisposed())
        return finishExit(screen);
    screen.addEventListener(ZqScreenEvent::TRANSITION_OUT_COMPLETE, this, &ZqScreenGroup::onExited);
    screen.transitionOut();
}

void ZqScreenGroup::destroy(ZqIScreen& screen) {
    if (ZqScreenManager::enableLogging)
        trace("Destroying screen ", screen.name(), " in group ", name());
    // Erasing drops the group's own pointer, yet the screen is still used below and perhaps by the
    // event that led here.
    runtime().keepUntilIdle(screen.shared_from_this());
    std::erase_if(_screens, [&](const ScreenPointer& each) { return each.get() == &screen; });
    if (_currentScreen.get() == &screen)
        _currentScreen.reset();
    // A successor still waiting is disposed along with the screen. `finishExit` takes its
    // successor out beforehand, so that one survives.
    setSuccessor(screen, nullptr);
    screen.removeFromParent(true);
}

void ZqScreenGroup::onEntered(ZqScreenEvent& event) {
    event.screen->removeEventListener(ZqScreenEvent::TRANSITION_IN_COMPLETE, *this);
    event.screen->start();
}

void ZqScreenGroup::finishExit(ZqIScreen& screen) {
    const auto successor = std::exchange(screen.transitionOject, nullptr);
    destroy(screen);
    if (!successor)
        return;
    // Screens stacked beside the one that left go too, without playing their exits.
    if (successor->replace)
        removeAllScreens(false);
    if (successor->screen)
        show(successor->screen);
}

} // namespace brenlow
