/*
 * Turns each request for a screen into a record, sees to it that its group exists, and hands the
 * record to that group, either directly or once a transition covers the change. `_groups` is
 * sorted by depth, and the groups' displays lie in the same order among the children of
 * `_display`, with running transitions in between. Frame time goes from `update` to every group.
 */
#include "zq/display/screenmanager/ZqScreenManager.h"

#include "platform/core/Log.h"
#include "zq/display/screenmanager/transitions/ZqITransition.h"

#include <cxxabi.h>

namespace brenlow {

namespace {

std::string classNameOf(const ZqIScreen& screen) {
    // The demangler allocates with `malloc`, hence `std::free`. It yields null on failure, and the
    // raw type name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(typeid(screen).name(), nullptr, nullptr, nullptr), std::free);
    const std::string qualified = readable ? readable.get() : typeid(screen).name();
    // "brenlow::Foo" gives "Foo". Without a colon `rfind` returns `npos`, and adding 1 wraps to 0,
    // which keeps the whole name.
    return qualified.substr(qualified.rfind(':') + 1);
}

// The wanted name wins, then the screen's own, then that of its class. Replacing one name with a
// different one is logged.
std::string settleName(ZqIScreen& screen, const std::string& wanted) {
    if (!wanted.empty() && !screen.name().empty() && wanted != screen.name())
        trace("Screen already has a name: ", screen.name(), " now becoming ", wanted);
    if (!wanted.empty() || screen.name().empty())
        screen.setName(wanted.empty() ? classNameOf(screen) : wanted);
    return screen.name();
}

} // namespace

void ZqScreenManager::init(Sprite& container) {
    container.addChild(_display);
    // Read only after the display is in the container, because it gets its stage through its
    // parents.
    _stage = _display->stage();
}

void ZqScreenManager::addScreenGroup(std::string_view name, int depth) {
    const std::string lowerName = toLowerCase(name);
    _highestDepth = std::max(_highestDepth, depth);
    // After a group at depth 5, -1 gives 5 as well and raises the counter to 6. The newcomer still
    // lies in front, since `upper_bound` puts it behind its equals in the list.
    if (depth == -1)
        depth = _highestDepth++;
    if (getScreenGroup(lowerName))
        return trace("The group already exists: ", lowerName);

    if (enableLogging)
        trace("Creating group ", lowerName, " at depth ", depth);
    const auto group = std::make_shared<ZqScreenGroup>(lowerName, depth);
    const auto above = std::ranges::upper_bound(_groups, depth, {}, &ZqScreenGroup::depth);
    // The position comes from the display of the next group up, not from the index in `_groups`,
    // because running transitions are children too.
    _display->addChildAt(group->display(), above == _groups.end()
                                               ? _display->numChildren()
                                               : _display->childIndex(*(*above)->display()));
    _groups.insert(above, group);
}

void ZqScreenManager::removeScreenGroup(std::string_view name) {
    ZqScreenGroup* group = getScreenGroup(toLowerCase(name));
    if (!group)
        return;
    // Keeps the group alive once it is erased. It leaves the list before its screens are disposed,
    // so code they run then no longer finds it.
    runtime().keepUntilIdle(group->shared_from_this());
    std::erase_if(_groups, [group](const auto& each) { return each.get() == group; });
    group->dispose();
    group->display()->removeFromParent(true);
}

void ZqScreenManager::addScreen(const std::shared_ptr<ZqIScreen>& screen, const ZqScreenOptions& options) {
    const auto record = std::make_shared<ZqScreenObject>(ZqScreenObject{
        .screen = screen,
        .name = settleName(*screen, options.name),
        .groupName = toLowerCase(options.group),
        .replace = options.replace,
        .replaceGroups = options.replaceGroups,
        .replaceAll = options.replaceAll,
        .animateOut = options.animateOut,
    });
    // `removeScreen` looks up the group by this field.
    if (screen->groupName.empty())
        screen->groupName = record->groupName;
    // The group has to exist by now: `runTransition` dereferences it, and `show` drops a record
    // that has none. A new group gets the number of layers as its depth, so with three layers it
    // is 3; the default group gets 0.
    if (!getScreenGroup(record->groupName))
        addScreenGroup(record->groupName, record->groupName == DEFAULT_GROUP ? 0 : getHighestDepth());

    if (options.transition)
        runTransition(options.transition, record);
    else
        show(record);
}

void ZqScreenManager::removeScreen(ZqIScreen& screen, bool animateOut) {
    if (ZqScreenGroup* group = getScreenGroup(screen.groupName))
        group->removeScreen(screen, animateOut);
}

void ZqScreenManager::update(double passedTime) {
    // A copy, since screens may add or remove groups while they update.
    for (const auto& group : std::vector(_groups))
        group->update(passedTime);
}

void ZqScreenManager::dispose() {
    while (!_groups.empty())
        removeScreenGroup(_groups.back()->name());
}

std::shared_ptr<ZqIScreen> ZqScreenManager::getScreen(std::string_view name, std::string_view group) const {
    if (!group.empty()) {
        const ZqScreenGroup* named = getScreenGroup(group);
        return named ? named->getScreen(name) : nullptr;
    }
    // Searches from the lowest group up, so of two screens with the same name the one in the lower
    // group is found.
    for (const auto& each : _groups) {
        if (auto screen = each->getScreen(name)) {
            trace("Found Screen in Group:", each->name());
            return screen;
        }
    }
    trace("Did not find screen.");
    return nullptr;
}

std::shared_ptr<ZqIScreen> ZqScreenManager::getCurrentScreen(std::string_view group) const {
    const ZqScreenGroup* named = getScreenGroup(group.empty() ? DEFAULT_GROUP : group);
    return named ? named->getCurrentScreen() : nullptr;
}

// Compares names exactly, so the caller has to pass lower case.
ZqScreenGroup* ZqScreenManager::getScreenGroup(std::string_view name) const {
    const auto found = std::ranges::find(_groups, name, &ZqScreenGroup::name);
    return found == _groups.end() ? nullptr : found->get();
}

int ZqScreenManager::getScreenGroupDepth(std::string_view name) const {
    const ZqScreenGroup* group = getScreenGroup(name);
    return group ? _display->childIndex(*group->display()) : -1;
}

void ZqScreenManager::show(const std::shared_ptr<ZqScreenObject>& record) {
    // Entries have to be in lower case to match. If the record's own group is cleared with exits,
    // `addScreen` then hangs the record on the leaving screen and asks for that exit a second
    // time.
    const auto& named = record->replaceGroups;
    for (const auto& group : std::vector(_groups))
        if (record->replaceAll || std::ranges::find(named, group->name()) != named.end())
            group->removeAllScreens(record->animateOut);
    // Looked up again, because clearing the groups may have removed this one.
    if (ZqScreenGroup* group = getScreenGroup(record->groupName))
        group->addScreen(record);
}

void ZqScreenManager::runTransition(const std::shared_ptr<ZqITransition>& transition,
                                    const std::shared_ptr<ZqScreenObject>& record) {
    const ZqScreenGroup& group = *getScreenGroup(record->groupName);
    transition->init({group.currentScreen(), record->screen, group.display(), record});
    // Directly above its group, so it covers that group but not the ones in front.
    _display->addChildAt(transition, _display->childIndex(*group.display()) + 1);

    // The listeners are held by the transition itself; a shared pointer in them would keep it
    // alive for good.
    ZqITransition* running = transition.get();
    transition->addEventListener<ZqTransitionEvent>(ZqTransitionEvent::TRANSITION_IN_COMPLETE, *this,
                                                    [this, running](ZqTransitionEvent& event) {
                                                        show(event.screenObject);
                                                        running->transitionOut();
                                                    });
    transition->addEventListener(ZqTransitionEvent::TRANSITION_OUT_COMPLETE, *this, [running] {
        running->destroy();
        running->removeFromParent(true);
    });
    // Comes last, because the entry may complete at once and needs both listeners.
    transition->transitionIn();
}

} // namespace brenlow
