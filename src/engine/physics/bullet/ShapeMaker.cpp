/*
 * Builds Bullet shapes from collider specs at a given scale. Boxes, spheres and capsules are made
 * directly; meshes go through PreparedFor, which caches the costly hull or triangle tree unscaled,
 * so that colliders of different scales can share it. Entries are renewed when a mesh changes
 * version and dropped once the mesh is gone.
 */
#include "engine/physics/bullet/ShapeMaker.h"

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

namespace Tarvo::Detail {
namespace {

constexpr float kSmallestSize = 0.001f;
constexpr float kBoxMargin = 0.02f;
constexpr float kHullMargin = 0.004f;
constexpr int kMostCornersWithFaces = 128;
/// Games that cut meshes make new ones without end.
constexpr std::size_t kMeshesBetweenCleanUps = 64;

// Keeps the sign, so mirroring survives: -0.0002 becomes -0.001. SetFaces divides by the result.
Vec3 AwayFromZero(Vec3 scale) {
    for (int i = 0; i < 3; ++i) scale[i] = Sign(scale[i]) * std::max(kSmallestSize, std::abs(scale[i]));
    return scale;
}

/// With faces, Bullet finds a whole patch of contact in one step instead of a point per step, and stacks stand still.
void SetFaces(btPolyhedralConvexShape& shape, btConvexPolyhedron faces, Vec3 scale) {
    // The faces are taken by value because they are scaled in place, while the caller's copy is
    // shared between shapes.
    for (int i = 0; i < faces.m_vertices.size(); ++i) faces.m_vertices[i] *= ToBullet(scale);
    for (int i = 0; i < faces.m_faces.size(); ++i) {
        btFace& face = faces.m_faces[i];
        // Normals scale by the inverse, and the whole plane is then divided by the new length. For
        // the plane x = 1, stored as (1, 0, 0, -1), a scale of 2 gives (0.5, 0, 0, -1), and
        // dividing by 0.5 gives (1, 0, 0, -2), which is x = 2.
        const Vec3 normal = Vec3(face.m_plane[0], face.m_plane[1], face.m_plane[2]) / scale;
        const Vec4 plane = Vec4(normal, face.m_plane[3]) / Length(normal);
        for (int k = 0; k < 4; ++k) face.m_plane[k] = plane[k];
        // An odd number of negative axes mirrors the shape and turns the winding of its faces
        // around.
        if (scale.x * scale.y * scale.z < 0)
            std::reverse(&face.m_indices[0], &face.m_indices[0] + face.m_indices.size());
    }
    shape.setPolyhedralFeatures(faces);
}

Shape MakeBox(Vec3 size) {
    static const btConvexPolyhedron cube = [] {
        btBoxShape box({1, 1, 1});
        box.initializePolyhedralFeatures();
        return *box.getConvexPolyhedron();
    }();
    const Vec3 half = glm::abs(AwayFromZero(size)) * 0.5f;
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // A box's margin lies within its size, so this sharpens the edges without shrinking the box.
    // The minimum keeps a smaller margin that Bullet may have chosen for a thin box.
    box->setMargin(std::min(box->getMargin(), kBoxMargin));
    // The cube has half extents of 1, so the wanted half extents serve as its scale.
    SetFaces(*box, cube, half);
    return {.bullet = std::move(box)};
}

// A sphere cannot stretch, so the largest axis counts: radius 0.5 at scale (1, 3, 2) becomes 1.5.
Shape MakeSphere(float radius, Vec3 scale) {
    return {.bullet = std::make_unique<btSphereShape>(
                std::max(kSmallestSize, radius * std::max({scale.x, scale.y, scale.z})))};
}

Shape MakeCapsule(const ShapeSpec& spec, Vec3 scale) {
    const int along = static_cast<int>(spec.axis);
    const float radius =
        std::max(kSmallestSize, spec.radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]));
    // Bullet's height leaves out the round caps. Along y, radius 0.5 and height 2 at scale (1, 2,
    // 1) give 4 - 1 = 3. A capsule shorter than its caps ends up as a sphere.
    const float straight = std::max(0.0f, spec.height * scale[along] - 2 * radius);
    if (spec.axis == Axis::X) return {.bullet = std::make_unique<btCapsuleShapeX>(radius, straight)};
    if (spec.axis == Axis::Z) return {.bullet = std::make_unique<btCapsuleShapeZ>(radius, straight)};
    return {.bullet = std::make_unique<btCapsuleShape>(radius, straight)};
}

}  // namespace

struct ShapeMaker::Hull {
    explicit Hull(const MeshData& data) {
        btConvexHullComputer computer;
        // Reads the positions straight out of the vertex array, so there must be at least one
        // vertex; Make turns away meshes without triangles.
        computer.compute(&data.vertices[0].position.x, sizeof(Vertex), Count(data.vertices), 0, 0);
        for (int i = 0; i < computer.vertices.size(); ++i) corners.addPoint(computer.vertices[i], false);
        // A solid has at least four faces, as a tetrahedron does; a flat mesh gets none prepared.
        const bool isSolid = computer.faces.size() >= 4;
        if (isSolid && corners.getNumPoints() <= kMostCornersWithFaces) corners.initializePolyhedralFeatures();
    }

    btConvexHullShape corners;
};

struct ShapeMaker::Triangles {
    explicit Triangles(const MeshData& data) {
        const auto corner = [&](int i) { return ToBullet(data.vertices[data.indices[i]].position); };
        for (int i = 0; i + 2 < Count(data.indices); i += 3) mesh.addTriangle(corner(i), corner(i + 1), corner(i + 2));
        tree.emplace(&mesh, true);
    }

    // The tree points to this mesh, so it is declared first and outlives the tree.
    btTriangleMesh mesh;
    std::optional<btBvhTriangleMeshShape> tree;
};

Shape ShapeMaker::Make(const ShapeSpec& spec, Vec3 scale, bool mustBeConvex) {
    using enum ShapeSpec::Kind;
    if (spec.kind == Box) return MakeBox(spec.size * scale);
    if (spec.kind == Sphere) return MakeSphere(spec.radius, glm::abs(scale));
    if (spec.kind == Capsule) return MakeCapsule(spec, glm::abs(scale));
    // The empty result has a null `bullet`, which Part takes as having no actor.
    if (!spec.mesh || spec.mesh->Data().TriangleCount() == 0) return {};
    if (spec.kind == Hull || mustBeConvex) return MakeHull(spec.mesh, AwayFromZero(scale));
    return MakeTriangles(spec.mesh, AwayFromZero(scale));
}

void ShapeMaker::ForgetUnusedMeshes() {
    std::erase_if(prepared_, [](const auto& entry) { return entry.second.mesh.expired(); });
}

ShapeMaker::Prepared& ShapeMaker::PreparedFor(const MeshPtr& mesh) {
    // Runs before the lookup, so the clean-up cannot invalidate the reference that is returned.
    if (prepared_.size() % kMeshesBetweenCleanUps == 0) ForgetUnusedMeshes();
    Prepared& prepared = prepared_[mesh.get()];
    // The key is a bare address that a later mesh may reuse, hence the check for expiry, which
    // also catches a newly inserted entry. The assignment drops the old hull and triangles.
    if (prepared.mesh.expired() || prepared.version != mesh->Version()) prepared = {mesh, mesh->Version()};
    return prepared;
}

Shape ShapeMaker::MakeHull(const MeshPtr& mesh, Vec3 scale) {
    auto& hull = PreparedFor(mesh).hull;
    if (!hull) hull = std::make_shared<Hull>(mesh->Data());
    auto shape = std::make_unique<btConvexHullShape>();
    for (int i = 0; i < hull->corners.getNumPoints(); ++i)
        shape->addPoint(hull->corners.getScaledPoint(i) * ToBullet(scale), false);
    shape->setMargin(kHullMargin);
    // Points were added without updating the bounds, which include the margin, so this follows
    // both.
    shape->recalcLocalAabb();
    if (const btConvexPolyhedron* faces = hull->corners.getConvexPolyhedron()) SetFaces(*shape, *faces, scale);
    return {.bullet = std::move(shape)};
}

Shape ShapeMaker::MakeTriangles(const MeshPtr& mesh, Vec3 scale) {
    auto& triangles = PreparedFor(mesh).triangles;
    if (!triangles) triangles = std::make_shared<Triangles>(mesh->Data());
    // The scaled shape merely refers to the tree. Sharing ownership of the triangles keeps it
    // alive after the cache has dropped its entry.
    return {triangles, std::make_unique<btScaledBvhTriangleMeshShape>(&*triangles->tree, ToBullet(scale))};
}

}  // namespace Tarvo::Detail
