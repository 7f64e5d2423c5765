#pragma once

#include <memory>
#include <unordered_map>

#include "engine/physics/ShapeSpec.h"
#include "engine/physics/bullet/Convert.h"

namespace Tarvo::Detail {

/// A Bullet shape at its final size, about the collider's centre.
struct Shape {
    std::shared_ptr<const void> source;  ///< Keeps alive what `bullet` points into.
    std::unique_ptr<btCollisionShape> bullet;
};

/// Makes shapes cheaply enough to do so whenever a scale changes: what is costly is worked out once per mesh.
class ShapeMaker {
public:
    /// The shape is empty when there is nothing to collide with.
    Shape Make(const ShapeSpec& spec, Vec3 scale, bool mustBeConvex);
    void ForgetUnusedMeshes();

private:
    struct Hull;
    struct Triangles;
    struct Prepared {
        std::weak_ptr<Mesh> mesh;
        std::uint32_t version = 0;
        std::shared_ptr<Hull> hull;
        std::shared_ptr<Triangles> triangles;
    };

    Prepared& PreparedFor(const MeshPtr& mesh);
    Shape MakeHull(const MeshPtr& mesh, Vec3 scale);
    Shape MakeTriangles(const MeshPtr& mesh, Vec3 scale);

    std::unordered_map<const Mesh*, Prepared> prepared_;
};

}  // namespace Tarvo::Detail
