#pragma once

#include "engine/scene/Object.h"

namespace SnakeGame {

using namespace Tarvo;

/// A plain alternative to the crawler's own camera: it keeps the offset that it starts with, and has the target's
/// forward at the top of the screen.
class SnakeCamera final : public Component {
public:
    Ref<Object> target;
    Vec3 offset = kZero;

    void OnStart() override { offset = Owner().Position() - target->Position(); }
    void OnFrame() override {
        Owner().SetPosition(target->Position() + offset).LookAt(target->Position(), target->Forward());
    }
};

}  // namespace SnakeGame
