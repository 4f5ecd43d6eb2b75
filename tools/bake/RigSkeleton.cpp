/*
 * Turns the pose of one frame into a matrix for each bone, in the coordinates of the drawing.
 * `place` works on its own copy of the pose: it first rewrites the moves of reaching bones as
 * turns of the bones above, then `chain` multiplies the matrices down from the root. `add` accepts
 * a parent only once it exists, so `_bones` has parents before children, as `chain` requires. A
 * reaching limb is solved with the bends of limbs added before it.
 */
#include "bake/RigSkeleton.h"

#include "platform/core/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace brenlow {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

double lengthOf(Point line) {
    return std::hypot(line.x, line.y);
}

double headingOf(Point line) {
    return std::atan2(line.y, line.x) / kDegree;
}

Point lineAt(double heading, double length) {
    return Point{std::cos(heading * kDegree), std::sin(heading * kDegree)} * length;
}

Matrix moveAbout(Point joint, const BonePose& pose) {
    // Shifts the joint to the origin, turns and scales there, then puts it back with the pose's
    // offset.
    const Point axis = lineAt(pose.turn, pose.size);
    return Matrix{axis.x, axis.y, -axis.y, axis.x, joint.x + pose.x, joint.y + pose.y} *
           Matrix{.tx = -joint.x, .ty = -joint.y};
}

} // namespace

void RigSkeleton::add(Bone bone) {
    if (has(bone.name))
        throw std::invalid_argument(concat("there is a bone \"", bone.name, "\" already"));
    const bool hasGrandparent = !bone.parent.empty() && !find(bone.parent).parent.empty();
    if (bone.isReaching && !hasGrandparent)
        throw std::invalid_argument("a reaching bone needs two bones above it");
    _bones.push_back(std::move(bone));
}

bool RigSkeleton::has(const std::string& name) const {
    return std::ranges::find(_bones, name, &Bone::name) != _bones.end();
}

const Bone& RigSkeleton::find(const std::string& name) const {
    const auto found = std::ranges::find(_bones, name, &Bone::name);
    if (found == _bones.end())
        throw std::invalid_argument(concat("there is no bone \"", name, "\""));
    return *found;
}

std::map<std::string, Matrix> RigSkeleton::place(Pose pose) const {
    for (const Bone& bone : _bones)
        if (bone.isReaching)
            bendTowards(bone, pose);
    return chain(pose);
}

std::map<std::string, Matrix> RigSkeleton::chain(Pose& pose) const {
    std::map<std::string, Matrix> placed;
    for (const Bone& bone : _bones) {
        const Matrix parent = bone.parent.empty() ? Matrix{} : placed.at(bone.parent);
        BonePose own = pose[bone.name];
        // The parent's x axis shows the inherited turn. With a parent at 30 degrees and an own
        // turn of 10, -20 is applied and 10 remains.
        if (bone.isUpright)
            own.turn -= headingOf({parent.a, parent.b});
        placed[bone.name] = parent * moveAbout(bone.joint, own);
    }
    return placed;
}

/// Exchanges the end's move for turns of the two bones above it. Out of reach, the limb is held straight.
void RigSkeleton::bendTowards(const Bone& end, Pose& pose) const {
    const Bone& lower = find(end.parent);
    const Bone& upper = find(lower.parent);
    const Point upperLine = lower.joint - upper.joint;
    const Point lowerLine = end.joint - lower.joint;

    BonePose& move = pose[end.name];
    // The move is zeroed as it is read; otherwise `chain` would apply it on top of the bend.
    const Point goal = end.joint + Point{std::exchange(move.x, 0), std::exchange(move.y, 0)};
    pose[upper.name] = pose[lower.name] = {};
    // With both bones at rest, the inverse brings the goal into the coordinates in which the limb
    // is drawn.
    const Point span = chain(pose).at(upper.name).inverted().apply(goal) - upper.joint;

    // The law of cosines; the limb folds to the side to which it is drawn folded.
    const double a = lengthOf(upperLine);
    const double b = lengthOf(lowerLine);
    const double c = lengthOf(span);
    // Lengths 3 and 4 with a goal at distance 5 give acos(0.6), about 53 degrees. At 8 the ratio
    // is 1.1875, which the clamp makes 1, so the opening is 0.
    const double opening = std::acos(std::clamp((a * a + c * c - b * b) / (2 * a * c), -1.0, 1.0)) / kDegree;
    const double side = upperLine.x * lowerLine.y - upperLine.y * lowerLine.x > 0 ? -1 : 1;
    const double upperHeading = headingOf(span) + side * opening;

    pose[upper.name].turn = upperHeading - headingOf(upperLine);
    // The lower bone inherits the upper one's turn, so that is taken off.
    pose[lower.name].turn =
        headingOf(span - lineAt(upperHeading, a)) - headingOf(lowerLine) - pose[upper.name].turn;
}

} // namespace brenlow
