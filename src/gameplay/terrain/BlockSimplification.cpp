/*
 * Thins out an outline in integer units while holding it fast to the block's seams. Execute snaps
 * first, since the seam tests compare coordinates exactly, and then drops points that stray no
 * further than `epsilon`. CollectEdgeRuns relies on outlines that have been through Execute: an
 * edge a unit off its seam would pass for surface.
 */
#include "gameplay/terrain/BlockSimplification.h"

#include "gameplay/terrain/Polygons.h"

namespace Tarvo {

namespace {

/// Where a cut crosses a seam, rounding may miss the seam by this many integer units.
constexpr std::int64_t kRoundingError = 2;

// With seams at 0 and 1000, 2 becomes 0, 3 stays and 998 becomes 1000.
std::int64_t Snapped(std::int64_t value, std::int64_t low, std::int64_t high) {
    if (value <= low + kRoundingError) return low;
    return value >= high - kRoundingError ? high : value;
}

}  // namespace

ClipPolygon BlockSimplification::Execute(ClipPolygon polygon) const {
    SnapToSeams(polygon);
    if (polygon.size() < 3) return {};
    if (epsilon > 0) {
        ClipPolygon kept;
        kept.reserve(polygon.size());
        kept.push_back(polygon.front());
        KeepBetween(polygon, 0, Count(polygon) - 1, kept);
        // A shortcut across a thin neck would spoil every later cut.
        if (kept.size() < polygon.size() && !CrossesItself(kept)) polygon = std::move(kept);
    }
    // The area is signed, so a clockwise outline goes too.
    if (DoubleArea(polygon) <= 0) polygon.clear();
    return polygon;
}

// The walk starts at point 0, so a stretch that runs through that point comes out as two runs that
// meet there. An outline without seams gives one run that returns to its start.
void BlockSimplification::CollectEdgeRuns(const ClipPolygon& polygon, std::vector<EdgeRun>& runs) const {
    bool running = false;
    for (int i = 0; i < Count(polygon); ++i) {
        const Vector2i from = polygon[i], to = polygon[(i + 1) % Count(polygon)];
        const bool isSurface = !IsSeam(from, to);
        if (isSurface && !running) runs.push_back({VectorEx::ToVector2f(from)});
        if (isSurface) runs.back().push_back(VectorEx::ToVector2f(to));
        running = isSurface;
    }
}

void BlockSimplification::SnapToSeams(ClipPolygon& polygon) const {
    for (Vector2i& point : polygon) {
        point = {Snapped(point.x, currentLowerPoint.x, currentUpperPoint.x),
                 Snapped(point.y, currentLowerPoint.y, currentUpperPoint.y)};
    }
    polygon.erase(std::unique(polygon.begin(), polygon.end()), polygon.end());
    if (polygon.size() > 1 && polygon.front() == polygon.back()) polygon.pop_back();
}

// Ramer-Douglas-Peucker. Appends what stays after `first`, up to and including `last`.
void BlockSimplification::KeepBetween(const ClipPolygon& polygon, int first, int last, ClipPolygon& kept) const {
    const VectorEx::Line chord{polygon[first], polygon[last]};
    int farthest = first;
    // Starting at the tolerance makes it the threshold: with an epsilon of 10, a point 11 off the
    // chord splits the stretch, one at 10 does not.
    auto greatest = static_cast<double>(epsilon);
    for (int i = first + 1; i < last; ++i) {
        if (const double distance = chord.DistanceTo(polygon[i]); distance > greatest) {
            greatest = distance;
            farthest = i;
        }
    }
    if (farthest != first) {
        KeepBetween(polygon, first, farthest, kept);
        KeepBetween(polygon, farthest, last, kept);
        return;
    }
    // Each block is thinned out alone, so a point dropped near a seam could leave a step against
    // the neighbour.
    for (int i = first + 1; i <= last; ++i) {
        if (i == last || IsNearSeam(polygon[i])) kept.push_back(polygon[i]);
    }
}

bool BlockSimplification::IsNearSeam(Vector2i point) const {
    return std::min({point.x - currentLowerPoint.x, currentUpperPoint.x - point.x, point.y - currentLowerPoint.y,
                     currentUpperPoint.y - point.y}) <= epsilon;
}

// Both ends must lie on the same seam: an edge from the left seam to the lower one cuts a corner
// and is surface.
bool BlockSimplification::IsSeam(Vector2i from, Vector2i to) const {
    return (from.x == to.x && (from.x == currentLowerPoint.x || from.x == currentUpperPoint.x)) ||
           (from.y == to.y && (from.y == currentLowerPoint.y || from.y == currentUpperPoint.y));
}

}  // namespace Tarvo
