#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace TurningSample {

using namespace Tarvo;

/// The wood in the lathe: it spins about x, and gives its object's MeshView the shape that has been cut so far.
class Workpiece final : public Component {
public:
    float degreesPerSecond = 0;

    /// Starts from a blank that is just thick enough for the profile.
    void Mount(std::vector<Vec2> profile);
    /// Has the profile for this share of the length, from the left, and the blank beyond. Returns the point of the
    /// profile where the cut ends.
    Vec2 CutTo(float share);

    /// Notes the stretch of the piece that a brush of this size covers.
    void NoteBrush(Vec2 pixel, float brushSize);
    void ForgetBrush() { brushed_.assign(kStretches, false); }
    /// The share of its length that the brush has been over.
    float BrushedShare() const;

    void OnFrame() override;

private:
    static constexpr int kStretches = 50;

    Vec2 ProfileAt(float share) const;

    std::vector<Vec2> profile_;
    float blankRadius_ = 0;
    std::vector<bool> brushed_;
};

}  // namespace TurningSample
