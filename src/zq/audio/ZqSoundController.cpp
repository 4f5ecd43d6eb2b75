/*
 * Starts sounds inside named groups and steers them through those groups. The other play methods
 * adjust their options and end in `playSound`, which creates the sound, puts it in its group and
 * listens for its completion. Stopping, pausing and muting go through `chosenGroups`, which turns
 * an optional name into one group or all of them. Settings travel between the groups and the local
 * store through `saveCache` and `loadCache`, and the constructor applies the stored ones at once.
 */
#include "zq/audio/ZqSoundController.h"

#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

namespace brenlow {

namespace {

constexpr auto kStoreName = "zqsound_setting";
constexpr auto kSettingsEntry = "settings";

ZqSoundParams speltOut(double volume, int loops, double fadeIn, double delay, double startTime,
                       const std::string& group) {
    return {.group = group,
            .volume = volume,
            .loops = loops,
            .fadeIn = fadeIn,
            .delay = delay,
            .startTime = startTime};
}

} // namespace

ZqSoundController::ZqSoundController()
    : Singleton("Singleton and can only be accessed through Singleton.instance"),
      _store(runtime().store(kStoreName)) {
    trace("ZqSoundController - version ", VERSION, " initilizing ",
          _store.get(kSettingsEntry) ? " with cached vars" : " without cached vars");
    addSoundGroup(SG_MUSIC);
    addSoundGroup(SG_SOUNDS);
    loadCache();
}

auto ZqSoundController::playSound(const ZqSoundSource& source, const ZqSoundParams& options) -> SoundPointer {
    if (!source.sound && options.url.empty())
        return nullptr;
    // Looking the group up creates it if need be, so even a refused play can leave a new, empty
    // group behind.
    ZqSoundGroup& group = getSoundGroup(options.group);
    if (group.isMaxSounds() || group.isPaused())
        return nullptr;

    auto sound = options.typeCast ? options.typeCast() : std::make_shared<ZqSoundObject>();
    sound->setSoundSource(source.sound);
    sound->setKey(source.typeName);
    group.addSound(sound);
    sound->initVars(options);
    // This listener is what destroys the sound after its last play, unless the sound is marked for
    // manual destruction.
    sound->addEventListener(ZqSoundEvent::COMPLETE, this, &ZqSoundController::onSoundComplete);
    raiseGroupUpdate();
    return sound;
}

auto ZqSoundController::playRandomSound(const std::vector<ZqSoundSource>& sources,
                                        const ZqSoundParams& options) -> SoundPointer {
    // With 4 sources, a draw of 0.6 gives 2.4, cut to index 2. An empty list gives index 0, which
    // the bounds check below turns into null.
    const auto index =
        static_cast<std::size_t>(static_cast<double>(sources.size()) * runtime().random().next());
    return index < sources.size() ? playSound(sources[index], options) : nullptr;
}

auto ZqSoundController::playMusic(const ZqSoundSource& source, ZqSoundParams options, bool stopCurrent)
    -> SoundPointer {
    options.group = SG_MUSIC;
    // A tune that is taken up near its end would otherwise stutter on its last notes.
    options.loopsFromBeginning = true;
    // 0 is also the value of a caller who set nothing, so music cannot be told to loop 0 times.
    if (options.loops == 0)
        options.loops = ZqSoundParams::kForever;
    // This must come before the new tune starts: the fade covers the whole music group and would
    // take the new tune with it.
    if (stopCurrent)
        stopMusic(options.fadeIn);
    // A refused play makes `_music` null, even though the former tune may still be fading out.
    return _music = playSound(source, options);
}

auto ZqSoundController::playSoundClass(const ZqSoundClass& soundClass, double volume, int loops,
                                       double fadeIn, double delay, double startTime, Point,
                                       const std::string& group) -> SoundPointer {
    return playSound(soundClass, speltOut(volume, loops, fadeIn, delay, startTime, group));
}

auto ZqSoundController::playSoundRandomClass(const std::vector<ZqSoundClass>& soundClasses, double volume,
                                             int loops, double fadeIn, double delay, double startTime, Point,
                                             const std::string& group) -> SoundPointer {
    return playRandomSound({soundClasses.begin(), soundClasses.end()},
                           speltOut(volume, loops, fadeIn, delay, startTime, group));
}

void ZqSoundController::stopSound(const ZqSoundClass& soundClass, double fadeSeconds) {
    for (const ZqSoundGroup* group : _groups.list())
        for (const auto& sound : group->sounds())
            if (sound->key() == soundClass.typeName)
                sound->fadeOut(fadeSeconds);
}

void ZqSoundController::stopAllSounds(double fadeSeconds, GroupChoice group) {
    for (ZqSoundGroup* chosen : chosenGroups(group))
        chosen->fadeOut(fadeSeconds);
}

void ZqSoundController::pauseAllSounds(GroupChoice group) {
    std::ranges::for_each(chosenGroups(group), &ZqSoundGroup::pause);
}

void ZqSoundController::resumeAllSounds(GroupChoice group) {
    std::ranges::for_each(chosenGroups(group), &ZqSoundGroup::resume);
}

bool ZqSoundController::isMusicPlaying() {
    return std::ranges::any_of(musicGroup().sounds(),
                               [](const auto& sound) { return sound->isPlaying() && !sound->isFadingOut(); });
}

ZqSoundGroup& ZqSoundController::addSoundGroup(std::string_view name, int limit) {
    if (!_groups.hasGroup(name)) {
        _groups.addGroup(name);
        raiseGroupUpdate();
    } else if (name == SG_MUSIC || name == SG_SOUNDS) {
        trace("ZqSoundController - the sound group ", name,
              " is reserved for sound engine, use with caution");
    }
    ZqSoundGroup& group = _groups.getGroup(name);
    // A limit of 0 or less leaves the present maximum alone. For a new group the update event has
    // already been raised by now, so its listeners do not see this limit yet.
    if (limit > 0)
        group.max = limit;
    return group;
}

ZqSoundGroup& ZqSoundController::getSoundGroup(std::string_view name) {
    // Asked before the lookup, which creates a missing group and would make the answer useless.
    const bool isNew = !_groups.hasGroup(name);
    ZqSoundGroup& group = _groups.getGroup(name);
    if (isNew)
        raiseGroupUpdate();
    return group;
}

ZqSoundSettings ZqSoundController::saveCache(bool write) {
    ZqSoundSettings record{.mute = _isMute};
    for (const ZqSoundGroup* group : _groups.list())
        record.groups.push_back(group->saveSettings());
    // After `saveCache(false)` a change of the global mute is no longer written, until a call with
    // `write` true turns storing on again.
    _storesMute = write;
    if (write) {
        _store.set(kSettingsEntry, record.toJson());
        _store.commit();
    }
    return record;
}

void ZqSoundController::loadCache(std::optional<ZqSoundSettings> record) {
    trace("loading");
    // A record passed in wins over the stored one. With neither, groups and mute stay as they are.
    if (const Json* stored = _store.get(kSettingsEntry); stored && !record)
        record = ZqSoundSettings::fromJson(*stored);
    if (!record)
        return;
    for (const auto& entry : record->groups)
        getSoundGroup(entry.key).loadSettings(entry);
    // Keep this last: muting without a group may call `saveCache`, which records every group and
    // would otherwise overwrite the stored settings before they were applied.
    toggleMute(record->mute);
}

std::vector<ZqSoundGroup*> ZqSoundController::chosenGroups(GroupChoice group) {
    // A name that is not known yet creates its group, so even pausing or muting by name can add
    // one.
    return group ? std::vector{&getSoundGroup(*group)} : _groups.list();
}

void ZqSoundController::setMute(bool isMute, GroupChoice group) {
    if (!group) {
        _isMute = isMute;
        if (_storesMute)
            saveCache();
    }
    for (ZqSoundGroup* chosen : chosenGroups(group))
        chosen->setMute(isMute);
}

void ZqSoundController::onSoundComplete(ZqSoundEvent& event) {
    // Removed first, so that this handler runs once for a sound, even one that its owner keeps and
    // plays again.
    event.sound->removeEventListener(ZqSoundEvent::COMPLETE, *this);
    if (!event.sound->isManualDestroy())
        event.sound->destroy();
    if (debug)
        raiseGroupUpdate();
}

} // namespace brenlow
