/*
 * Checks the finished MP3 files of the game by decoding them whole and measuring the samples. Each
 * test goes through a list of names and gets its samples from listenTo, which applies the bounds
 * on loudness and peak that hold for all of them. Music and ambience must also join end to
 * beginning, while effects and voices must be short and fade out.
 */
#include "harness/Spectrum.h"
#include "harness/TestRuntime.h"
#include "sound/Listening.h"

#include <gtest/gtest.h>

namespace brenlow {
namespace {

class BakedSounds : public testing::Test, public TestRuntime {
protected:
    /// Decodes a file below assets/audio, and checks that it is neither silent nor clipped.
    static Samples listenTo(const std::string& name) {
        const auto file = runtime().applicationFolder() / "assets/audio" / (name + ".mp3");
        const auto sound = Sound::decode(readFile(file).value_or(""));
        // Stops the test, since there is nothing to measure. The bounds below merely record a
        // failure, and the remaining names are still heard.
        if (!sound)
            throw std::runtime_error("no sound in " + file.string());
        Samples samples(sound->frameCount() * kSamplesPerFrame);
        Mp3Stream(sound->bytes()).read(samples);
        EXPECT_GT(decibelsOf(samples), -36) << name;
        EXPECT_LT(peakOf(samples), 0.95) << name;
        return samples;
    }

    static double secondsOf(const Samples& samples) {
        return framesToMilliseconds(std::ssize(samples) / kSamplesPerFrame) / 1000;
    }

    /// The step from the end to the beginning is no greater than the steps around it.
    static void expectSeamless(std::span<const float> loop) {
        // 400 samples are 200 stereo frames, and a shorter loop must not be passed in. The limit
        // comes from the sound itself, so a loud tune may step further at its seam than a quiet
        // one. Equality is allowed, which lets a silent seam pass.
        constexpr std::size_t kAround = 400;
        const auto before = loop.last(kAround), after = loop.first(kAround);
        const Samples seam{before[kAround - 2], before[kAround - 1], after[0], after[1]};
        EXPECT_LE(greatestStep(seam), std::max(greatestStep(before), greatestStep(after)));
    }
};

TEST_F(BakedSounds, TunesLoopAtOneLoudnessAndFastVariantsKeepStep) {
    std::map<std::string, double> seconds;
    std::vector<double> levels;
    for (const std::string name : {"splashmenu_music", "store_music_loop", "ingame_music1", "ingame_music1b",
                                   "ingame_music2", "ingame_music2b"}) {
        SCOPED_TRACE(name);
        const Samples tune = listenTo("music/" + name);
        expectSeamless(tune);
        seconds[name] = secondsOf(tune);
        levels.push_back(decibelsOf(tune));
    }
    // The levels are averages over whole tunes, so this compares the tunes with one another and
    // not their loudest moments.
    EXPECT_LT(std::ranges::max(levels) - std::ranges::min(levels), 2);
    // Both lengths are worked out from frame counts in the same way, so exact equality of the
    // doubles means the same number of frames.
    EXPECT_EQ(seconds["ingame_music1"], seconds["ingame_music1b"]);
    EXPECT_EQ(seconds["ingame_music2"], seconds["ingame_music2b"]);
}

TEST_F(BakedSounds, EveryAmbienceIsALongSeamlessLoop) {
    for (const std::string name : {"traffic", "london", "people2", "square", "italy", "mumbai_birds", "nyc",
                                   "quiet", "riohills2", "shanghai", "beach02", "tokyo"}) {
        SCOPED_TRACE(name);
        const Samples ambience = listenTo("sfx/location/city_ambience_" + name);
        EXPECT_GE(secondsOf(ambience), 20);
        expectSeamless(ambience);
        // A phone's speaker plays little below 100 Hz, so a place that lives there sounds empty on it.
        EXPECT_LT(Spectrum(ambience).shareBetween(0, 100), 0.25);
    }
}

TEST_F(BakedSounds, EveryEffectAndVoiceIsBriefAndEndsInSilence) {
    std::vector<std::string> names;
    for (const std::string effect :
         {"menu_button_press", "vendor_clap", "shutter_open", "shutter_close", "btn_stock_press",
          "btn_stock_press_decrease", "priceup", "pricedown", "buy", "page_change", "page_change_alt",
          "rent_yes", "rent_no", "click", "cash_coins", "newtub_alt", "end_of_day_upgradedregister"})
        names.push_back("sfx/ui/" + effect);
    // Three moods by six speakers add 18 voices to the 17 effects.
    for (const char* mood : {"goodsale", "badsale", "lostcustomer"})
        for (const char* speaker : {"female01", "female02", "female03", "man01", "man02", "man03"})
            names.push_back(std::string("sfx/vo/") + mood + '_' + speaker);

    for (const std::string& name : names) {
        const Samples effect = listenTo(name);
        EXPECT_LT(secondsOf(effect), 2.5) << name;
        // The last ten frames must be all but silent, or the sound would break off with a click.
        EXPECT_LT(peakOf(std::span(effect).last(20)), 0.005) << name;
    }
}

} // namespace
} // namespace brenlow
