/*
 * Plays about a second of silence through the sound controller and checks which mixer channels
 * sound, how loud and how far on. The tests advance time in milliseconds, and start times are in
 * milliseconds too, whereas delays and fades are given in seconds. Sounds and music belong to
 * groups, and a channel's volume is the sound's own times its group's. The last test starts
 * several runtimes on one folder to see what the settings file keeps.
 */
#include "zq/audio/ZqSoundController.h"

#include "harness/TestRuntime.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"

#include <gmock/gmock.h>

namespace brenlow {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

/// About a second of silence: MP3 frames that are all header.
std::shared_ptr<const Sound> oneSecond() {
    std::string frame("\xFF\xFB\x90");
    frame.resize(417);
    std::string bytes;
    for (int i = 0; i < 39; ++i)
        bytes += frame;
    return Sound::decode(bytes);
}

ZqSoundController& controller() {
    return ZqSoundController::inst();
}

/// The volume of each channel that is playing, oldest first.
std::vector<double> heard() {
    std::vector<double> volumes;
    for (const auto& channel : Mixer::inst().playing())
        volumes.push_back(channel->volume());
    return volumes;
}

auto about(double volume) {
    return DoubleNear(volume, 0.001);
}

class SoundController : public testing::Test, public TestRuntime {
protected:
    std::shared_ptr<const Sound> _sound = oneSecond();
};

TEST_F(SoundController, AMissingOrUndecodableSoundIsSilence) {
    EXPECT_FALSE(controller().playSound(Sound::decode("")));
    EXPECT_FALSE(controller().playSound(Sound::decode(std::string(5000, 'x'))));
    EXPECT_FALSE(controller().playRandomSound({}));
    controller().playMusic(_sound);
    controller().playMusic(nullptr);
    EXPECT_FALSE(controller().music());
    EXPECT_THAT(heard(), ElementsAre());
}

TEST_F(SoundController, ASoundLoopsFromItsStartTimeThenCompletesAndIsDestroyed) {
    const auto sound = controller().playSound(_sound, {.loops = 2, .delay = 1, .startTime = 800});
    std::vector<std::string> events;
    for (const auto type :
         {ZqSoundEvent::PLAY, ZqSoundEvent::COMPLETE, ZqSoundEvent::PRE_DESTROY, ZqSoundEvent::DESTROY})
        sound->addEventListener(type, *this, [&events](Event& event) { events.push_back(event.type); });

    advance(990);
    EXPECT_THAT(heard(), ElementsAre());
    // The delay ends after 10 ms more, the tail from 800 runs out, and the next round, 50 ms old,
    // stands at 850 because it too began at 800.
    advance(10 + (_sound->length() - 800) + 50);
    EXPECT_NEAR(sound->position(), 850, 1);
    advance(1000);
    // Two loops are two repeats, hence three plays. Completion is told after the sound has been
    // destroyed.
    EXPECT_THAT(events, ElementsAre("play", "play", "play", "preDestroy", "destroy", "complete"));
    EXPECT_THAT(controller().soundGroup().sounds(), ElementsAre());
}

TEST_F(SoundController, ATuneTakenUpNearItsEndLoopsFromItsBeginning) {
    const auto tune = controller().playMusic(_sound, {.startTime = 900});
    // Unlike a sound, a tune goes back to 0 when it loops, so it stands at 300 rather than taking
    // up 900 again.
    advance((_sound->length() - 900) + 300);
    EXPECT_NEAR(tune->position(), 300, 1);
}

TEST_F(SoundController, AStartPastTheEndPlaysFromTheBeginning) {
    const auto tune = controller().playMusic(_sound, {.startTime = 5000});
    advance(3 * _sound->length() + 100);
    EXPECT_NEAR(tune->position(), 100, 1);
    controller().stopMusic();
    EXPECT_EQ(controller().music()->position(), 0);
    EXPECT_FALSE(controller().isMusicPlaying());
}

TEST_F(SoundController, TunesCrossFadeInTheirNominalTimeEvenThroughAStall) {
    controller().playMusic(_sound, {.fadeIn = 1});
    advance(500);
    controller().playMusic(_sound, {.volume = 0.8, .fadeIn = 0.5});
    advance(250);
    // Half a second into its one-second fade the old tune was at 0.5. Halfway through the new
    // tune's half second it is down to 0.25, and the new one is up to half of 0.8.
    EXPECT_THAT(heard(), ElementsAre(about(0.25), about(0.4))) << "the old tune fades from where it stood";
    // A single serve after a jump of 250 ms must finish both fades, so they have to go by the
    // clock and not by the number of frames.
    clock.advance(250);
    runtime().serve();
    EXPECT_THAT(heard(), ElementsAre(about(0.8)));
    EXPECT_THAT(controller().musicGroup().sounds(), ElementsAre(controller().music()));

    controller().stopMusic(0.005);
    EXPECT_THAT(heard(), ElementsAre());
    EXPECT_EQ(runtime().timers().size(), 0U);
}

TEST_F(SoundController, APausedGroupHoldsItsSoundsAndFadesAndRefusesNewOnes) {
    const auto sound = controller().playSound(_sound, {.fadeIn = 0.8});
    const auto late = controller().playSound(_sound, {.delay = 1});
    advance(400);
    controller().pauseAllSounds();
    EXPECT_FALSE(controller().playSound(_sound));
    advance(5000);
    EXPECT_THAT(heard(), ElementsAre());

    controller().resumeAllSounds();
    controller().resumeAllSounds();
    advance(200);
    // The fade and the position take up again at 400 ms, so 200 ms later they are at 600 of 800,
    // or 0.75. The delayed sound has no delay left after the pause and starts with the resume,
    // hence 200.
    EXPECT_THAT(heard(), ElementsAre(about(0.75), about(1)));
    EXPECT_NEAR(sound->position(), 600, 1);
    EXPECT_NEAR(late->position(), 200, 1);
}

TEST_F(SoundController, MutingSilencesPresentAndLaterSoundsWithoutLosingTheirVolumes) {
    controller().soundGroup().setVolume(0.5);
    const auto early = controller().playSound(_sound, {.volume = 0.4});
    controller().muteAllSounds();
    controller().playSound(_sound);
    early->setVolume(0.9);
    EXPECT_THAT(heard(), ElementsAre(0, 0));
    controller().unmuteAllSound();
    // The 0.9 set during the mute is not heard afterwards: 0.4 and 1 are each multiplied by the
    // group's 0.5.
    EXPECT_THAT(heard(), ElementsAre(about(0.2), about(0.5)));
}

TEST_F(SoundController, FullGroupsAndAFullMixerRefuseSoundsWithoutKeepingThem) {
    controller().addSoundGroup("crowd", 2);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(controller().playSound(_sound, {.group = "crowd"}) != nullptr, i < 3);
    for (int i = 0; i < 100; ++i)
        controller().playSound(_sound);
    // The crowd keeps three sounds, whose channels are missing from what the mixer has left. The
    // refused calls add nothing to the list.
    EXPECT_EQ(controller().soundGroup().sounds().size(), Mixer::kChannelCount - 3);
}

TEST_F(SoundController, ClassesArePickedByChanceAndStoppedByName) {
    const ZqSoundClass bell{"Bell", &oneSecond}, horn{"Horn", &oneSecond};
    // Of two classes, a draw below 0.5 picks the first, and 0.5 itself the second.
    random.script({0.49, 0.5});
    EXPECT_EQ(controller().playSoundRandomClass({bell, horn}, 0.3)->key(), "Bell");
    EXPECT_EQ(controller().playSoundRandomClass({bell, horn}, 0.6)->key(), "Horn");
    controller().stopSound(bell);
    EXPECT_THAT(heard(), ElementsAre(about(0.6)));
}

TEST_F(SoundController, AManualSoundWaitsToBePlayedAndOutlivesItsEnd) {
    const auto sound = controller().playSound(_sound, {.manualPlay = true, .manualDestroy = true});
    EXPECT_THAT(heard(), ElementsAre());
    sound->play();
    advance(1100);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_THAT(controller().soundGroup().sounds(), ElementsAre(sound));
    // Reaching its end did not remove the sound, so the test has to. A fade of 0 does so at once.
    sound->fadeOut(0, {}, false);
    EXPECT_THAT(controller().soundGroup().sounds(), ElementsAre());
}

TEST_F(SoundController, ACompletionCallbackGetsAsManyArgumentsAsItDeclares) {
    std::vector<int> calls;
    int warnings = 0;
    const auto one = [&calls](int value) { calls.push_back(value); };
    controller().playSound(_sound, {.onComplete = [&calls] { calls.push_back(-1); }});
    controller().playSound(_sound, {.onComplete = one});
    controller().playSound(_sound, {.onComplete = one, .onCompleteParams = ZqSoundCallback::Arguments{7, 8}});
    console().signalTrace.add(
        *this, [&](const std::string& line) { warnings += line.find("WARNING") != line.npos; });
    advance(1100);
    // With no argument to pass, the second sound's callback is not called. The third gets the 7
    // and the 8 is dropped.
    EXPECT_THAT(calls, ElementsAre(-1, 7));
    EXPECT_EQ(warnings, 2);
}

TEST_F(SoundController, AnAddressThatFailsIsReportedAndLeavesNothingBehind) {
    controller().playSound(nullptr, {.url = "ftp://nowhere/tune.mp3"});
    ASSERT_TRUE(advanceUntil([this] { return !errors.empty(); }));
    EXPECT_THAT(controller().soundGroup().sounds(), ElementsAre());
}

TEST(SoundSettings, VolumesAndTheMuteSurviveARelaunchAndADamagedRecord) {
    const TemporaryFolder folder;
    {
        TestRuntime first({.dataFolder = folder.path()});
        controller().musicGroup().setVolume(0);
        controller().soundGroup().setVolume(1.5);
        controller().muteAllSounds();
    }
    {
        TestRuntime second({.dataFolder = folder.path()});
        EXPECT_TRUE(controller().soundGroup().isMute());
        EXPECT_EQ(controller().musicGroup().getVolume(), 0);
        // The 1.5 comes back as 1, and the 0 above must not be mistaken for a volume that was
        // never stored.
        EXPECT_EQ(controller().soundGroup().getVolume(), 1);
        controller().unmuteAllSound();
    }
    {
        TestRuntime third({.dataFolder = folder.path()});
        EXPECT_FALSE(controller().soundGroup().isMute());
    }
    // The number among the groups, the text as volume and the list as mute are all of the wrong
    // type, so the volume falls back to 1.
    folder.write("zqsound_setting.json",
                 R"({"settings": {"groups": [3, {"key": "music", "volume": "x"}], "mute": []}})");
    TestRuntime fourth({.dataFolder = folder.path()});
    EXPECT_EQ(controller().musicGroup().volume(), 1);
}

} // namespace
} // namespace brenlow
