#pragma once

#include <fmt/format.h>

#include "engine/ui/WorldLabel.h"

namespace SliceGame {
using namespace Tarvo;

/// A gate that turns each piece which leaves its trigger into `value` pieces.
class Multiply final : public Component {
public:
    /// Its object must carry this.
    static constexpr const char* kTag = "Respawn";

    int value = 3;
    Ref<WorldLabel> text;

    void OnCreate() override {
        text = Owner().GetBelow<WorldLabel>();
        if (text) text->SetText(fmt::format("X{}", value));
    }
};

}  // namespace SliceGame
