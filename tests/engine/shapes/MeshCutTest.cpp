/*
 * Cuts several closed solids with many planes and checks the halves by volume alone. Each half
 * must be closed, the two must add up to the whole, and the half ahead must lie on its own side of
 * the plane.
 */
#include "engine/shapes/MeshCut.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/shapes/Shapes.h"

namespace Tarvo {
namespace {

/// Of the cones from `apex` to the triangles. Only for a closed mesh is it the same from every apex.
float VolumeFrom(const MeshData& mesh, Vec3 apex) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]].position - apex; };
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(MeshCut, BothHalvesAreClosedAndAddUpToTheWhole) {
    Generator chance;
    for (const MeshData& whole : {Shapes::Box(), Shapes::Sphere(), Shapes::Torus(0.5f, 0.2f),
                                  Shapes::Extrude(Outlines::Star(0.7f, 0.3f), 0.4f)}) {
        // Through vertices and along faces first, then anywhere.
        std::vector<Plane> planes{{kUp, kZero}, {kRight, kZero}, {kUp, kUp * 9.0f}};
        // The last fixed plane, at height 9, misses the solids altogether, so one half comes out
        // empty and has to pass the same checks.
        for (int i = 0; i < 60; ++i) planes.push_back({chance.OnSphere(), chance.InSphere() * 0.4f});

        for (const Plane& plane : planes) {
            const MeshHalves halves = CutMesh(whole, plane);
            for (const MeshData* half : {&halves.behind, &halves.ahead}) {
                // A missing cap shows up because the apex moves along the plane's normal. For a
                // unit box cut in the middle, the two volumes would differ by 2/3.
                EXPECT_NEAR(VolumeFrom(*half, plane.normal * 2.0f), VolumeFrom(*half, kZero), 1e-3f);
                EXPECT_EQ(half->partStarts.size(), 1U);
            }
            EXPECT_NEAR(VolumeFrom(halves.behind, kZero) + VolumeFrom(halves.ahead, kZero), VolumeFrom(whole, kZero),
                        1e-3f);
            for (const Vertex& vertex : halves.ahead.vertices) ASSERT_GE(plane.SignedDistance(vertex.position), -1e-4f);
        }
    }
}

}  // namespace
}  // namespace Tarvo
