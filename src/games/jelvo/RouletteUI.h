#pragma once

#include "engine/physics/Body.h"
#include "framework/Singleton.h"

namespace Tarvo {

/// The bonus wheel after a beaten boss. The wheel itself is a Body below this object, which its drag brings to rest.
class RouletteUI final : public Singleton<RouletteUI> {
public:
    static constexpr int kSectors = 8;

    float speed = 10;  ///< Radians per second.
    int ret = 0;       ///< The last result.
    bool isSpin = false;
    Ref<Body> rb;

    /// The multiplier for a wheel that rests at this z angle, in [0, 360).
    static int PrizeAt(float degrees);

    void Spin();

    void OnStart() override;
    void OnFrame() override;

private:
    void CheckResult();
    Routine CheckResultCO() const;
};

}  // namespace Tarvo
