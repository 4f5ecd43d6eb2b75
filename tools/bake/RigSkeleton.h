#pragma once

#include "platform/core/Geometry.h"

#include <map>
#include <string>
#include <vector>

namespace brenlow {

/// How one bone differs from the drawing.
struct BonePose {
    /// Degrees, clockwise.
    double turn = 0;
    double x = 0;
    double y = 0;
    /// 0 hides whatever is drawn on the bone.
    double size = 1;
};

/// By bone name. A bone that is not named stays as it is drawn.
using Pose = std::map<std::string, BonePose>;

struct Bone {
    std::string name;
    /// Empty for a bone that hangs on nothing.
    std::string parent;
    /// Where it turns, in the drawing's coordinates.
    Point joint;
    /// It is turned against the ground instead of its parent: a foot, or a cone that must not spill.
    bool isUpright = false;
    /// It is moved against the ground, and the two bones above it bend to get it there.
    bool isReaching = false;
};

/// The bones of one figure. Faults are reported with std::invalid_argument.
class RigSkeleton {
public:
    /// Parents come before their children.
    void add(Bone bone);
    bool has(const std::string& name) const;

    /// For each bone, what takes its shapes from where they are drawn to where the pose has them.
    std::map<std::string, Matrix> place(Pose pose) const;

private:
    const Bone& find(const std::string& name) const;
    std::map<std::string, Matrix> chain(Pose& pose) const;
    void bendTowards(const Bone& end, Pose& pose) const;

    std::vector<Bone> _bones;
};

} // namespace brenlow
