#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace PullupsGame {

using namespace Tarvo;

/// A marker that runs from point to point on the HUD, and is to be tapped while it rests on one. A point in taptap
/// mode takes a burst of taps. Lengths are in pixels.
class CrossButtons final : public Component {
public:
    /// The pool template that a good tap puts under the middle of the target. It must hide itself.
    static constexpr int kPooledSparkle = 1;

    bool Activated = false;
    std::vector<Ref<Object>> wayPoints;
    Ref<Object> arrow;     ///< The marker; its x axis points the way.
    Ref<Object> textHint;  ///< Shows on a point while it can be tapped.
    Ref<Image> tapImage;
    Ref<Image> taptapImage;  ///< The gauge of a burst.
    float initSpeed = 1;     ///< Seconds for a leg at pull speed 1.
    float minDist = 1;
    float tapDelay1 = 0.2f, tapDelay2 = 0.4f;  ///< Seconds of rest on a plain point, and on one in taptap mode.
    int tapCount = 0;                          ///< The taps that fill the gauge.

    float realSpeed = 1;  ///< Seconds for the next leg.
    float speed = 1;      ///< Pixels a second on this one.
    Ref<Object> nextTarget;
    int targetIndex = 0;
    bool inRange = false;  ///< The marker rests.
    bool tapped = false;
    bool taptapMode = false;

    /// Sends the marker on. Leaving a point untapped costs the player its speed, or in taptap mode its grip.
    void ChangeTarget();
    /// Judges a tap, the `tap`th of a burst. True for a good one.
    bool OnTap(int tap);
    /// Flashes `tapImage`.
    Routine OnTapCO() const;

    void OnStart() override;
    void OnFrame() override;

private:
    void Rest();
    void Run(float distance);
    void Sparkle() const;
    void Say(std::string_view verdict) const;

    Vec3 dir_;
    float dist_ = 0;  ///< From the marker to its point, a frame ago.
    float delay_ = 0;
};

}  // namespace PullupsGame
