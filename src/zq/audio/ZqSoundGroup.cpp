/*
 * Passes a group's volume, mute, pause and fade on to its member sounds. Each member points back
 * at its group and reads the group's volume from there, so that pointer and the member list have
 * to change together. Calls to the members walk a copy of the list, because a sound that destroys
 * itself leaves the group meanwhile.
 */
#include "zq/audio/ZqSoundGroup.h"

#include "zq/audio/ZqSoundObject.h"

namespace brenlow {

ZqSoundGroup::~ZqSoundGroup() {
    for (const auto& sound : _sounds)
        sound->setGroup(nullptr);
}

void ZqSoundGroup::addSound(std::shared_ptr<ZqSoundObject> sound) {
    if (sound->group())
        sound->group()->removeSound(*sound);
    sound->setGroup(this);
    sound->update();
    _sounds.push_back(std::move(sound));
}

void ZqSoundGroup::removeSound(ZqSoundObject& sound) {
    if (sound.group() != this)
        return;
    // Cleared before the erase, which may release the last owner of the sound and end the
    // reference.
    sound.setGroup(nullptr);
    std::erase_if(_sounds, [address = &sound](const auto& member) { return member.get() == address; });
}

void ZqSoundGroup::setVolume(double volume) {
    _volume = std::clamp(volume, 0.0, 1.0);
    tellEach(&ZqSoundObject::update);
}

void ZqSoundGroup::setMute(bool isMute) {
    // Setting the same state again tells the members nothing, so sounds muted or unmuted one by
    // one keep their state.
    if (std::exchange(_isMute, isMute) != isMute)
        tellEach(isMute ? &ZqSoundObject::mute : &ZqSoundObject::unmute);
}

void ZqSoundGroup::pause() {
    _isPaused = true;
    tellEach(&ZqSoundObject::pause);
}

void ZqSoundGroup::resume() {
    _isPaused = false;
    tellEach(&ZqSoundObject::resume);
}

void ZqSoundGroup::fadeOut(double seconds) {
    for (const auto& sound : sounds())
        sound->fadeOut(seconds);
}

void ZqSoundGroup::loadSettings(const ZqSoundSettings::Group& settings) {
    if (settings.volume)
        setVolume(*settings.volume);
    if (settings.mute)
        mute();
}

void ZqSoundGroup::tellEach(void (ZqSoundObject::*operation)()) const {
    for (const auto& sound : sounds())
        std::invoke(operation, sound);
}

} // namespace brenlow
