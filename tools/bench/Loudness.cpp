// How loud the game plays: the title, the menus and a trading day, as the mixer hands them to the device,
// measured to ITU-R BS.1770 (integrated loudness and true peak), the whole mix and each kind of sound alone.

#include "harness/GameDriver.h"
#include "platform/audio/Mixer.h"
#include "zq/loading/ZqAssetManager.h"

#include <benchmark/benchmark.h>
#include <ebur128.h>

#include <cmath>

namespace brenlow {
namespace {

enum class Stretch { title, menus, day };

/// The folders below assets/audio, which sort the sounds into the kinds that the mix balances.
const std::map<std::string, std::string> kKinds{
    {"tunes", "music"}, {"effects", "sfx/ui"}, {"voices", "sfx/vo"}, {"ambience", "sfx/location"}};

constexpr double kMenuSeconds = 60;

struct Figures {
    double lufs = 0;
    double truePeak = 0;
    double seconds = 0;
};

/// Integrated loudness in LUFS and true peak in dBTP of what it is given, in stereo at the mixer's rate.
class Meter {
public:
    Meter()
        : _state(ebur128_init(kSamplesPerFrame, kAudioFrameRate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK)) {
        if (!_state)
            throw std::runtime_error("The loudness meter could not start.");
    }
    Meter(const Meter&) = delete;
    Meter& operator=(const Meter&) = delete;
    ~Meter() { ebur128_destroy(&_state); }

    void add(std::span<const float> samples) {
        ebur128_add_frames_float(_state, samples.data(), samples.size() / kSamplesPerFrame);
        _frames += static_cast<std::int64_t>(samples.size() / kSamplesPerFrame);
    }

    Figures figures() const {
        Figures figures{.seconds = framesToMilliseconds(_frames) / 1000};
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
};

/// Plays the game as a device would, pulling from the mixer as the clock goes, and meters one stretch at a
/// time. With a kind it hears only the sounds of that kind; the rest play on unheard.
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

private:
    static std::int64_t framesNow() { return std::llround(runtime().clock().now() * kAudioFrameRate / 1000); }

    void pull() {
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

    /// Places load their ambience as a day begins, so the kinds are looked up afresh for a sound not seen.
    bool isHeard(const Sound& sound) {
        if (!_kinds.contains(&sound))
            for (const auto& [kind, folder] : kKinds)
                for (const auto& file :
                     std::filesystem::directory_iterator(buildFolder() / "assets/audio" / folder))
                    if (const auto known = ZqAssetManager::inst().getSound(file.path().stem().string()))
                        _kinds[known.get()] = kind;
        const auto found = _kinds.find(&sound);
        return found != _kinds.end() && found->second == *_kind;
    }

    std::optional<std::string> _kind;
    std::map<const Sound*, std::string> _kinds;
    std::optional<Meter> _meter;
    std::int64_t _pulled = 0;
};

/// One drive from the launch through a tune's length of the title, a minute of the menus with every panel
/// opened and the stock bought, and the first trading day at its own pace to its accounts.
std::map<Stretch, Figures> drive(const std::optional<std::string>& kind) {
    GameDriver game({.screen = {}});
    Listener listener(kind);
    std::map<Stretch, Figures> figures;
    figures[Stretch::title] = listener.measure([&game] {
        game.reachTitle();
        game.advance(ZqAssetManager::inst().getSound("splashmenu_music")->length());
    });
    figures[Stretch::menus] = listener.measure([&game] {
        const double start = game.clock.now();
        game.reachMenus();
        for (const char* label : {G::LBL_PRODUCT, G::LBL_STAFF, G::LBL_PROMOTION, G::LBL_UPGRADES,
                                  G::LBL_PLACE, G::LBL_REPORTS, G::LBL_NEWS})
            game.open(label);
        game.restock();
        game.settle();
        game.advance(std::max(0.0, start + kMenuSeconds * 1000 - game.clock.now()));
    });
    figures[Stretch::day] = listener.measure([&game] {
        game.startDay();
        game.finishDay(false);
    });
    return figures;
}

/// By kind, the empty name for the whole mix.
const std::map<std::string, std::map<Stretch, Figures>>& measured() {
    static const auto all = [] {
        std::map<std::string, std::map<Stretch, Figures>> figures{{"", drive(std::nullopt)}};
        for (const auto& [kind, folder] : kKinds)
            figures[kind] = drive(kind);
        return figures;
    }();
    return all;
}

void PlayedLoudness(benchmark::State& state, Stretch stretch) {
    while (state.KeepRunning()) {
        const auto& figures = measured();
        const Figures& mix = figures.at("").at(stretch);
        state.counters["LUFS"] = mix.lufs;
        state.counters["dBTP"] = mix.truePeak;
        state.counters["seconds"] = mix.seconds;
        // Kinds that do not sound in a stretch measure minus infinity, and are left out.
        for (const auto& [kind, folder] : kKinds)
            if (const double lufs = figures.at(kind).at(stretch).lufs; std::isfinite(lufs)) {
                state.counters[kind + "_LUFS"] = lufs;
                state.counters[kind + "_dBTP"] = figures.at(kind).at(stretch).truePeak;
            }
    }
}
BENCHMARK_CAPTURE(PlayedLoudness, title, Stretch::title)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(PlayedLoudness, menus, Stretch::menus)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(PlayedLoudness, day, Stretch::day)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace brenlow
