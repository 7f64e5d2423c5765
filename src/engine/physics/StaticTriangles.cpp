/*
 * Gathers the triangles of static solid colliders into one mesh. StaticTriangles syncs the world
 * and walks its parts; convex shapes go through a computed hull whose faces are cut into
 * triangles, while the others hand over the triangles they have. Both ways end in AddTriangle,
 * which moves the corners into world space and shares no vertex between triangles.
 */
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/bullet/PhysicsWorld.h"

namespace Tarvo::Physics {
namespace {

using Detail::FromBullet;
using Detail::PlacedShape;

void AddTriangle(MeshData& mesh, const btTransform& pose, const btVector3& a, const btVector3& b, const btVector3& c) {
    for (const btVector3& corner : {a, b, c}) {
        // The index is taken before the vertex is added, so it is the one that the vertex is about
        // to get.
        mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
        mesh.vertices.push_back({.position = FromBullet(pose * corner)});
    }
}

std::vector<btVector3> CornersOf(const btConvexShape& shape) {
    // Boxes and hulls can list their exact corners. A round shape has none, so btShapeHull samples
    // its surface instead.
    if (shape.isPolyhedral()) {
        const auto& polyhedron = static_cast<const btPolyhedralConvexShape&>(shape);
        std::vector<btVector3> corners(polyhedron.getNumVertices());
        for (int i = 0; i < Count(corners); ++i) polyhedron.getVertex(i, corners[i]);
        return corners;
    }
    btShapeHull rough(&shape);
    rough.buildHull(0);
    return {rough.getVertexPointer(), rough.getVertexPointer() + rough.numVertices()};
}

void AddConvex(MeshData& mesh, const PlacedShape& placed) {
    const std::vector<btVector3> corners = CornersOf(static_cast<const btConvexShape&>(placed.shape));
    // The hull computer is given the address of the first corner, so there must be one.
    if (corners.empty()) return;
    btConvexHullComputer hull;
    hull.compute(corners[0].m_floats, sizeof(btVector3), Count(corners), 0, 0);
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        // Cuts the face into a fan around its first corner. A face 0, 1, 2, 3 gives (0, 1, 2) and
        // (0, 2, 3), and the edge from 3 back to 0 ends the loop.
        const int apex = first->getSourceVertex();
        for (const auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != apex;
             edge = edge->getNextEdgeOfFace()) {
            AddTriangle(mesh, placed.pose, hull.vertices[apex], hull.vertices[edge->getSourceVertex()],
                        hull.vertices[edge->getTargetVertex()]);
        }
    }
}

void AddConcave(MeshData& mesh, const PlacedShape& placed) {
    const btVector3& scale = placed.shape.getLocalScaling();
    // An odd number of negative scales turns triangles inside out, so two corners are swapped
    // below: (-1, 1, 1) has the product -1 and swaps, (-1, -1, 1) has 1 and does not.
    const bool mirrored = scale.x() * scale.y() * scale.z() < 0;
    // Bounds in the shape's own space, as AddTriangle applies the pose. The margin of 1 keeps
    // triangles on the border, and flat meshes, within the search.
    const Bounds all = Detail::BoundsOf(placed.shape, btTransform::getIdentity());
    Detail::ForEachTriangle(placed.shape, {all.min - 1.0f, all.max + 1.0f}, [&](const btVector3* corners) {
        AddTriangle(mesh, placed.pose, corners[0], corners[mirrored ? 2 : 1], corners[mirrored ? 1 : 2]);
    });
}

}  // namespace

MeshData StaticTriangles(Layers layers) {
    auto& world = Service<Detail::PhysicsWorld>();
    world.Sync();
    MeshData mesh;
    for (const auto& [serial, part] : world.Parts()) {
        if (!part.IsStaticSolid() || (layers & LayerBits(part.Layer())) == 0) continue;
        // The first part starts at 0 and is not listed. After a box of 12 triangles the next part
        // starts at 36.
        if (!mesh.indices.empty()) mesh.partStarts.push_back(static_cast<std::uint32_t>(mesh.indices.size()));
        part.shape.bullet->isConvex() ? AddConvex(mesh, part.Placed()) : AddConcave(mesh, part.Placed());
    }
    return mesh;
}

}  // namespace Tarvo::Physics
