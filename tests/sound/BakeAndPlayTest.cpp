/*
 * Bakes short recipes into audio and checks it either directly or by playing it through the mixer.
 * No sound card sets the pace: a test calls pull for the next frames, so positions can be checked
 * to the frame. Clicks are found by measuring the greatest step between neighbouring samples. The
 * mixer tests attach the device before they play anything.
 */
#include "bake/sound/Mp3Encoder.h"
#include "harness/Spectrum.h"
#include "harness/TestRuntime.h"
#include "sound/Listening.h"

#include <gmock/gmock.h>

namespace brenlow {
namespace {

class BakeAndPlay : public testing::Test, public TestRuntime {
protected:
    Master mixDown(std::string_view recipe) {
        return produce(Recipe::read(_folder.write("test.sound", recipe)), {}, _workshop);
    }

    /// Half a second of a low hum that is far from zero at its seam, so any gap or jump stands out.
    std::shared_ptr<const Sound> hum() {
        // The tone's period is 0.01 s, and the odd 0.0025 in its start is a quarter of that. The
        // seam at 0.5 s thus falls 24.75 periods into the tone, at an extreme of the wave.
        const Master master =
            mixDown("master loop=0.5 level=-12\ntone pitch=100 length=0.6 fade=0.1 at=0.2525");
        return Sound::decode(encodeMp3(master, _workshop));
    }

    static constexpr float kStepOfHum = 0.008F;
    static constexpr int kHumFrames = kAudioFrameRate / 2;
    TemporaryFolder _folder;
    Workshop _workshop{_folder.path() / "work"};
};

TEST_F(BakeAndPlay, ALoopPlaysWithoutGapOrClickAndThenCompletes) {
    Mixer::inst().attachDevice();
    const auto sound = hum();
    // MP3 codes sound in blocks of fixed size, so an exact length shows that no padding is left to
    // open a gap in the loop.
    ASSERT_EQ(sound->frameCount(), kHumFrames);
    const auto channel = Mixer::inst().play(sound, {.loops = 2});
    std::string heard;
    channel->signalLoop.add(*this, [&] { heard += "loop "; });
    channel->signalComplete.add(*this, [&] { heard += "end"; });

    // Two loops mean three passes, which end exactly with this pull.
    const Samples samples = pull(3 * kHumFrames);
    EXPECT_GT(std::abs(samples[0]), 0.1);
    EXPECT_LT(greatestStep(samples), kStepOfHum);
    EXPECT_EQ(peakOf(pull(100)), 0);
    EXPECT_EQ(heard, "") << "signals belong to the main thread";
    // The signals raised while mixing are delivered here, in the order in which they arose.
    advanceFrames();
    EXPECT_EQ(heard, "loop loop end");
}

TEST_F(BakeAndPlay, AStartTimeIsExactToTheFrame) {
    Mixer::inst().attachDevice();
    const auto sound = hum();
    Mixer::inst().play(sound);
    // Pulled to its end, so that the next play is heard alone.
    const Samples whole = pull(kHumFrames);
    Mixer::inst().play(sound, {.startTime = framesToMilliseconds(9001)});
    pull(1000);
    const Samples part = pull(1000);
    // Starting at frame 9001 and passing over 1000 more leads to frame 10,001 of the whole. A
    // start that is off by a frame would shift the wave.
    EXPECT_THAT(part, testing::Pointwise(testing::FloatNear(1e-4F),
                                         std::span(whole).subspan(10'001 * kSamplesPerFrame, part.size())));
}

TEST_F(BakeAndPlay, StartsVolumeChangesAndStopsDoNotClick) {
    Mixer& mixer = Mixer::inst();
    mixer.attachDevice();
    Samples all = pull(10);
    // Keeps everything it pulls in all, ramps included, for the final search for clicks. It
    // returns just what follows the ramp, where the new volume has been reached.
    const auto settle = [&all] {
        const Samples samples = pull(1300);
        all.insert(all.end(), samples.begin(), samples.end());
        return Samples(samples.begin() + GainRamp::kFrames * kSamplesPerFrame, samples.end());
    };
    // 100 ms is ten whole periods, so the sound starts at the same extreme as at its seam and
    // would jump if it were not ramped up.
    const auto channel = mixer.play(hum(), {.startTime = 100});
    const float full = peakOf(settle());
    channel->setVolumeAndPan(0.25, 0);
    EXPECT_NEAR(peakOf(settle()), full / 4, 0.005);
    channel->setVolumeAndPan(1, -1);
    const Samples left = settle();
    EXPECT_TRUE(left[0] != 0 && left[1] == 0);
    mixer.setVolume(0);
    EXPECT_EQ(peakOf(settle()), 0);
    mixer.setVolume(1);
    EXPECT_NEAR(peakOf(settle()), full, 0.005);
    channel->stop();
    EXPECT_EQ(peakOf(settle()), 0);
    EXPECT_LT(greatestStep(all), kStepOfHum);
}

TEST_F(BakeAndPlay, APileOfSoundsIsHeldBelowClippingAndLetGoAfterwards) {
    Mixer& mixer = Mixer::inst();
    mixer.attachDevice();
    const auto sound = hum();
    mixer.play(sound);
    const Samples alone = pull(kHumFrames);
    const float step = greatestStep(alone);

    for (int i = 0; i < 8; ++i)
        mixer.play(sound);
    const Samples pile = pull(kHumFrames);
    // Eight equal sounds in step add up to eight times the peak. This makes sure that the limiter
    // has to at least halve them.
    EXPECT_GT(8 * peakOf(alone), 2 * PeakLimiter::kCeiling);
    EXPECT_PRED_FORMAT2(testing::FloatLE, peakOf(pile), PeakLimiter::kCeiling);
    EXPECT_GT(peakOf(pile), 0.9 * PeakLimiter::kCeiling);
    // Giving way adds no click: no step beyond what the pile itself would make.
    EXPECT_LT(greatestStep(pile), 8 * step);

    pull(2 * kHumFrames);
    mixer.play(sound);
    // After the pause the limiter must be back at full gain: the sound has to match its first
    // playing almost to the last bit.
    EXPECT_THAT(pull(kHumFrames), testing::Pointwise(testing::FloatEq(), alone));
}

/// A hum across the seam of a loop, and a crack shortly before its end, loud enough to need holding down.
TEST_F(BakeAndPlay, ALimitHoldsPeaksDownAtTheSameLevelAndFollowsALoopRoundItsSeam) {
    // The crack comes 0.04 s before the seam, so that the recovery from it can run on into the
    // beginning of the loop.
    const std::string layers =
        "\ntone pitch=100 length=0.6 fade=0.1 at=0.2525\nnoise band=2000 decay=0.01 at=0.46 level=6";
    // Baked quietly enough to pass unheld, and then brought up by the 18 dB that makes it need holding.
    const Master free = mixDown("master loop=0.5 level=-30" + layers);
    const Master held = mixDown("master loop=0.5 level=-12 limit=-3" + layers);
    const double ceiling = fromDecibels(-3);
    EXPECT_GT(peak(free.audio) * fromDecibels(18), 2 * ceiling);
    EXPECT_LE(peak(held.audio), ceiling * (1 + 1e-6));

    Audio madeUp = held.audio;
    setLoudness(madeUp, -12);
    // Setting the loudness to -12 again hardly moves the peak, so the level was already right
    // after the limiting.
    EXPECT_NEAR(peak(madeUp) / peak(held.audio), 1, 0.02);

    Samples loop;
    for (const Frame frame : held.audio)
        loop.insert(loop.end(), {frame.left, frame.right});
    constexpr std::size_t kAround = 800;
    const auto before = std::span(loop).last(kAround), after = std::span(loop).first(kAround);
    // Four samples are the last and the first frame, left and right. The step between them is
    // measured against those of the 400 frames on either side.
    EXPECT_LT(greatestStep(Samples{before[kAround - 2], before[kAround - 1], after[0], after[1]}),
              std::max(greatestStep(before), greatestStep(after)));
}

/// A hum and a back vowel are the dullest things a voice says, yet a recorded one keeps its upper formants
/// and its breath: its 2 to 5 kHz within 30 dB of the whole, and its 5 to 10 kHz within 40.
TEST_F(BakeAndPlay, AVoiceKeepsItsPresenceAndAirEvenOnAHum) {
    for (const char* voice : {"size=0.97 breath=0.07 pitch=150,120", "size=0.84 breath=0.12 pitch=300,240"}) {
        SCOPED_TRACE(voice);
        Samples samples;
        for (const Frame frame :
             mixDown(std::string("master level=-13.5\nvoice say=\"m:300 u:300 o:300\" ") + voice).audio)
            samples.insert(samples.end(), {frame.left, frame.right});
        const Spectrum spectrum(samples);
        EXPECT_GT(spectrum.decibelsBetween(2000, 5000), -30);
        EXPECT_GT(spectrum.decibelsBetween(5000, 10000), -40);
    }
}

TEST_F(BakeAndPlay, ABrokenRecipeNamesItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"tnoe pitch=440", "test.sound:2: there is no source"},
        {"tone pitch=440 length=1 levle=3", "test.sound:2: tone has no use for levle"},
        {"tone pitch=44o length=1", "test.sound:2: \"44o\" is not a number"},
        {"include nowhere.kit", "test.sound:2: cannot read"},
        {"echo:\n    echo\necho", "test.sound:3: the group echo contains itself"},
        {"part notes=\"C [E\"", "test.sound:2: "},
        {"noise band=2000 decay=0.01", "test.sound:1: the mix peaks"},
    };
    for (const auto& broken : cases)
        EXPECT_THAT([&] { mixDown("master level=-10\n" + broken.first); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr(broken.second)));
}

} // namespace
} // namespace brenlow
