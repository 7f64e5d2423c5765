#pragma once

#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/storage/Json.h"

namespace DiggerGame {

using namespace Tarvo;

/// A sculpture in its two forms, both made from one list of solids. It stands on its origin and measures in voxels.
struct Design {
    struct Voxel {
        Vec3 position;
        Color color;
    };

    std::string name;
    std::vector<Voxel> voxels;
    MeshPtr smooth;

    static Design Read(const Json& json);
};

}  // namespace DiggerGame
