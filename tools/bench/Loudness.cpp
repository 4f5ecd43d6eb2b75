// How loud the game plays: the title, the menus and a trading day at each speed with each tune, as the mixer
// hands them to the device, measured to ITU-R BS.1770 (integrated loudness and true peak), the whole mix and
// each kind of sound alone. Then what each effect, voice and ambience brings to that mix: how far its loudest
// moment stands above the mix beneath it, how much of a voice lies in the bands that carry its consonants and
// breath, and how much of an ambience lies below what a small speaker plays.

#include "harness/GameDriver.h"
#include "harness/Spectrum.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Files.h"
#include "zq/audio/ZqSoundController.h"
#include "zq/loading/ZqAssetManager.h"

#include <benchmark/benchmark.h>
#include <ebur128.h>

#include <cmath>

namespace brenlow {
namespace {

/// The folders below assets/audio, which sort the sounds into the kinds that the mix balances.
const std::map<std::string, std::string> kKinds{
    {"tunes", "music"}, {"effects", "sfx/ui"}, {"voices", "sfx/vo"}, {"ambience", "sfx/location"}};
const std::vector<std::string> kDayTunes{"ingame_music1", "ingame_music2"};
/// The effects that sound during a trading day, over its mix rather than the menus'.
const std::set<std::string> kDayEffects{"cash_coins", "newtub_alt"};

constexpr double kMenuSeconds = 60;
/// How long a player's finger rests on the glass at each tap.
constexpr double kTapMilliseconds = 120;
/// Long enough to be heard as one event, short enough to catch a click.
constexpr double kMomentMilliseconds = 100;
constexpr std::int64_t kMomentFrames = kAudioFrameRate / 10;
/// How far a moment moves at each look, when a sound's loudest one is sought.
constexpr std::int64_t kMomentStep = kMomentFrames / 10;
constexpr int kDaysAtMost = 12;

std::string dayStretch(const std::string& tune, bool isFast) {
    return "day_" + tune + (isFast ? "_fast" : "");
}

std::vector<std::string> stretches() {
    std::vector<std::string> names{"title", "menus"};
    for (const std::string& tune : kDayTunes)
        for (const bool isFast : {false, true})
            names.push_back(dayStretch(tune, isFast));
    return names;
}

struct Figures {
    double lufs = 0;
    double truePeak = 0;
    double seconds = 0;
    /// The loudness of every whole 100 ms, in order.
    std::vector<double> moments;
};

double median(std::vector<double> values) {
    if (values.empty())
        return -HUGE_VAL;
    std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
    return values[values.size() / 2];
}

/// Integrated loudness in LUFS, true peak in dBTP and the loudness of each 100 ms of what it is given, in
/// stereo at the mixer's rate.
class Meter {
public:
    Meter()
        : _state(ebur128_init(kSamplesPerFrame, kAudioFrameRate,
                              EBUR128_MODE_I | EBUR128_MODE_M | EBUR128_MODE_TRUE_PEAK)) {
        if (!_state)
            throw std::runtime_error("The loudness meter could not start.");
    }
    Meter(const Meter&) = delete;
    Meter& operator=(const Meter&) = delete;
    ~Meter() { ebur128_destroy(&_state); }

    /// Whole frames. After every `momentFrames` of them, the loudness of the last 100 ms is noted.
    void add(std::span<const float> samples, std::int64_t momentFrames = kMomentFrames) {
        while (!samples.empty()) {
            const auto frames = std::min<std::int64_t>(momentFrames - _framesInMoment,
                                                       std::ssize(samples) / kSamplesPerFrame);
            ebur128_add_frames_float(_state, samples.data(), frames);
            samples = samples.subspan(frames * kSamplesPerFrame);
            _frames += frames;
            _framesInMoment += frames;
            if (_framesInMoment == momentFrames) {
                _framesInMoment = 0;
                double lufs = 0;
                ebur128_loudness_window(_state, static_cast<unsigned long>(kMomentMilliseconds), &lufs);
                _moments.push_back(lufs);
            }
        }
    }

    Figures figures() const {
        Figures figures{.seconds = framesToMilliseconds(_frames) / 1000, .moments = _moments};
        ebur128_loudness_global(_state, &figures.lufs);
        double highest = 0;
        for (unsigned side = 0; side < kSamplesPerFrame; ++side) {
            double peak = 0;
            ebur128_true_peak(_state, side, &peak);
            highest = std::max(highest, peak);
        }
        figures.truePeak = 20 * std::log10(highest);
        return figures;
    }

private:
    ebur128_state* _state;
    std::int64_t _frames = 0;
    std::int64_t _framesInMoment = 0;
    std::vector<double> _moments;
};

/// Every baked sound of a kind, by name.
std::map<std::string, std::filesystem::path> filesOf(const std::string& kind) {
    std::map<std::string, std::filesystem::path> files;
    const auto folder = buildFolder() / "assets/audio" / kKinds.at(kind);
    if (!std::filesystem::is_directory(folder))
        return files;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (file.path().extension() == ".mp3")
            files[file.path().stem().string()] = file.path();
    return files;
}

/// Plays the game as a device would, pulling from the mixer as the clock goes, and meters one stretch at a
/// time. With a kind it hears only the sounds of that kind; the rest play on unheard. It notes the volume at
/// which each sound is played.
class Listener : public Owner {
public:
    explicit Listener(std::optional<std::string> kind) : _kind(std::move(kind)) {
        Mixer::inst().attachDevice();
        _pulled = framesNow();
        runtime().signalServe.add(*this, [this] { pull(); });
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener() { Mixer::inst().detachDevice(); }

    Figures measure(const std::function<void()>& stretch) {
        pull();
        _meter.emplace();
        stretch();
        pull();
        const Figures figures = _meter->figures();
        _meter.reset();
        return figures;
    }

    /// The loudest volume that each sound was played at, by name.
    std::map<std::string, double> volumes() const {
        std::map<std::string, double> byName;
        for (const auto& [sound, volume] : _volumes)
            if (const auto found = _names.find(sound); found != _names.end())
                byName[found->second.name] = volume;
        return byName;
    }

private:
    struct Known {
        std::string kind;
        std::string name;
    };

    static std::int64_t framesNow() { return std::llround(runtime().clock().now() * kAudioFrameRate / 1000); }

    void pull() {
        for (const auto& channel : Mixer::inst().playing())
            if (channel->sound()) {
                double& loudest = _volumes[channel->sound().get()];
                loudest = std::max(loudest, channel->volume());
                look(*channel->sound());
            }
        const std::int64_t frames = framesNow() - _pulled;
        if (frames <= 0)
            return;
        _pulled += frames;
        std::vector<float> samples(frames * kSamplesPerFrame);
        Mixer::inst().mix(samples, _kind
                                       ? Mixer::Hearing([this](const Sound& sound) { return isHeard(sound); })
                                       : Mixer::Hearing());
        if (_meter)
            _meter->add(samples);
    }

    /// Places load their ambience as a day begins, so the sounds are looked up afresh for a sound not seen.
    void look(const Sound& sound) {
        if (_names.contains(&sound))
            return;
        for (const auto& [kind, folder] : kKinds)
            for (const auto& [name, file] : filesOf(kind))
                if (const auto known = ZqAssetManager::inst().getSound(name))
                    _names[known.get()] = {kind, name};
    }

    bool isHeard(const Sound& sound) {
        look(sound);
        const auto found = _names.find(&sound);
        return found != _names.end() && found->second.kind == *_kind;
    }

    std::optional<std::string> _kind;
    std::map<const Sound*, Known> _names;
    std::map<const Sound*, double> _volumes;
    std::optional<Meter> _meter;
    std::int64_t _pulled = 0;
};

std::string playingDayTune() {
    for (const std::string& tune : kDayTunes)
        for (const auto& channel : Mixer::inst().playing())
            if (channel->sound() == ZqAssetManager::inst().getSound(tune))
                return tune;
    throw std::runtime_error("No day tune plays.");
}

struct Drive {
    std::map<std::string, Figures> stretches;
    std::map<std::string, double> volumes;
};

/// One drive from the launch through a tune's length of the title, a minute of the menus with every panel
/// opened and the stock bought, and then days to their accounts, until each tune has played a day at its own
/// pace and one on fast forward.
Drive drive(const std::optional<std::string>& kind) {
    GameDriver game({.screen = {}});
    Listener listener(kind);
    Drive drive;
    drive.stretches["title"] = listener.measure([&game] {
        game.reachTitle();
        game.advance(ZqAssetManager::inst().getSound("splashmenu_music")->length());
    });
    drive.stretches["menus"] = listener.measure([&game] {
        const double start = game.clock.now();
        game.reachMenus();
        for (const char* label : {G::LBL_PRODUCT, G::LBL_STAFF, G::LBL_PROMOTION, G::LBL_UPGRADES,
                                  G::LBL_PLACE, G::LBL_REPORTS, G::LBL_NEWS})
            game.open(label);
        game.restock(kTapMilliseconds);
        game.settle();
        game.advance(std::max(0.0, start + kMenuSeconds * 1000 - game.clock.now()));
    });
    const auto wanted = stretches();
    for (int day = 0; day < kDaysAtMost && drive.stretches.size() < wanted.size(); ++day) {
        std::string name;
        const Figures figures = listener.measure([&] {
            game.startDay();
            const std::string tune = playingDayTune();
            const bool isFast = drive.stretches.contains(dayStretch(tune, false));
            name = dayStretch(tune, isFast);
            game.finishDay(isFast);
        });
        drive.stretches.try_emplace(name, figures);
        game.closeAccounts();
        game.restock(kTapMilliseconds);
    }
    if (drive.stretches.size() < wanted.size())
        throw std::runtime_error("Some tune did not come up in the days driven.");
    drive.volumes = listener.volumes();
    return drive;
}

/// By kind, the empty name for the whole mix.
const std::map<std::string, Drive>& measured() {
    static const auto all = [] {
        std::map<std::string, Drive> drives{{"", drive(std::nullopt)}};
        for (const auto& [kind, folder] : kKinds)
            drives[kind] = drive(kind);
        return drives;
    }();
    return all;
}

void PlayedLoudness(benchmark::State& state, const std::string& stretch) {
    while (state.KeepRunning()) {
        const auto& drives = measured();
        const Figures& mix = drives.at("").stretches.at(stretch);
        state.counters["LUFS"] = mix.lufs;
        state.counters["dBTP"] = mix.truePeak;
        state.counters["seconds"] = mix.seconds;
        // Kinds that do not sound in a stretch measure minus infinity, and are left out.
        for (const auto& [kind, folder] : kKinds)
            if (const Figures& alone = drives.at(kind).stretches.at(stretch); std::isfinite(alone.lufs)) {
                state.counters[kind + "_LUFS"] = alone.lufs;
                state.counters[kind + "_dBTP"] = alone.truePeak;
            }
    }
}

/// The bed that a sound plays over: the median 100 ms of the whole mix in the menus, or in the days at
/// their own pace.
double bedUnder(const std::string& kind, const std::string& name) {
    const auto& mix = measured().at("").stretches;
    if (kind != "voices" && !kDayEffects.contains(name))
        return median(mix.at("menus").moments);
    std::vector<double> moments;
    for (const std::string& tune : kDayTunes)
        std::ranges::copy(mix.at(dayStretch(tune, false)).moments, std::back_inserter(moments));
    return median(moments);
}

std::vector<float> decode(const std::filesystem::path& file) {
    const auto sound = Sound::decode(readFile(file).value_or(""));
    if (!sound)
        throw std::runtime_error("No sound in " + file.string());
    std::vector<float> samples(sound->frameCount() * kSamplesPerFrame);
    Mp3Stream(sound->bytes()).read(samples);
    return samples;
}

/// The loudness of the sound's loudest 100 ms, at that volume.
double loudestMoment(std::vector<float> samples, double volume) {
    for (float& sample : samples)
        sample *= static_cast<float>(volume);
    // Silence after it lets its last moments be looked at whole.
    samples.resize(samples.size() + kMomentFrames * kSamplesPerFrame);
    Meter meter;
    meter.add(samples, kMomentStep);
    return std::ranges::max(meter.figures().moments);
}

/// One row for one sound: its bands and, for what plays over the mix, its loudest moment above its bed.
void SoundFigures(benchmark::State& state, const std::string& kind, const std::string& name,
                  const std::filesystem::path& file) {
    constexpr double kSubBassHertz = 100;
    while (state.KeepRunning()) {
        const std::vector<float> samples = decode(file);
        const Spectrum spectrum(samples);
        state.counters["2-5kHz_dB"] = spectrum.decibelsBetween(2000, 5000);
        state.counters["5-10kHz_dB"] = spectrum.decibelsBetween(5000, 10000);
        state.counters["below100Hz_pct"] = 100 * spectrum.shareBetween(0, kSubBassHertz);
        if (kind == "ambience")
            continue;
        const auto& volumes = measured().at("").volumes;
        const double volume = volumes.contains(name) ? volumes.at(name) : 1;
        state.counters["volume"] = volume;
        state.counters["above_bed_LU"] = loudestMoment(samples, volume) - bedUnder(kind, name);
    }
}

const bool kRegistered = [] {
    for (const std::string& stretch : stretches())
        benchmark::RegisterBenchmark(("PlayedLoudness/" + stretch).c_str(), PlayedLoudness, stretch)
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    for (const std::string kind : {"effects", "voices", "ambience"})
        for (const auto& [name, file] : filesOf(kind))
            benchmark::RegisterBenchmark(("SoundFigures/" + kind + "/" + name).c_str(), SoundFigures, kind,
                                         name, file)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
    return true;
}();

} // namespace
} // namespace brenlow
