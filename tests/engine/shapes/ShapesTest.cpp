/*
 * Checks generated meshes, outlines, models and painted bitmaps against sizes, areas and volumes
 * known from geometry. The helpers unpack a mesh into triangles and derive facing, volume,
 * closedness and normals from them. Solids are judged by volume and sheets by summed area vectors,
 * since a volume means nothing for an open surface.
 */
#include "engine/shapes/Shapes.h"

#include <map>

#include "engine/core/Random.h"
#include "engine/shapes/BitmapPainter.h"
#include "engine/shapes/Model.h"
#include "support/EngineTest.h"

namespace Tarvo {
namespace {

using Triangle = std::array<Vertex, 3>;

std::vector<Triangle> TrianglesOf(const MeshData& mesh) {
    std::vector<Triangle> triangles(mesh.TriangleCount());
    // Index i belongs to triangle i / 3, corner i % 3. An index beyond the vertices throws here
    // instead of reading stray memory.
    for (int i = 0; i < Count(mesh.indices); ++i) triangles[i / 3][i % 3] = mesh.vertices.at(mesh.indices[i]);
    return triangles;
}

// Its length is the triangle's area and its direction the side the triangle faces, as given by the
// order of its corners.
Vec3 AreaVector(const Triangle& t) {
    return Cross(t[1].position - t[0].position, t[2].position - t[0].position) / 2.0f;
}

float Volume(const MeshData& mesh) {
    float volume = 0;
    // Adds the signed cones from the origin to each triangle. A closed mesh turned inside out
    // gives a negative volume.
    for (const Triangle& triangle : TrianglesOf(mesh)) volume += Dot(triangle[0].position, AreaVector(triangle)) / 3;
    return volume;
}

/// Every edge is walked as often one way as the other.
bool IsClosed(const MeshData& mesh) {
    std::vector<Vec3> places;
    // Gives corners at the same place the same number, since a mesh repeats a vertex wherever
    // normals or colours differ. The search is linear, which suits small test meshes only.
    const auto weld = [&](Vec3 at) {
        const auto found = std::ranges::find_if(places, [&](Vec3 other) { return Distance(at, other) < 1e-4f; });
        // Taken before push_back, which may move the vector's storage and invalidate the iterator.
        const auto index = found - places.begin();
        if (found == places.end()) places.push_back(at);
        return static_cast<int>(index);
    };
    std::map<std::pair<int, int>, int> balance;
    for (const Triangle& triangle : TrianglesOf(mesh)) {
        for (int i = 0; i < 3; ++i) {
            const int from = weld(triangle[i].position), to = weld(triangle[(i + 1) % 3].position);
            // An edge walked from 3 to 7 by one triangle and from 7 to 3 by its neighbour comes
            // back to 0 in both entries. A hole leaves a 1 and a -1.
            ++balance[{from, to}];
            --balance[{to, from}];
        }
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

int CountBadNormals(const MeshData& mesh) {
    int bad = 0;
    for (const Triangle& triangle : TrianglesOf(mesh)) {
        for (const Vertex& vertex : triangle) {
            // Written as a negated test so that NaN counts as bad. So does any triangle without
            // area.
            bad += !(Dot(vertex.normal, AreaVector(triangle)) > 0 && std::abs(Length(vertex.normal) - 1) < 1e-3f);
        }
    }
    return bad;
}

TEST(Shapes, SolidsAreClosedFaceOutwardAndHaveTheirSize) {
    using namespace Shapes;
    constexpr int kFine = 48;
    constexpr float kBall = 4 * kPi / 3;
    // Wound clockwise on purpose: extruding must still face outward. Its area is 4 - 1 = 3, so a
    // depth of 2 gives volume 6.
    const Outline clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // Volumes come from the usual formulas. The cup is a cylinder of 8 pi less a hollow of pi, and
    // the arc is half a torus with two half balls of radius 0.5 as ends, together an eighth of the
    // unit ball.
    const struct {
        const char* name;
        MeshData mesh;
        float volume;
        Vec3 size;
    } cases[] = {
        {"box", Box({1, 2, 3}), 6, {1, 2, 3}},
        {"rounded box", RoundedBox({1, 2, 3}, 0.1f), 5.94f, {1, 2, 3}},
        {"over-rounded box", RoundedBox({2, 2, 2}, 5, 2 * kFine), kBall, {2, 2, 2}},
        {"sphere", Sphere(1, kFine), kBall, {2, 2, 2}},
        {"ellipsoid", Ellipsoid({1, 2, 3}, kFine), 6 * kBall, {2, 4, 6}},
        {"dome", Dome(1, kFine), kBall / 2, {2, 1, 2}},
        {"capsule", Capsule(1, 5, kFine), kBall + 3 * kPi, {2, 5, 2}},
        {"cylinder", Cylinder(1, 2, 0.1f, kFine), 2 * kPi, {2, 2, 2}},
        {"cone", Cone(1, 0, 3, 0, kFine), kPi, {2, 3, 2}},
        {"funnel", Cone(1, 2, 3, 0, kFine), 7 * kPi, {4, 3, 4}},
        {"torus", Torus(2, 0.5f, 360, 2 * kFine), kPi * kPi, {5, 1, 5}},
        {"arc", Torus(2, 0.5f, 180, 2 * kFine), kPi * kPi / 2 + kBall / 8, {5, 1, 3}},
        {"cup", Lathe({{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}, kFine), 7 * kPi, {4, 2, 4}},
        {"extruded L", Extrude(clockwiseL, 2), 6, {2, 2, 2}},
        {"bevelled L", Extrude(clockwiseL, 2, 0.1f), 5.95f, {2, 2, 2}},
        {"tube against z", Tube({kZero, kBack, 3.0f * kBack}, {1}, kFine), kBall + 3 * kPi, {2, 2, 5}},
        {"mirrored", Model().Box(kOne, kWhite, {.at = kRight, .round = 0, .mirror = true}).Data(), 2, {3, 1, 1}},
        {"four around", Model().Box(kOne, kWhite, {.at = {2, 0, 0}, .round = 0}).Around(4).Data(), 4, {5, 1, 5}},
        {"sheared", Model().Add(Box(), kWhite).Warp([](Vec3 p) { return WithX(p, p.x + p.y); }).Data(), 1, {2, 1, 1}},
    };
    for (const auto& [name, mesh, volume, size] : cases) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(IsClosed(mesh));
        EXPECT_EQ(CountBadNormals(mesh), 0);
        // Round shapes are built from flat faces and hold slightly less than the ideal, hence the
        // two percent.
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.02f);
        EXPECT_THAT(mesh.CalculateBounds().Size(), IsAt(size, 0.02f));
    }
}

TEST(Shapes, SheetsFaceTheirWayAndCoverTheirArea) {
    const std::pair<MeshData, Vec3> cases[] = {{Shapes::Quad({2, 3}), kBack * 6.0f},
                                               {Shapes::Grid({2, 3}, 4, 5), kUp * 6.0f},
                                               {Shapes::Disc(1, 64), kUp * kPi},
                                               {Shapes::Ring(1, 2, 64), kUp * 3.0f * kPi}};
    for (const auto& [mesh, expected] : cases) {
        Vec3 area;
        // Summing vectors checks area and facing together, as triangles that face the wrong way
        // would cancel others.
        for (const Triangle& triangle : TrianglesOf(mesh)) area += AreaVector(triangle);
        EXPECT_THAT(area, IsAt(expected, 0.03f));
        EXPECT_EQ(CountBadNormals(mesh), 0);
    }
}

TEST(Outlines, TriangulationOfConcaveOutlinesKeepsTheArea) {
    std::vector<Outline> outlines{
        Outlines::Heart(2),
        Outlines::Arrow({1, 2}),
        Outlines::Rounded(Outlines::Star(2, 1), 0.3f),
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}};
    Generator generator;
    for (int i = 0; i < 50; ++i) {
        // Each point only moves along its own ray from the centre, so the outline becomes jagged
        // and concave but never crosses itself.
        for (Vec2& point : outlines.emplace_back(Outlines::Circle(1, 30))) point *= generator.Float(0.2f, 2);
        if (i % 2 == 0) std::ranges::reverse(outlines.back());
    }
    for (const Outline& outline : outlines) {
        float area = 0;
        // Lengths are added, not vectors, so overlapping or flipped triangles raise the total
        // instead of cancelling out.
        for (const Triangle& triangle : TrianglesOf(Shapes::Polygon(outline))) area += Length(AreaVector(triangle));
        EXPECT_NEAR(area, std::abs(Outlines::SignedArea(outline)), 1e-3f);
    }
}

TEST(Model, GradientsRunUpThePieceAsPlaced) {
    // The turn stands the 4 unit side upright around height 5, so the gradient has to run from 3
    // to 7 along the placed height, not along the box's own axes.
    const MeshData mesh = Model().Box({4, 1, 1}, {kBlack, kWhite}, {.at = {0, 5, 0}, .angles = {0, 0, 90}}).Data();
    for (const Vertex& vertex : mesh.vertices) {
        EXPECT_NEAR(vertex.color.ToColor().r, InverseLerp(3, 7, vertex.position.y), 0.01f);
    }
}

TEST(BitmapPainter, StrokesCoverTheirAreaAndAreClippedToTheBitmap) {
    const auto covered = [](const BitmapPainter& painter) {
        float sum = 0;
        for (const Color8 pixel : painter.Pixels().pixels) sum += pixel.ToColor().a;
        return sum;
    };
    // Centred on a corner, only a quarter of the disc is on the bitmap: 400 pi / 4. The rectangle
    // is cut from a height of 100 to 32, and its odd half pixel of width must survive as partial
    // alpha.
    EXPECT_NEAR(covered(BitmapPainter(32, 32).Disc({0, 0}, 20, kBlack)), 100 * kPi, 2);
    EXPECT_NEAR(covered(BitmapPainter(32, 32).Rectangle({16, 16}, {10.5f, 100}, kBlack)), 10.5f * 32, 1);
    EXPECT_NEAR(covered(BitmapPainter(32, 32).Polygon({{2, 2}, {30, 2}, {16, 22}}, kBlack)), 280, 3);
}

}  // namespace
}  // namespace Tarvo
