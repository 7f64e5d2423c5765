#pragma once

#include "engine/scene/Object.h"
#include "samples/turning/PlayerData.h"

namespace TurningSample {

using namespace Tarvo;

/// Loads the record and the pattern of its level. A second one in a scene destroys its own object.
class LevelManager final : public Component {
public:
    /// A scene that has none is given one.
    static LevelManager& Instance();

    int maxLevelIndex = 10;  ///< A level above it reads as 1.
    PlayerData playerData;
    bool needToReload = true;

    /// Does nothing unless it is forced or `needToReload` is set.
    void Load(bool forceLoading);

    void OnCreate() override;
};

}  // namespace TurningSample
