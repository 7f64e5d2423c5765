#pragma once

#include "engine/physics2d/Listener2D.h"
#include "games/slice/MultiplierObj.h"

namespace SliceGame {

/// Turns the small pieces that touch its collider into juice, and chops the big ones.
class FruitBlender final : public Component, public Listener2D {
public:
    Ref<Object> blade;
    float rotateSpeed = 0;  ///< Degrees per second.
    int targetCount = 20;   ///< The drops that win.
    float dura = 0.5f;      ///< The least seconds between two chops.
    float minSize = 1.5f;   ///< The largest area that is blended.

    int totalCount = 0;  ///< Drops made.
    double countS = 0;   ///< Juice owed: the fraction below one drop.
    float lastBlendTime = 0;

    void Blend(MultiplierObj& obj, double size);

    void OnFrame() override;
    void OnContactStay2D(Collider2D& other) override;
};

}  // namespace SliceGame
