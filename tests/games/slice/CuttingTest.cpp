/*
 * Tests the cutting of outlines as plain geometry, with no game running. A concave cup with known
 * areas checks single cuts, and long random series cut fruit outlines again and again to show that
 * no area is lost or gained. Areas lists signed areas for the exact cases, while CoveredArea
 * measures the triangles that would be drawn.
 */
#include "games/slice/slicing/Cutting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/slice/scene/Fruits.h"

namespace SliceGame {
namespace {

std::vector<float> Areas(const std::vector<Outline>& pieces) {
    std::vector<float> areas;
    areas.reserve(pieces.size());
    for (const Outline& piece : pieces) areas.push_back(Outlines::SignedArea(piece));
    return areas;
}

/// What is drawn of a piece. It differs from the signed area if the outline crosses itself.
float CoveredArea(const Outline& piece) {
    const std::vector<std::uint32_t> corners = Outlines::Triangulate(piece);
    float area = 0;
    // Three indices make a triangle. Absolute values keep triangles of opposite winding from
    // cancelling each other out.
    for (int i = 0; i < Count(corners); i += 3)
        area += std::abs(Outlines::SignedArea({piece[corners[i]], piece[corners[i + 1]], piece[corners[i + 2]]}));
    return area;
}

TEST(SliceCutting, PartsConcaveShapesAndRefusesMissesAndSlivers) {
    const Outline cup{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The cup covers 3 * 2 - 1 = 5. The cut runs on beyond its two points, so at height 1.5 it
    // takes a tip of 1 * 0.5 off both prongs and leaves 4.
    EXPECT_THAT(Areas(Cut(cup, {0, 1.5f}, {1, 1.5f})), testing::UnorderedElementsAre(0.5f, 0.5f, 4));
    // This line follows the inner edge at x = 1 and still parts the cup cleanly into 1 * 2 = 2 and
    // 5 - 2 = 3.
    EXPECT_THAT(Areas(Cut(cup, {1, 0}, {1, 1})), testing::UnorderedElementsAre(2, 3));
    EXPECT_THAT(Cut(cup, {0, 5}, {1, 5}), testing::IsEmpty());
    // The strip below this line would cover only 3 * 0.03 = 0.09, so the whole cut is refused.
    EXPECT_THAT(Cut(cup, {0, 0.03f}, {1, 0.03f}), testing::IsEmpty());
    // Two equal points give no direction to cut along.
    EXPECT_THAT(Cut(cup, {1, 0.5f}, {1, 0.5f}), testing::IsEmpty());
}

TEST(SliceCutting, ThousandsOfRandomCutsKeepAFruitsArea) {
    Generator chance(11);
    int cuts = 0;
    for (int round = 0; round < 400; ++round) {
        const FruitKind& kind = FruitKinds()[round % Count(FruitKinds())];
        std::vector<Outline> pieces{kind.outline};
        for (int attempt = 0; attempt < 60; ++attempt) {
            const int index = chance.Int(0, Count(pieces));
            const Outline piece = pieces[index];
            // Often right through corners, and so along edges and earlier cuts.
            const auto point = [&] {
                return chance.Chance(0.4f) ? chance.Pick(piece) : Centroid(piece) + chance.InCircle() * 0.4f;
            };
            const Vec2 from = point(), to = point();
            const std::vector<Outline> parts = chance.Chance(0.1f) ? Shatter(piece, chance) : Cut(piece, from, to);
            // A refused cut returns nothing, and the piece has to stay in the list or its area
            // would be lost.
            if (parts.empty()) continue;
            ++cuts;
            pieces.erase(pieces.begin() + index);
            pieces.insert(pieces.end(), parts.begin(), parts.end());
        }

        float area = 0;
        for (const Outline& piece : pieces) {
            ASSERT_GE(Outlines::SignedArea(piece), kLeastPieceArea);
            // The covered area, unlike the signed one, also exposes pieces whose outline crosses
            // itself.
            area += CoveredArea(piece);
        }
        ASSERT_NEAR(area, Outlines::SignedArea(kind.outline), 1e-3f) << kind.name << " in round " << round;
    }
    // Out of 400 * 60 = 24000 attempts enough must succeed, or the area would be kept merely
    // because nothing was cut.
    EXPECT_GT(cuts, 4000);
}

}  // namespace
}  // namespace SliceGame
