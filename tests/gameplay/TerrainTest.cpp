/*
 * Cuts holes into a terrain of square blocks and checks the result against geometry worked out by
 * hand. A test builds the grid, moves the brush and clips, and the fixture then gathers the
 * triangles of the meshes below the terrain. Triangles at depth zero are the front face and the
 * others are walls, so the area of each kind shows whether a cut took away the right amount and
 * left no stray walls between blocks. Colliders, block polygons, mesh counts and copies are
 * checked as well.
 */
#include <random>

#include "engine/physics/Physics.h"
#include "engine/physics2d/Collider2D.h"
#include "gameplay/terrain/CircleBrush.h"
#include "gameplay/terrain/DestructibleBlock.h"
#include "gameplay/terrain/Polygons.h"
#include "support/DrawTest.h"

namespace Tarvo {
namespace {

constexpr float kDecagonArea = 1.05801f;  ///< Of radius 0.6: 5 r^2 sin 36.

struct Triangle {
    Vec3 a, b, c;

    // Its length is the triangle's area and its direction follows the winding, so a triangle wound
    // the wrong way shows up.
    Vec3 AreaNormal() const { return Cross(b - a, c - a) / 2.0f; }
    // Face vertices lie at exactly z = 0, while a wall triangle spans the depth, so its sum is not
    // zero.
    bool IsFace() const { return a.z + b.z + c.z == 0; }
    bool Covers(Vec2 point) const {
        const auto side = [&](Vec2 from, Vec2 to) { return Cross(to - from, point - from); };
        // A face looks towards -z and so runs clockwise in x and y, which puts inside points on
        // the non-positive side of each edge. Points on an edge count as covered.
        return AreaNormal().z < 0 && side(a, b) <= 0 && side(b, c) <= 0 && side(c, a) <= 0;
    }
};

/// Measures the meshes that are drawn, not the polygons that they were made from.
class TerrainTest : public DrawTest {
protected:
    // The sizes are set before the frame that follows, so that the terrain starts out with them.
    void Build(float blockSize, int resolution, float epsilonPercent) {
        terrain.blockSize = blockSize;
        terrain.resolutionX = terrain.resolutionY = resolution;
        terrain.simplifyEpsilonPercent = epsilonPercent;
        brush.terrain = terrain;
        Frames();
    }

    void CutAt(Vec3 point) {
        brush.Owner().SetPosition(point);
        brush.Clip();
    }

    std::vector<Triangle> Triangles() {
        // The frame lets cuts made since the last one reach the meshes.
        Frames();
        std::vector<Triangle> triangles;
        for (const Ref<MeshView>& view : terrain.Owner().GetAllBelow<MeshView>()) {
            const MeshData& mesh = view->mesh->Data();
            const auto at = [&](int i) { return mesh.vertices[mesh.indices[i]].position; };
            for (int i = 0; i < Count(mesh.indices); i += 3) triangles.push_back({at(i), at(i + 1), at(i + 2)});
        }
        return triangles;
    }

    double Area(bool face) {
        double sum = 0;
        for (const Triangle& t : Triangles()) {
            // Faces are summed with their sign, so one that looks the wrong way lowers the total
            // instead of hiding in it. Walls point in many directions, so only their size counts.
            if (t.IsFace() == face) sum += face ? -t.AreaNormal().z : Length(t.AreaNormal());
        }
        return sum;
    }
    double FaceArea() { return Area(true); }
    double WallArea() { return Area(false); }

    DestructibleTerrain& terrain = Scene::Add("Terrain").Add<DestructibleTerrain>();
    CircleBrush& brush = Scene::Add("Brush").Add<CircleBrush>();
};

TEST_F(TerrainTest, ABlockKeepsOneEdgeColliderPerRun) {
    Build(1, 1, 0);
    DestructibleBlock& block = *terrain.Owner().GetBelow<DestructibleBlock>();
    const EdgeRun top{{0, 1}, {1, 1}}, corner{{0, 1}, {0, 0}, {1, 0}};
    // The second round has one run fewer, so the collider left over from the first has to go, not
    // just be left unused. The frame in between gives it time to do so.
    for (const std::vector<EdgeRun>& runs : {std::vector{top, corner}, std::vector(1, corner)}) {
        block.UpdateColliders(runs);
        Frames();
        std::vector<EdgeRun> kept;
        for (const auto& collider : block.Owner().GetAllBelow<EdgeCollider2D>()) kept.push_back(collider->Points());
        EXPECT_EQ(kept, runs);
    }
}

TEST_F(TerrainTest, ACutRemovesItsAreaAndHasWallsOnlyOnItsOutlineAndTheRim) {
    Build(1, 10, 0);
    // Lies outside the 10 by 10 terrain and must change nothing. The walls are 1 deep, so the rim
    // of 40 has a wall area of 40.
    CutAt({20, 5, 0});
    EXPECT_NEAR(FaceArea(), 100, 1e-3);
    EXPECT_NEAR(WallArea(), 40, 1e-3);
    // The brush's depth is ignored. The point is a corner shared by four blocks, so walls left on
    // the seams would show in the wall area.
    CutAt({4, 4, -3});
    EXPECT_NEAR(FaceArea(), 100 - kDecagonArea, 1e-3);
    // Each of the decagon's ten sides is 2 * 0.6 * sin 18, about 0.371, which adds some 3.71.
    EXPECT_NEAR(WallArea(), 40 + 10 * 1.2f * SinDeg(18), 1e-3);
    for (const Triangle& t : Triangles()) {
        // Taken at the wall's own depth, so only x and y matter. Walls less than 1 from the center
        // belong to the hole and face it, while those of the rim face away.
        const Vec3 toCenter = Vec3(4, 4, t.a.z) - t.a;
        if (!t.IsFace()) {
            EXPECT_EQ(Dot(t.AreaNormal(), toCenter) > 0, Length(toCenter) < 1) << "walls face the open";
        }
    }
}

TEST_F(TerrainTest, ABrushSmallerThanABlockStillLeavesAHole) {
    Build(5, 2, 0);
    // The whole decagon lies inside the first block and touches none of its edges, so the block
    // needs a real hole and not just a changed outline.
    CutAt({2, 2, 0});
    EXPECT_NEAR(FaceArea(), 100 - kDecagonArea, 1e-3);
}

TEST_F(TerrainTest, BrushesWithoutAreaCutNothing) {
    Build(1, 4, 0);
    for (const int corners : {0, 1, 2}) {
        brush.segmentCount = corners;
        CutAt({2, 2, 0});
    }
    EXPECT_NEAR(FaceArea(), 16, 1e-3);
}

TEST_F(TerrainTest, LyingFlatItIsCutFromAboveAndTheDugEdgeCanBeFelt) {
    terrain.Owner().SetPosition({-5, 1, -5}).SetAngles(DestructibleTerrain::kLyingFlat);
    Build(0.5f, 20, 2);
    // Searches only the surface layer, along lines at a height of 0.5, inside the slab.
    const auto feel = [](Vec3 from, Vec3 to) {
        return Physics::Linecast(from, to, {.layers = Physics::LayerBits(DestructibleTerrain::kSurfaceLayer)});
    };
    EXPECT_FALSE(feel({1, 0.5f, 0}, {1, 0.5f, 3}));
    // Digs a trench from z = 0 to 2 with the brush held above the ground. With the radius of 0.6
    // it spans x from 0.6 to 1.8 and ends near z = 2.6, where the edge is felt.
    for (int i = 0; i <= 20; ++i) CutAt({1.2f, 3, static_cast<float>(i) * 0.1f});
    // Column and row 12 cover 1 to 1.5 in x and z, because the terrain begins at -5. The trench
    // removes that block entirely.
    EXPECT_TRUE(terrain.blocks()[20 * 12 + 12]->Polygons().empty());
    EXPECT_FALSE(feel({1.2f, 0.5f, 0.2f}, {1.2f, 0.5f, 1.8f}));
    const auto edge = feel({1.2f, 0.5f, 0.2f}, {1.2f, 0.5f, 4});
    ASSERT_TRUE(edge);
    EXPECT_NEAR(edge->point.z, 2.6f, 0.15f);
}

TEST_F(TerrainTest, ThousandsOfOverlappingCutsStayTrueAndSmall) {
    // Four percent of the block size of 0.5 is the simplifying tolerance of 0.02.
    Build(0.5f, 40, 4);
    std::mt19937 random(7);
    // The standard fixes the numbers this generator yields for a seed but not those of its
    // distributions, so the remainder keeps the run the same on each platform.
    const auto chance = [&] { return static_cast<float>(random() % 100'000) / 100'000; };
    std::vector<Vec2> cuts;
    Vec2 at(10);
    float heading = 0;
    for (int i = 0; i < 6000; ++i) {
        // The path turns by up to 15 degrees and moves less than 0.08 at a time, so neighbouring
        // cuts overlap heavily and the same edges are clipped again and again.
        heading += 30 * chance() - 15;
        at += Vec2(CosDeg(heading), SinDeg(heading)) * (0.08f * chance());
        at = {Wrap(at.x, 20), Wrap(at.y, 20)};
        cuts.push_back(at);
        CutAt({at, 0});
    }

    double area = 0;
    for (const Ref<DestructibleBlock>& block : terrain.blocks()) {
        for (const ClipPolygon& polygon : block->Polygons()) {
            // Without simplification the corners would pile up with the number of cuts.
            EXPECT_LE(polygon.size(), 32U);
            // DoubleArea is twice the area in units of 1/100,000, hence the division by 2 *
            // 100,000 squared.
            area += static_cast<double>(DoubleArea(polygon)) / 2e10;
        }
    }
    EXPECT_NEAR(FaceArea(), area, 1e-3);

    const std::vector<Triangle> triangles = Triangles();
    for (int i = 0; i < 4000; ++i) {
        const Vec2 point{20 * chance(), 20 * chance()};
        float nearest = kInfinity;
        for (const Vec2& cut : cuts) nearest = std::min(nearest, Distance(cut, point));
        // The decagon reaches from 0.571 at the middle of a side to 0.6 at a corner, about 0.585
        // on average. Closer than 0.06 to that, the outcome depends on corners and simplification,
        // so such points are skipped.
        if (std::abs(nearest - 0.585f) < 0.06f) continue;
        const bool solid = std::ranges::any_of(triangles, [&](const Triangle& t) { return t.Covers(point); });
        EXPECT_EQ(solid, nearest > 0.585f) << point.x << ", " << point.y << " is " << nearest << " from a cut";
    }
    for (const Triangle& t : triangles) {
        const Vec2 middle = (t.a + t.b + t.c) / 3.0f;
        // Walls on the outer rim belong there and are not the work of a cut.
        if (t.IsFace() || std::min({middle.x, middle.y, 20 - middle.x, 20 - middle.y}) < 0.02f) continue;
        for (const int axis : {0, 1}) {
            // All three corners share an x or y that is a multiple of 0.5, such as 7.5, so the
            // wall would stand between two blocks.
            const bool isAlongGrid = t.a[axis] == t.b[axis] && t.a[axis] == t.c[axis];
            EXPECT_FALSE(isAlongGrid && std::abs(std::remainder(t.a[axis], 0.5f)) < 1e-4f) << "a wall on a seam";
        }
        // An edge that is simplified again and again creeps by a few times the tolerance of 0.02.
        EXPECT_TRUE(std::ranges::any_of(cuts, [&](Vec2 cut) { return Distance(cut, middle) < 0.7f; }));
    }
}

TEST_F(TerrainTest, TenThousandBlocksAreAFewMeshesAndOneCanBeSingledOut) {
    Build(0.5f, 100, 2);
    // Blocks share meshes, at least 400 to a mesh on average.
    EXPECT_LE(terrain.Owner().GetAllBelow<MeshView>().size(), 25U);
    // A material of its own takes the block out of the shared mesh. The unchanged total area shows
    // that it is not drawn twice, and as an uncut inner block it needs only two triangles.
    terrain.blocks()[123]->SetMaterial({.color = kBlack});
    EXPECT_NEAR(FaceArea(), 2500, 1e-2);
    EXPECT_EQ(terrain.blocks()[123]->Owner().Get<MeshView>()->mesh->Data().TriangleCount(), 2);
}

TEST_F(TerrainTest, ACopyIsCutByItself) {
    Build(1, 4, 0);
    brush.terrain = terrain.Owner().Spawn().Get<DestructibleTerrain>();
    // The cut takes a corner off block 5, which covers 1 to 2 both ways, so it ends up with more
    // than four corners while the original keeps its full area.
    CutAt({2, 2, 0});
    EXPECT_NEAR(FaceArea(), 16, 1e-3);
    EXPECT_GT(brush.terrain->blocks()[5]->Polygons()[0].size(), 4U);
}

TEST_F(TerrainTest, AMissingBlockSizeIsAClearError) {
    // Build is not called, so the block size was never set.
    EXPECT_THROW(terrain.Initialize(), Error);
}

}  // namespace
}  // namespace Tarvo
