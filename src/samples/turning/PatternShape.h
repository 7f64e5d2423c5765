#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace TurningSample {

using namespace Tarvo;

/// The profile of a turned piece: x runs along the lathe's axis, rising, and y is the radius.
struct PatternShape {
    /// The shape of the level that was loaded last. It outlives scenes.
    static std::optional<PatternShape>& Current();
    /// From a path such as "Patterns/3"; nothing if there is no such asset.
    static std::optional<PatternShape> Load(std::string_view resource);
    /// The flat outline: the profile and its mirror image, filled.
    static MeshPtr BuildMeshFromShape(const PatternShape& shape);

    Vec2 offset;
    Vec2 scale{1, 1};
    std::vector<Vec2> points;

    std::vector<Vec2> TransformedPoints() const;
};

}  // namespace TurningSample
