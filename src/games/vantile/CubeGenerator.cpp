/*
 * Spawns a grid of cubes as children of its owner when the scene starts, centred so that three
 * along an axis lie at -1, 0 and 1.
 */
#include "games/vantile/CubeGenerator.h"

#include <fmt/format.h>

namespace Tarvo {

void CubeGenerator::OnStart() {
    const Quat rotation = Owner().Rotation() * cubePrefab->LocalRotation();
    for (int x = 0; x < CeilToInt(size.x); ++x) {
        for (int z = 0; z < CeilToInt(size.z); ++z) {
            for (int y = 0; y < CeilToInt(size.y); ++y) {
                Object& cube = cubePrefab->SpawnAt(Vec3(x, y, z) - (size - kOne) / 2.0f, rotation, Owner());
                cube.name = fmt::format("cube{}-{}-{}", x, y, z);
            }
        }
    }
}

}  // namespace Tarvo
