#pragma once

#include <functional>

#include "engine/render/Material.h"
#include "engine/render/MeshData.h"

namespace Tarvo {

/// White on the face, and darker down the walls, so that a cut reads as deep. The shade is warm: grey looks muddy.
inline Color ShadeWalls(const Vertex& vertex) {
    if (vertex.normal.z < 0) return kWhite;
    return Color::Hex(vertex.position.z > 0 ? 0xC29473 : 0xF0D2AE);
}

/// How the ground is coloured, beyond its material.
struct TerrainLook {
    /// The material's texture lies once over the whole face. With this it runs on down the walls, so that layers show
    /// in a tunnel too; without, the walls take its lower left corner.
    bool texturedWalls = false;
    /// A colour for each vertex, given in the terrain's own space. Good for soft changes; sharp ones need the texture.
    std::function<Color(const Vertex&)> paint = ShadeWalls;
};

}  // namespace Tarvo
