#pragma once

#include "engine/effects/Line.h"
#include "engine/physics/Body.h"

namespace ThreePoint {
using namespace Tarvo;

/// Lobs a ball at a target over an apex of a chosen height. An accuracy of 1 is a clean shot; 0 is well off.
class BallLauncher final : public Component {
public:
    struct LaunchData {
        Vec3 initialVelocity;
        float timeToTarget = 0;
    };

    Ref<Body> ball;
    Ref<Object> target;
    float h = 3;  ///< Of the apex, above the ball.
    float gravity = -18;
    bool debugPath = false;  ///< Shows the path of a clean shot from where the ball is.

    LaunchData CalculateLaunchData(float accuracy) const;
    /// The ball's first child is a highlight, shown for a clean shot and for every fifth ball by its name: 4, 9, 14...
    void Launch(Body& launched, Vec3 spin, float accuracy);

    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<Line> path_;
};

}  // namespace ThreePoint
