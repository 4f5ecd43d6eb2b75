#pragma once

#include "bake/RigSkeleton.h"

namespace brenlow {

/// A pose for every frame of one animation, filled in a track at a time. Frames count from 1, as they do in
/// picture names. Faults are reported with std::invalid_argument.
class RigMotion {
public:
    using Channel = double BonePose::*;

    explicit RigMotion(int frameCount);

    const std::vector<Pose>& poses() const { return _poses; }

    /// One value a frame, repeated until the motion is full.
    void repeat(const std::string& bone, Channel channel, const std::vector<double>& values);
    /// One value a key frame, eased between the keys and held before the first and after the last.
    void ease(const std::string& bone, Channel channel, const std::vector<double>& keys,
              const std::vector<double>& values);
    /// `bone` does what `leader` does, `delay` frames later, round the loop.
    void follow(const std::string& bone, const std::string& leader, int delay);
    /// Turns the loop so that its first pose falls on `frame`.
    void startAt(int frame);

private:
    std::size_t wrapped(int index) const;

    std::vector<Pose> _poses;
};

} // namespace brenlow
