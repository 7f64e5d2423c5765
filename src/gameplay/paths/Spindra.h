#pragma once

#include <optional>

#include "gameplay/paths/VertexPath.h"

namespace Tarvo {

/// Holds one path in its object's space. Until it is given one, that is a short straight line through the origin.
class Spindra final : public Component {
public:
    Spindra() = default;
    explicit Spindra(BezierPath path) : bezier_(std::move(path)) {}

    /// Sampled when first asked for. The reference is good until the bezier path changes.
    const VertexPath& path() const;

    const BezierPath& bezierPath() const { return bezier_; }
    void SetBezierPath(BezierPath path) { EditBezierPath() = std::move(path); }
    /// For a change made at once: do not keep the reference.
    BezierPath& EditBezierPath();

private:
    BezierPath bezier_{{kLeft, kRight}};
    mutable std::optional<VertexPath> sampled_;
};

}  // namespace Tarvo
