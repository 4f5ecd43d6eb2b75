#pragma once

#include "platform/core/Singleton.h"
#include "zq/display/screenmanager/ZqScreenGroup.h"

namespace brenlow {

class ZqITransition;

struct ZqScreenOptions {
    /// Created when there is none of this name.
    std::string group = "default";
    /// Empty for the screen's own name, or else that of its class.
    std::string name;
    /// False stacks the screen on those of its group.
    bool replace = true;
    /// Groups to clear first.
    std::vector<std::string> replaceGroups;
    bool replaceAll = false;
    /// Whether the screens of cleared groups play their exits.
    bool animateOut = true;
    /// Covers the change.
    std::shared_ptr<ZqITransition> transition;
};

/// Stacks the groups of screens by depth and passes the frame time on to them. Group names are lower case.
class ZqScreenManager : public Singleton<ZqScreenManager>, public Owner {
public:
    static constexpr std::string_view DEFAULT_GROUP = "default";
    static inline bool enableLogging = false;

    ZqScreenManager() : Singleton("Error: Use ZqScreenManager.inst instead of the new keyword.") {}

    /// Puts the manager's display into the container.
    void init(Sprite& container);
    /// Depth -1 is the next one up.
    void addScreenGroup(std::string_view name, int depth = -1);
    void removeScreenGroup(std::string_view name);

    void addScreen(const std::shared_ptr<ZqIScreen>& screen, const ZqScreenOptions& options = {});
    /// Does nothing for a screen that is in no group.
    void removeScreen(ZqIScreen& screen, bool animateOut = false);
    void update(double passedTime = 0);
    void dispose();

    /// With no group named, every group is searched.
    std::shared_ptr<ZqIScreen> getScreen(std::string_view name, std::string_view group = {}) const;
    /// The group's newest screen, or null.
    std::shared_ptr<ZqIScreen> getCurrentScreen(std::string_view group = {}) const;
    /// Null when there is none.
    ZqScreenGroup* getScreenGroup(std::string_view name) const;
    /// How many layers there are, running transitions included, and where among them a group lies (or -1).
    int getHighestDepth() const { return static_cast<int>(_display->numChildren()); }
    int getScreenGroupDepth(std::string_view name) const;

    Sprite& display() const { return *_display; }
    int highestDepth() const { return _highestDepth; }
    Stage* stage() const { return _stage; }

private:
    void show(const std::shared_ptr<ZqScreenObject>& record);
    void runTransition(const std::shared_ptr<ZqITransition>& transition,
                       const std::shared_ptr<ZqScreenObject>& record);

    std::shared_ptr<Sprite> _display = std::make_shared<Sprite>();
    /// Lowest first.
    std::vector<std::shared_ptr<ZqScreenGroup>> _groups;
    int _highestDepth = 0;
    Stage* _stage = nullptr;
};

} // namespace brenlow
