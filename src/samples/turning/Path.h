#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace Woodturning {

using namespace Tarvo;

/// A point of a bezier path. Its handles are offsets from it.
struct PointNode {
    /// The handles lie on one line in x and y: `controlA` at the angle, `controlB` opposite.
    PointNode(Vec3 at, float lengthA, float lengthB, float degrees);

    Vec3 position;
    Vec3 controlA, controlB;                            ///< Toward the next node, and toward the one before.
    bool fixedControlA = false, fixedControlB = false;  ///< A fixed handle lies on the node.
};

/// Cubic bezier curves from node to node. An index outside it is an Error.
class Path {
public:
    /// Two nodes on the x axis, this far apart.
    explicit Path(float length = 1);

    void Add(const PointNode& node) { controlPoints_.push_back(node); }
    /// Puts the node after the one at `index`.
    void Insert(const PointNode& node, int index);
    void Remove(int index);
    PointNode& operator[](int index) { return controlPoints_[Checked(index)]; }
    const PointNode& operator[](int index) const { return controlPoints_[Checked(index)]; }
    int Count() const { return Tarvo::Count(controlPoints_); }

    bool Closed() const { return closed_; }
    /// A path of fewer than three nodes stays open.
    void SetClosed(bool closed) { closed_ = closed && Count() >= 3; }

    /// `segment` points for each curve, and the last node too if the path is open.
    std::vector<Vec3> GetPoints(int segment) const;

private:
    int Checked(int index) const;

    std::vector<PointNode> controlPoints_;
    bool closed_ = false;
};

/// Keeps a path in a scene.
struct PathProvider final : Component {
    Path path;
    int segment = 10;
};

}  // namespace Woodturning
