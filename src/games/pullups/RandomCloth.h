#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace PullupsGame {

using namespace Tarvo;

/// An outfit, as one entry of each of a RandomCloth's lists.
struct ClothChoice {
    int clothIndex = 0, pantsIndex = 0, hairIndex = 0, headIndex = 0, shoeIndex = 0, eyebrowIndex = 0;

    bool operator==(const ClothChoice&) const = default;
};

/// Dresses a character at random when it starts.
class RandomCloth final : public Component {
public:
    /// Pieces under the character, all inactive. No list may be empty.
    std::vector<Ref<Object>> clothes, pants, hairs, heads, shoes, eyebrows, bikinis, panties;
    ClothChoice chosen;

    /// Shows the chosen pieces and hides nothing.
    void Dress() const;
    /// Takes off clothes and pants; then either the rest goes too, or swimwear comes on.
    void Undress(bool all) const;

    void OnStart() override;
};

}  // namespace PullupsGame
