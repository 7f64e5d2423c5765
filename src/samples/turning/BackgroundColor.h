#pragma once

#include "engine/math/Color.h"
#include "samples/turning/GUIEventDispatcher.h"

namespace TurningSample {

/// Tints its object's mesh when a level starts, with one colour for each level in turn.
class BackgroundColor final : public Component {
public:
    std::vector<Color> colorCache;

    void ChangeColor(const EventParam&);

    void OnStart() override;
};

}  // namespace TurningSample
