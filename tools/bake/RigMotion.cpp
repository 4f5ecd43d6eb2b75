/*
 * Fills poses track by track and shifts them in time. Index 0 holds frame 1, and `wrapped` brings
 * indices past either end back into the loop. `follow` and `startAt` work on the poses as they are
 * at the call, so tracks set later are neither copied nor turned.
 */
#include "bake/RigMotion.h"

#include "platform/core/Text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brenlow {

namespace {

double easedValue(double frame, const std::vector<double>& keys, const std::vector<double>& values) {
    const std::size_t next = std::ranges::upper_bound(keys, frame) - keys.begin();
    if (next == 0)
        return values.front();
    if (next == keys.size())
        return values.back();
    // The search gives keys[next - 1] <= frame < keys[next], so the divisor is above zero even
    // among equal keys. With keys 1 and 5, values 0 and 10 and frame 2, share 0.25 eases to
    // 0.15625 and the value is 1.5625.
    const double share = (frame - keys[next - 1]) / (keys[next] - keys[next - 1]);
    return std::lerp(values[next - 1], values[next], share * share * (3 - 2 * share));
}

} // namespace

RigMotion::RigMotion(int frameCount) {
    if (frameCount < 1)
        throw std::invalid_argument("a motion needs a frame");
    _poses.resize(frameCount);
}

void RigMotion::repeat(const std::string& bone, Channel channel, const std::vector<double>& values) {
    // The empty check comes first because it guards the remainder. Four values fill 12 frames
    // three times; five do not.
    if (values.empty() || _poses.size() % values.size() != 0)
        throw std::invalid_argument(concat(values.size(), " values do not fill ", _poses.size(), " frames"));
    for (std::size_t i = 0; i < _poses.size(); ++i)
        _poses[i][bone].*channel = values[i % values.size()];
}

void RigMotion::ease(const std::string& bone, Channel channel, const std::vector<double>& keys,
                     const std::vector<double>& values) {
    if (values.empty() || values.size() != keys.size())
        throw std::invalid_argument(concat(values.size(), " values for ", keys.size(), " key frames"));
    if (!std::ranges::is_sorted(keys))
        throw std::invalid_argument("the key frames are out of order");
    double frame = 1;
    for (Pose& pose : _poses)
        pose[bone].*channel = easedValue(frame++, keys, values);
}

void RigMotion::follow(const std::string& bone, const std::string& leader, int delay) {
    for (int i = 0; i < std::ssize(_poses); ++i)
        _poses[wrapped(i + delay)][bone] = _poses[i][leader];
}

void RigMotion::startAt(int frame) {
    // With 8 frames and `frame` 3, wrapped(-2) is 6, so the old first pose lands at index 2.
    std::rotate(_poses.begin(), _poses.begin() + static_cast<std::ptrdiff_t>(wrapped(1 - frame)),
                _poses.end());
}

std::size_t RigMotion::wrapped(int index) const {
    const auto count = std::ssize(_poses);
    // C++ remainders keep the sign: with 8 frames, -1 gives (-1 + 8) % 8 = 7.
    return (index % count + count) % count;
}

} // namespace brenlow
