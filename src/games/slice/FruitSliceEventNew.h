#pragma once

#include "engine/scene/Object.h"

namespace SliceGame {
using namespace Tarvo;

/// Answers each cut of the Sliceable on its object with a pulse, a sound and a splash.
class FruitSliceEventNew final : public Component {
public:
    int index = 2;  ///< Of the splash in the GoPool.

    void OnStart() override;

private:
    void SliceEvent(const std::vector<Ref<Object>>& pieces) const;
};

}  // namespace SliceGame
