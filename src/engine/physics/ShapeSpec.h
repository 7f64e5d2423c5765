#pragma once

#include "engine/render/Mesh.h"

namespace Tarvo {

enum class Axis { X, Y, Z };

namespace Detail {

/// A collider's shape in its object's space, before scaling.
struct ShapeSpec {
    enum class Kind { Box, Sphere, Capsule, Hull, Triangles };

    Kind kind = Kind::Box;
    Vec3 center;
    Vec3 size = kOne;
    float radius = 0.5f, height = 2;
    Axis axis = Axis::Y;
    MeshPtr mesh;
    bool fitsView = false;  ///< Still to be taken from the mesh that the object shows.
};

}  // namespace Detail
}  // namespace Tarvo
