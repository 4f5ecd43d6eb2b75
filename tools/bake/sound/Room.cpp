/*
 * Adds reverberation by running a mono sum of the sound through a network of delays and mixing the
 * result back in. Each frame loses its bass, is smeared by a chain of diffusers, and enters eight
 * delay lines that feed one another. The echoes alone come out, so their loudness can be set
 * against the dry sound at the end.
 */
#include "bake/sound/Room.h"

#include "bake/sound/Filter.h"

#include <array>

namespace brenlow {

namespace {

/// In frames, and all prime, so that no two echoes keep falling together.
constexpr std::array<std::size_t, 8> kWallDelays{1031, 1327, 1523, 1871, 2053, 2393, 2699, 3061};
constexpr std::array<std::size_t, 4> kDiffuserDelays{142, 107, 379, 277};
constexpr double kDiffusion = 0.65;
/// The share of the treble that each bounce keeps.
constexpr double kBrightness = 0.7;
constexpr double kLowestHertz = 200;

// A ring of samples: the slot about to be overwritten holds the one pushed `frames` pushes ago. So
// oldest() must be read before push() in each frame. It starts out silent.
class Delay {
public:
    explicit Delay(std::size_t frames) : _samples(frames) {}

    double oldest() const { return _samples[_next]; }
    void push(double sample) {
        _samples[_next] = sample;
        if (++_next == _samples.size())
            _next = 0;
    }

private:
    std::vector<double> _samples;
    std::size_t _next = 0;
};

/// A feedback delay network: every wall's echo is scattered over all the walls.
class Room {
public:
    // Each wall loses 60 dB in `seconds`, however long its delay: one lasting a hundredth of that
    // time loses 0.6 dB a pass.
    explicit Room(double seconds) : _diffusers(kDiffuserDelays.begin(), kDiffuserDelays.end()) {
        for (const std::size_t frames : kWallDelays)
            _walls.push_back(
                {Delay(frames), fromDecibels(-60 * static_cast<double>(frames) / kRate / seconds)});
    }

    Frame answer(Frame frame) {
        const double input = diffuse(_lowCut.pass(frame.left + frame.right).high);
        double sum = 0;
        for (Wall& wall : _walls) {
            wall.echo += kBrightness * (wall.delay.oldest() * wall.gain - wall.echo);
            sum += wall.echo;
        }
        std::array<double, 2> sides{};
        for (std::size_t i = 0; i < _walls.size(); ++i) {
            // Reflects the echoes without changing their energy, which leaves the decay to the
            // gains and the damping. A lone echo of 1 returns as 0.75 to its own wall and -0.25 to
            // the seven others, and the squares still sum to 1. The sum must be complete first,
            // hence two loops.
            _walls[i].delay.push(input + _walls[i].echo - sum * 2 / kWallDelays.size());
            sides[i % 2] += i % 4 < 2 ? _walls[i].echo : -_walls[i].echo;
        }
        return {sides[0], sides[1]};
    }

private:
    struct Wall {
        Delay delay;
        double gain;
        double echo = 0;
    };

    double diffuse(double sample) {
        for (Delay& diffuser : _diffusers) {
            // An all-pass step: it spreads a click out in time but leaves the balance of
            // frequencies alone. A click of 1 comes out as -0.65 at once, then 0.5775 one delay
            // later.
            const double stored = sample + kDiffusion * diffuser.oldest();
            sample = diffuser.oldest() - kDiffusion * stored;
            diffuser.push(stored);
        }
        return sample;
    }

    Filter _lowCut{kLowestHertz};
    std::vector<Delay> _diffusers;
    std::vector<Wall> _walls;
};

double energy(const Audio& audio) {
    double sum = 0;
    for (const Frame frame : audio)
        sum += frame.left * frame.left + frame.right * frame.right;
    return sum;
}

} // namespace

void addRoom(Audio& audio, double seconds, double wetDecibels) {
    audio.resize(audio.size() + toFrames(seconds));
    Room room(seconds);
    Audio wet = audio;
    for (Frame& frame : wet)
        frame = room.answer(frame);
    amplify(wet, fromDecibels(wetDecibels) * std::sqrt(energy(audio) / energy(wet)));
    addTo(audio, wet);
}

} // namespace brenlow
