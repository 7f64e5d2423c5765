#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace Tarvo {

/// How lines and trails look unless told otherwise: their pure colours, blended.
inline Material RibbonMaterial() {
    return {.glow = 1, .blend = Blend::Alpha, .castsShadow = false, .doubleSided = true};
}

/// A strip with round ends that turns its face to the camera. u runs along it and v across.
class Ribbon {
public:
    /// The next point is not joined to the last.
    void BeginStroke() { breaking_ = true; }
    /// In the world. A point on top of the one before it is skipped.
    void AddPoint(Vec3 position, float width, Color color);
    /// Draws the points that were added since the last call.
    void Draw(DrawList& list, const Material& material);

private:
    struct Point {
        Vec3 position;
        float width;
        Color color;
        bool startsStroke;
    };

    static void AddStroke(MeshData& data, std::span<const Point> points, const View& eye);

    std::vector<Point> points_;
    bool breaking_ = true;
    MeshPtr mesh_;
};

}  // namespace Tarvo
