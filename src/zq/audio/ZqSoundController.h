#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Singleton.h"
#include "zq/audio/ZqSoundGroupList.h"
#include "zq/audio/ZqSoundObject.h"

namespace brenlow {

/// Plays every sound of the game, each in a named group, and remembers the groups' volumes and the mute.
class ZqSoundController : public Singleton<ZqSoundController>, public EventDispatcher {
public:
    static constexpr std::string_view SG_SOUNDS = "sounds";
    static constexpr std::string_view SG_MUSIC = "music";
    static constexpr std::string_view VERSION = "2.0.5";

    using SoundPointer = std::shared_ptr<ZqSoundObject>;
    /// One group's name, or none for every group.
    using GroupChoice = std::optional<std::string_view>;

    ZqSoundController();

    /// Null, and silence, when the sound is missing or its group is full or paused. A sound that is to be
    /// loaded from `options.url` needs no source.
    SoundPointer playSound(const ZqSoundSource& source, const ZqSoundParams& options = {});
    SoundPointer playRandomSound(const std::vector<ZqSoundSource>& sources,
                                 const ZqSoundParams& options = {});
    /// Loops whole, and for ever unless told how often. The current music fades out while this fades in.
    SoundPointer playMusic(const ZqSoundSource& source, ZqSoundParams options = {}, bool stopCurrent = true);

    // The same with the options spelt out. The point has no effect, and the empty name is a group of its own.
    SoundPointer playSoundClass(const ZqSoundClass& soundClass, double volume = 1, int loops = 0,
                                double fadeIn = 0, double delay = 0, double startTime = 0, Point point = {},
                                const std::string& group = {});
    SoundPointer playSoundRandomClass(const std::vector<ZqSoundClass>& soundClasses, double volume = 1,
                                      int loops = 0, double fadeIn = 0, double delay = 0,
                                      double startTime = 0, Point point = {}, const std::string& group = {});

    void stopSound(const ZqSoundClass& soundClass, double fadeSeconds = 0);
    void stopMusic(double fadeSeconds = 0) { stopAllSounds(fadeSeconds, SG_MUSIC); }
    void stopAllSounds(double fadeSeconds = 0, GroupChoice group = {});
    void pauseAllSounds(GroupChoice group = {});
    void resumeAllSounds(GroupChoice group = {});

    // Muting every group sets `isMute` and is stored; muting one is neither.
    void muteAllSounds(GroupChoice group = {}) { setMute(true, group); }
    void unmuteAllSound(GroupChoice group = {}) { setMute(false, group); }
    void toggleMute(bool isMute) { setMute(isMute, {}); }
    bool isMute() const { return _isMute; }

    /// What `playMusic` last returned, even if it has ended since.
    const SoundPointer& music() const { return _music; }
    /// Music that is fading out does not count.
    bool isMusicPlaying();

    /// The group of that name, new or present. A `limit` above 0 becomes its `max`.
    ZqSoundGroup& addSoundGroup(std::string_view name, int limit = 0);
    /// Creates the group when it is missing.
    ZqSoundGroup& getSoundGroup(std::string_view name);
    ZqSoundGroup& soundGroup() { return getSoundGroup(SG_SOUNDS); }
    ZqSoundGroup& musicGroup() { return getSoundGroup(SG_MUSIC); }

    /// `write` also decides whether later changes of the mute are stored.
    ZqSoundSettings saveCache(bool write = true);
    /// Applies the record, or else the stored one.
    void loadCache(std::optional<ZqSoundSettings> record = {});

    /// Kept for callers; it has no effect on playing.
    Point loc;
    /// Makes a group update follow every finished sound as well.
    bool debug = false;

private:
    std::vector<ZqSoundGroup*> chosenGroups(GroupChoice group);
    void setMute(bool isMute, GroupChoice group);
    void onSoundComplete(ZqSoundEvent& event);
    void raiseGroupUpdate() { dispatchEvent(ZqSoundEvent(ZqSoundEvent::GROUP_UPDATE)); }

    LocalStore& _store;
    ZqSoundGroupList _groups;
    SoundPointer _music;
    bool _isMute = false;
    bool _storesMute = true;
};

} // namespace brenlow
