#pragma once

#include "zq/audio/ZqSoundSettings.h"

#include <memory>

namespace brenlow {

class ZqSoundObject;

/// Sounds that are turned up, muted, paused and faded together. It owns them until they are destroyed.
class ZqSoundGroup {
public:
    explicit ZqSoundGroup(std::string key) : _key(std::move(key)) {}
    ZqSoundGroup(const ZqSoundGroup&) = delete;
    ZqSoundGroup& operator=(const ZqSoundGroup&) = delete;
    ~ZqSoundGroup();

    const std::string& key() const { return _key; }
    /// A copy, so it can be walked while its members leave.
    std::vector<std::shared_ptr<ZqSoundObject>> sounds() const { return _sounds; }
    void addSound(std::shared_ptr<ZqSoundObject> sound);
    void removeSound(ZqSoundObject& sound);
    bool isMaxSounds() const { return std::ssize(_sounds) > max; }

    /// What is heard: 0 while muted.
    double volume() const { return _isMute ? 0 : _volume; }
    /// What was set, muted or not.
    double getVolume() const { return _volume; }
    void setVolume(double volume);

    bool isMute() const { return _isMute; }
    void setMute(bool isMute);
    void mute() { setMute(true); }
    void unmute() { setMute(false); }

    bool isPaused() const { return _isPaused; }
    void pause();
    void resume();
    void fadeOut(double seconds);

    ZqSoundSettings::Group saveSettings() const { return {_key, _volume, _isMute}; }
    void loadSettings(const ZqSoundSettings::Group& settings);

    /// New sounds are refused while it holds more than this.
    int max = 65535;

private:
    void tellEach(void (ZqSoundObject::*operation)()) const;

    std::string _key;
    std::vector<std::shared_ptr<ZqSoundObject>> _sounds;
    double _volume = 1;
    bool _isMute = false;
    bool _isPaused = false;
};

} // namespace brenlow
