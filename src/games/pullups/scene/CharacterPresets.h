#pragma once

#include "art/figure/Figure.h"

namespace PullupsGame {

using namespace Tarvo;

/// Changes the look of the Figure on its object by numbered presets.
class CharacterPresets final : public Component {
public:
    static constexpr std::array kHairs{Art::Hair::Short, Art::Hair::Spiky, Art::Hair::Curly, Art::Hair::Mohawk};

    /// 0 to 100. A toy has no builds in between: from half way it is the strong one.
    void SetMuscles(float weight) const;
    /// One of the skin tones.
    void SetMaterial(int preset) const;
    void SetHair(int preset) const;

private:
    template <class Trait>
    void Change(Trait Art::Outfit::*trait, Trait value) const;
};

}  // namespace PullupsGame
