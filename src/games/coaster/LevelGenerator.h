#pragma once

#include "gameplay/paths/Spindra.h"

namespace CoasterGame {
using namespace Tarvo;

/// For authoring: lays copies of a template along a track, each turned round it by chance.
class LevelGenerator final : public Component {
public:
    static constexpr float minSpacing = 0.1f;

    Ref<Spindra> spindra;
    Ref<Object> prefab, holder;
    float spacing = 30;
    float start = 30;

    /// Replaces whatever is in `holder`. Does nothing while a reference is missing.
    void Generate();
    void DestroyObjects() const;
    /// Call it after editing the track.
    void PathUpdated() { Generate(); }
};

}  // namespace CoasterGame
