#include "bake/sound/Speech.h"

#include "bake/sound/Filter.h"

#include <array>
#include <bit>

namespace brenlow {

namespace {

/// How the mouth stands. Formants are a man's, in hertz; levels are relative to an open vowel.
struct Posture {
    double f1, f2, f3;
    double level;
    /// From 0, all voice, to 1, all breath.
    double breathiness = 0;
    /// 1 when the sound leaves by the nose or through closed lips, which muffles it.
    double muffling = 0;
};

constexpr std::array kTraits{&Posture::f1,    &Posture::f2,          &Posture::f3,
                             &Posture::level, &Posture::breathiness, &Posture::muffling};

// clang-format off
const std::map<std::string, Posture> kPhonemes{
    {"a",  {760, 1280, 2550, 1.0}},         // pasta
    {"e",  {560, 1840, 2550, 0.95}},        // bed
    {"i",  {310, 2250, 2950, 0.75}},        // see
    {"o",  {490,  860, 2500, 0.95}},        // go
    {"u",  {340,  800, 2300, 0.8}},         // too
    {"aw", {620,  960, 2550, 1.0}},         // saw
    {"uh", {620, 1220, 2500, 0.9}},         // cup
    {"y",  {270, 2200, 3000, 0.5}},
    {"w",  {300,  620, 2200, 0.45}},
    {"l",  {340, 1150, 2750, 0.5, 0, 0.4}},
    {"m",  {270, 1050, 2250, 0.5, 0, 1}},
    {"n",  {280, 1600, 2600, 0.5, 0, 0.9}},
    {"b",  {200,  850, 2200, 0.1, 0, 1}},
    {"d",  {220, 1700, 2650, 0.1, 0, 1}},
    {"h",  {620, 1450, 2500, 0.2, 1}},
    {"'",  {560, 1200, 2500, 0}},           // a catch in the throat, or a pause
};
// clang-format on

constexpr std::array kChatterConsonants{"b", "d", "l", "m", "n", "w", "y", "h", "d", "'"};
constexpr std::array kChatterVowels{"a", "e", "i", "o", "u", "uh", "a", "e"};

constexpr std::array kUpperFormants{3500.0, 4500.0, 5500.0, 6500.0};
constexpr std::array kBandwidths{110.0, 120.0, 170.0, 260.0, 340.0, 500.0, 700.0};
constexpr std::size_t kFramesPerStep = 44;
constexpr double kStepSeconds = kFramesPerStep / kRate;

struct Phone {
    Posture posture;
    double seconds;
};

/// Rounds off a track's corners, looking both ways so that nothing is delayed.
template <class Track, class Value>
void smooth(Track& track, Value value, double seconds) {
    const double share = 1 - std::exp(-kStepSeconds / seconds);
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 1; i < track.size(); ++i)
            value(track[i]) = std::lerp(value(track[i - 1]), value(track[i]), share);
        std::ranges::reverse(track);
    }
}

/// One posture a step, gliding from phone to phone: the tongue slowly, the breath and the lips quickly.
std::vector<Posture> articulate(const std::vector<Phone>& phones) {
    constexpr double kTongueSeconds = 0.02, kBreathSeconds = 0.007;
    std::vector<Posture> track;
    for (const Phone& phone : phones)
        track.insert(track.end(), toFrames(phone.seconds) / kFramesPerStep, phone.posture);
    for (const auto trait : kTraits) {
        const bool isFormant = trait == &Posture::f1 || trait == &Posture::f2 || trait == &Posture::f3;
        smooth(
            track, [trait](Posture& posture) -> double& { return posture.*trait; },
            isFormant ? kTongueSeconds : kBreathSeconds);
    }
    return track;
}

/// The vocal folds. No two of their cycles are quite alike, which is much of what sounds alive.
class Glottis {
public:
    explicit Glottis(Options& options) : _options(options), _roughness(options.number("rough", "0.006")) {}

    double next(double hertz, double breathiness) {
        constexpr double kOpenShare = 0.65, kClosingSpeed = 0.3, kBrilliance = 6, kShimmerPerJitter = 6;
        _phase += hertz * _jitter / kRate;
        if (_phase >= 1) {
            _phase -= 1;
            _jitter = 1 + _options.draw(-_roughness, _roughness);
            _shimmer = 1 + kShimmerPerJitter * _options.draw(-_roughness, _roughness);
        }
        const double opening = _phase / kOpenShare;
        const bool isOpen = opening < 1;
        const double previous = _pulse;
        _pulse = isOpen ? opening * (2 - 3 * opening) : _pulse * (1 - kClosingSpeed);
        const double air = _options.draw(-1, 1) * (isOpen ? 1 : std::lerp(0.4, 1.0, breathiness));
        return std::lerp((_pulse + kBrilliance * (_pulse - previous)) * _shimmer, air, breathiness);
    }

private:
    Options& _options;
    double _roughness;
    double _phase = 0, _pulse = 0, _jitter = 1, _shimmer = 1;
};

/// Turbulence, drawn apart from the recipe's own chances so that a voice's breath moves nothing else. Each
/// voice seeds its own from what it says, so that a crowd does not breathe as one.
class Turbulence {
public:
    explicit Turbulence(std::uint64_t seed) : _state(seed | 1) {}

    double next() {
        _state ^= _state << 13;
        _state ^= _state >> 7;
        _state ^= _state << 17;
        return static_cast<double>(_state >> 11) * 0x1p-52 - 1;
    }

private:
    std::uint64_t _state;
};

/// The throat and mouth: a chain of resonances. A smaller `size` is a woman's or a child's.
///
/// A chain of a few resonances falls away far faster above its last one than a throat does, which has many
/// more, so the upper formants also sound in parallel at levels of their own, as a recorded voice has them.
/// They carry the breath's turbulence too, which is where a voice's presence and air come from.
class Tract {
public:
    explicit Tract(double size) : _size(size) {}

    void shape(const Posture& posture) {
        constexpr double kOpenHertz = 8000, kMuffledHertz = 650;
        const std::array lower{posture.f1, posture.f2, posture.f3};
        for (std::size_t i = 0; i < _formants.size(); ++i) {
            const double hertz = i < lower.size() ? lower[i] : kUpperFormants[i - lower.size()];
            _formants[i].tune(hertz / _size, hertz / kBandwidths[i]);
            if (i >= kFirstParallel)
                _parallel[i - kFirstParallel].tune(hertz / _size, hertz / kBandwidths[i]);
        }
        _lips.tune(kOpenHertz * std::pow(kMuffledHertz / kOpenHertz, posture.muffling));
        _presence = std::lerp(1.0, kMuffledPresence, posture.muffling);
    }

    /// The voice from the folds, and the turbulence of the breath through them.
    double pass(double voice, double turbulence) {
        double sample = voice;
        for (Filter& formant : _formants)
            sample = formant.pass(sample).low;
        // The upper formants answer to the change in the flow, as the air outside the lips does.
        const double drive = voice - _previousVoice + turbulence;
        _previousVoice = voice;
        double upper = 0;
        for (std::size_t i = 0; i < _parallel.size(); ++i)
            upper += kParallelGains[i] * _parallel[i].pass(drive).band;
        return _lips.pass(sample).low + _presence * upper;
    }

private:
    static constexpr std::size_t kFirstParallel = 2;
    /// From the third formant up, relative to the chain's own level.
    static constexpr std::array kParallelGains{2.5, 2.0, 0.5, 0.3, 0.2};
    /// What closed lips or the nose leave of them.
    static constexpr double kMuffledPresence = 0.45;

    double _size;
    std::array<Filter, kBandwidths.size()> _formants;
    std::array<Filter, kBandwidths.size() - kFirstParallel> _parallel;
    Filter _lips;
    double _presence = 1;
    double _previousVoice = 0;
};

/// Gives each step the level that its phoneme asks for, whichever harmonics happen to hit a formant.
void setLevels(Audio& audio, const std::vector<Posture>& track) {
    constexpr double kAveragingSeconds = 0.012;
    std::vector<double> powers(track.size());
    for (std::size_t i = 0; i < audio.size(); ++i)
        powers[i / kFramesPerStep] += audio[i].left * audio[i].left;
    smooth(
        powers, [](double& power) -> double& { return power; }, kAveragingSeconds);

    double gain = 0;
    for (std::size_t i = 0; i < audio.size(); ++i) {
        const std::size_t step = i / kFramesPerStep;
        gain += (track[step].level / std::sqrt(powers[step]) - gain) / kFramesPerStep;
        audio[i] = audio[i] * gain;
    }
}

Audio speak(const std::vector<Phone>& phones, const Contour& pitch, Options& options) {
    constexpr double kOnsetSeconds = 0.015, kOffsetSeconds = 0.07;
    /// How strongly the breath hisses through the upper formants, for each share of breathiness.
    constexpr double kTurbulence = 0.5;
    const std::vector<Posture> track = articulate(phones);
    const double breath = options.number("breath", "0.08");
    const auto [vibratoHertz, vibratoSemitones] = options.pairs("vibrato", "6.5:0.3").front();
    Glottis glottis(options);
    Tract tract(options.positive("size", "1"));
    Turbulence turbulence(std::bit_cast<std::uint64_t>(pitch.at(0)) ^ (track.size() * 0x9e3779b97f4a7c15));

    Audio audio(track.size() * kFramesPerStep);
    for (std::size_t step = 0; step < track.size(); ++step) {
        const std::size_t first = step * kFramesPerStep;
        // The vibrato grows as the breath runs out.
        const double done = progress(first, audio);
        const double bend =
            done * vibratoSemitones * std::sin(kTurn * vibratoHertz * static_cast<double>(first) / kRate);
        const double hertz = pitch.at(done) * std::exp2(bend / 12);
        tract.shape(track[step]);
        const double breathiness = std::max(breath, track[step].breathiness);
        for (std::size_t i = first; i < first + kFramesPerStep; ++i) {
            const double voice = glottis.next(hertz, breathiness);
            const double sample = tract.pass(voice, kTurbulence * breathiness * turbulence.next());
            audio[i] = {sample, sample};
        }
    }
    setLevels(audio, track);
    fadeEnds(audio, kOnsetSeconds, kOffsetSeconds);
    return audio;
}

} // namespace

Audio synthesiseVoice(Options& options) {
    std::vector<Phone> phones;
    for (const std::string& item : split(options.text("say"), ' ')) {
        const auto halves = split(item, ':');
        if (halves.size() != 2 || !kPhonemes.contains(halves[0]))
            throw std::runtime_error('"' + item + "\" is not a phoneme with its milliseconds");
        phones.push_back({kPhonemes.at(halves[0]), options.parse(halves[1]) / 1000});
    }
    return speak(phones, options.contour("pitch"), options);
}

Audio synthesiseChatter(Options& options) {
    const int syllables = static_cast<int>(std::ceil(options.positive("syllables")));
    const double hertz = options.positive("pitch");
    const double lilt = options.number("lilt", "3");
    const auto pick = [&options](const auto& names, double shortest, double longest) {
        const auto index = static_cast<std::size_t>(options.draw(0, static_cast<double>(names.size())));
        return Phone{kPhonemes.at(names[index]), options.draw(shortest, longest)};
    };

    std::vector<Phone> phones;
    Contour pitch;
    for (int i = 0; i < syllables; ++i) {
        phones.push_back(pick(kChatterConsonants, 0.04, 0.09));
        phones.push_back(pick(kChatterVowels, 0.06, 0.17));
        // A sentence sinks as it goes, and its stressed syllables are both higher and louder.
        const double done = static_cast<double>(i) / syllables;
        const double stress = options.draw(0, 1);
        phones.back().posture.level *= std::lerp(0.45, 1.0, stress);
        pitch.points.push_back({done, hertz * std::exp2(lilt * (2 * stress - 0.5 - done) / 12)});
    }
    return speak(phones, pitch, options);
}

} // namespace brenlow
