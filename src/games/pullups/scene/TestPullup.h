#pragma once

#include "engine/core/Random.h"
#include "games/pullups/scene/CharacterPresets.h"

namespace PullupsGame {

/// Makes a tanned strongman with any hair of its character, through the CharacterPresets on its object.
class TestPullup final : public Component {
public:
    void OnStart() override {
        const CharacterPresets& character = *Owner().Get<CharacterPresets>();
        character.SetMuscles(100);
        character.SetMaterial(2);
        character.SetHair(Random().Int(0, Count(CharacterPresets::kHairs)));
    }
};

}  // namespace PullupsGame
