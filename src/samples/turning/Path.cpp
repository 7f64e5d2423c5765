/*
 * Builds a path from nodes with two handles each and samples it into points. Edits and lookups
 * check their index first, and closing joins the last node to the first.
 */
#include "samples/turning/Path.h"

#include "engine/core/Error.h"

namespace Woodturning {
namespace {

Vec3 PointBetween(const PointNode& from, const PointNode& to, float t) {
    const Vec3 p0 = from.position, p3 = to.position;
    const Vec3 p1 = from.fixedControlA ? p0 : p0 + from.controlA;
    const Vec3 p2 = to.fixedControlB ? p3 : p3 + to.controlB;
    const float u = 1 - t;
    return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
}

}  // namespace

PointNode::PointNode(Vec3 at, float lengthA, float lengthB, float degrees) : position(at) {
    // At 90 degrees and lengths of 1, controlA is (0, 1, 0) and controlB (0, -1, 0).
    const Vec3 way{CosDeg(degrees), SinDeg(degrees), 0};
    controlA = way * lengthA;
    controlB = way * -lengthB;
}

Path::Path(float length) : controlPoints_{{{-length / 2, 0, 0}, 1, 1, 90}, {{length / 2, 0, 0}, 1, 1, 90}} {}

void Path::Insert(const PointNode& node, int index) {
    // An index of -1 puts the node first; 0 puts it second.
    const int place = index == -1 ? 0 : Checked(index) + 1;
    controlPoints_.insert(controlPoints_.begin() + place, node);
}

void Path::Remove(int index) {
    controlPoints_.erase(controlPoints_.begin() + Checked(index));
    // Removing a node from a closed path of three opens it.
    SetClosed(closed_);
}

std::vector<Vec3> Path::GetPoints(int segment) const {
    std::vector<Vec3> points;
    for (int i = 0; i < Count(); ++i) {
        const PointNode& from = controlPoints_[i];
        points.push_back(from.position);
        if (i == Count() - 1 && !closed_) break;
        // The node itself is point 0 of its curve. With 10 segments an open path of two nodes
        // gives 11 points, and a closed one of three gives 30.
        for (int j = 1; j < segment; ++j) {
            points.push_back(PointBetween(from, controlPoints_[(i + 1) % Count()], static_cast<float>(j) / segment));
        }
    }
    return points;
}

int Path::Checked(int index) const {
    if (index < 0 || index >= Count()) Fail("no node {} in a path of {}", index, Count());
    return index;
}

}  // namespace Woodturning
