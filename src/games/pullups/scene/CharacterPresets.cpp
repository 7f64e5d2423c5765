/*
 * Each setter replaces one trait of the outfit through Change, which copies what the Figure wears,
 * edits the copy and puts it on, so that the other traits stay as they were.
 */
#include "games/pullups/scene/CharacterPresets.h"

namespace PullupsGame {

template <class Trait>
void CharacterPresets::Change(Trait Art::Outfit::*trait, Trait value) const {
    Art::Figure& figure = *Owner().Get<Art::Figure>();
    Art::Outfit outfit = figure.Wearing();
    outfit.*trait = value;
    figure.Wear(outfit);
}

void CharacterPresets::SetMuscles(float weight) const {
    Change(&Art::Outfit::physique, weight >= 50 ? Art::Physique::Strong : Art::Physique::Regular);
}

void CharacterPresets::SetMaterial(int preset) const {
    Change(&Art::Outfit::skin, Art::kSkinTones.at(preset));
}

// Takes 0 to 3; `at` throws on anything else.
void CharacterPresets::SetHair(int preset) const {
    Change(&Art::Outfit::hair, kHairs.at(preset));
}

}  // namespace PullupsGame
