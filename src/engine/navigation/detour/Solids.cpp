/*
 * Makes floors inside colliders unwalkable. For each part, the upright line through each cell's
 * middle is crossed with the triangles, the crossings are sorted, and floors between an entry and
 * the exit above it are masked. It works in the field's cells and levels and relies on outward
 * winding, since an upward face counts as an exit.
 */
#include "engine/navigation/detour/Solids.h"

namespace Tarvo::Detail {
namespace {

/// Where the upright line through the middle of a cell passes a solid's surface.
struct Crossing {
    int cell;
    float height;  ///< In cells.
    bool leaves;   ///< On the way up.

    // The order of the members is the sort order: column by column, each from the bottom up.
    auto operator<=>(const Crossing&) const = default;
};

/// In cells, with whole x and z at the cells' middles.
using Triangle = std::array<Vec3, 3>;

/// Keeps a line that runs exactly between two triangles from missing both.
constexpr float kEdgeSlack = 1e-4f;

void AddCrossings(const Triangle& triangle, const rcCompactHeightfield& field, std::vector<Crossing>& crossings) {
    const auto& [a, b, c] = triangle;
    const float area = Cross(b - a, c - a).y;
    // Seen from above, an upright triangle has no area: the line cannot cross it, and the division
    // below would fail.
    if (std::abs(area) < kEdgeSlack) return;
    const Vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
    // Whole numbers are cell middles, so a triangle from 1.3 to 4.7 is tested at 2, 3 and 4.
    for (int z = std::max(0, CeilToInt(low.z)); z <= std::min(field.height - 1, FloorToInt(high.z)); ++z) {
        for (int x = std::max(0, CeilToInt(low.x)); x <= std::min(field.width - 1, FloorToInt(high.x)); ++x) {
            const Vec3 offset = Vec3(x, 0, z) - a;
            // These are the weights of b and c, and a has the rest. With 0.25 each and heights of
            // 2, 6 and 2 for a, b and c, the surface is at 3.
            const float towardB = Cross(offset, c - a).y / area, towardC = Cross(b - a, offset).y / area;
            if (std::min({towardB, towardC, 1 - towardB - towardC}) < -kEdgeSlack) continue;
            crossings.push_back({x + z * field.width, a.y + towardB * (b.y - a.y) + towardC * (c.y - a.y), area > 0});
        }
    }
}

void MaskBetween(const Crossing& bottom, const Crossing& top, rcCompactHeightfield& field) {
    const rcCompactCell& cell = field.cells[top.cell];
    for (int i = cell.index; i < cell.index + cell.count; ++i) {
        const int floor = field.spans[i].y;
        // Masks a floor if an agent on it would reach into the solid, unless the top is within a
        // step. For a solid from 50 to 200, headroom 100 and climb 20, floors at 0 and 170 go,
        // while 185 and 200 stay.
        if (floor + field.walkableHeight > bottom.height && floor + field.walkableClimb < top.height) {
            field.areas[i] = RC_NULL_AREA;
        }
    }
}

}  // namespace

void MaskInsides(const MeshData& solids, rcCompactHeightfield& field) {
    const Vec3 cellSize(field.cs, field.ch, field.cs);
    const Vec3 origin = Vec3(field.bmin[0], field.bmin[1], field.bmin[2]) + WithY(cellSize, 0) * 0.5f;
    const auto corner = [&](int index) {
        return (solids.vertices[solids.indices[index]].position - origin) / cellSize;
    };

    std::vector<Crossing> crossings;
    // Parts are handled one at a time, so overlapping colliders do not mix up their entries and
    // exits.
    for (int part = 0; part < solids.PartCount(); ++part) {
        const auto [first, count] = solids.Part(part);
        Bounds bounds;
        for (auto i = first; i < first + count; ++i) bounds.Include(corner(i));
        if (bounds.Size().y < field.walkableHeight) continue;  // No room to stand in.

        crossings.clear();
        for (auto i = first; i < first + count; i += 3) {
            AddCrossings({corner(i), corner(i + 1), corner(i + 2)}, field, crossings);
        }
        std::sort(crossings.begin(), crossings.end());
        for (int i = 1; i < Count(crossings); ++i) {
            const Crossing &below = crossings[i - 1], &above = crossings[i];
            // The slack can count a shared edge twice. Of two entries at 50 and an exit at 200,
            // only the last two pair up.
            if (below.cell == above.cell && !below.leaves && above.leaves) MaskBetween(below, above, field);
        }
    }
}

}  // namespace Tarvo::Detail
