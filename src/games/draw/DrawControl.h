#pragma once

#include <vector>

#include "engine/effects/Line.h"
#include "engine/scene/Component.h"

namespace Tarvo {

/// The pen. Each finished stroke becomes a row of balls below the pen's object, which so is the player's shield. That
/// object also has the Line that shows the stroke under way, and its z is the plane that is drawn on.
class DrawControl final : public Component {
public:
    Ref<Object> ballPrefab;
    Vec2 range;         ///< Half the size of the drawing zone, in pixels.
    float minDist = 5;  ///< Pixels between two points of a stroke, at least.

    std::vector<Vec3> poses;  ///< The stroke under way, in the world.
    float length = 0;         ///< The ink used by all strokes, in pixels.
    bool isDrawing = false;

    static Vec2 ZoneCenter();
    Vec3 ToWorldPoint(Vec2 screenPos) const;

    void OnStart() override;
    void OnFrame() override;

private:
    bool IsInZone(Vec2 point) const;
    float InkUsed() const;
    void DrawTo(Vec2 point);
    void FinishStroke();

    Ref<Line> line_;
    Vec2 lastPos_{};
};

}  // namespace Tarvo
