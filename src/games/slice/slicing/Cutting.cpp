/*
 * Splits polygons along an endless line and breaks them into fragments. Cut measures how far each
 * corner lies from the line, RunsOnSide gathers the stretches of outline on one side, and JoinRuns
 * closes those stretches into pieces. One sliver refuses the whole cut, so callers get either all
 * the pieces or none. Shatter goes through Halve, which tries Cut at several random angles through
 * the centroid.
 */
#include "games/slice/slicing/Cutting.h"

namespace SliceGame {
namespace {

constexpr float kLeastThickness = 0.04f;  // Area over half the perimeter.
constexpr int kHalvingTries = 8;

/// A stretch of the outline from where it comes over the line to where it goes back.
using Run = std::vector<Vec2>;

std::vector<Run> RunsOnSide(const Outline& outline, const std::vector<float>& heights, bool left) {
    const int count = Count(outline);
    // A corner exactly on the line has height 0 and counts as left, so each corner belongs to just
    // one side.
    const auto inside = [&](int i) { return (heights[i % count] >= 0) == left; };
    int start = 0;
    while (start < count && inside(start)) ++start;

    std::vector<Run> runs;
    // With no corner off this side the line misses the shape. The other side then finds no run
    // either, and Cut returns nothing.
    if (start == count) return runs;
    // The walk begins at a corner off this side, so no run is split where the list wraps round,
    // and the first crossing opens a run before runs.back() is used.
    for (int i = start; i < start + count; ++i) {
        const int a = i % count, b = (i + 1) % count;
        if (!inside(a) && inside(b)) runs.emplace_back();
        // Heights of 3 and -1 put the crossing 3 / (3 + 1) = 0.75 of the way along the edge. The
        // divisor cannot be zero, since just one of the two heights is negative.
        if (inside(a) != inside(b))
            runs.back().push_back(Lerp(outline[a], outline[b], heights[a] / (heights[a] - heights[b])));
        if (inside(b)) runs.back().push_back(outline[b]);
    }
    return runs;
}

/// The line enters and leaves the shape in turn, so the n-th run to end along it is continued by the n-th to begin.
void JoinRuns(const std::vector<Run>& runs, Vec2 along, std::vector<Outline>& pieces) {
    const auto ordered = [&](auto endOf) {
        std::vector<int> order(runs.size());
        for (int i = 0; i < Count(order); ++i) order[i] = i;
        std::ranges::stable_sort(order, {}, [&](int i) { return Dot(endOf(runs[i]), along); });
        return order;
    };
    const std::vector<int> ending = ordered([](const Run& run) { return run.back(); });
    const std::vector<int> beginning = ordered([](const Run& run) { return run.front(); });

    constexpr int kUsed = -1;
    std::vector<int> next(runs.size());
    // Take a U cut across both prongs, at 0 to 1 and 2 to 3 along the line. Below it, one run goes
    // from 0 to 3 and the notch from 2 to 1. Ends at 1 and 3 pair with beginnings at 0 and 2,
    // which links both runs into one base. Above it, each prong links to itself.
    for (int n = 0; n < Count(runs); ++n) next[ending[n]] = beginning[n];
    for (int first = 0; first < Count(runs); ++first) {
        if (next[first] == kUsed) continue;
        Outline& piece = pieces.emplace_back();
        // Each link is marked used as it is followed, so the walk stops on coming back to its
        // first run and no run lands in two pieces.
        for (int i = first; next[i] != kUsed; i = std::exchange(next[i], kUsed)) {
            piece.insert(piece.end(), runs[i].begin(), runs[i].end());
        }
        // A corner on the line is also its own crossing point and would otherwise appear twice in
        // a row.
        piece.erase(std::unique(piece.begin(), piece.end()), piece.end());
    }
}

bool IsSliver(const Outline& piece) {
    float perimeter = 0;
    for (int i = 0; i < Count(piece); ++i) perimeter += Distance(piece[i], piece[(i + 1) % Count(piece)]);
    // The second limit catches long strips: 4 by 0.03 has an area of 0.12, above the least area,
    // but falls short of 0.04 * 8.06 / 2 = 0.16.
    return Outlines::SignedArea(piece) < std::max(kLeastPieceArea, kLeastThickness * perimeter / 2);
}

/// Roughly across the longest reach from the middle, so that fragments come out chunky.
std::vector<Outline> Halve(const Outline& outline, Generator& chance) {
    const Vec2 middle = Centroid(outline);
    const Vec2 reach = std::ranges::max(outline, {}, [&](Vec2 corner) { return Distance(corner, middle); }) - middle;
    const float across = Degrees(std::atan2(reach.y, reach.x)) + 90;
    for (int attempt = 1; attempt <= kHalvingTries; ++attempt) {
        // The spread widens with each try, from 20 degrees either way at first to 160 at the
        // eighth, so a shape that resists the preferred direction gets others.
        const float angle = across + chance.Float(-20, 20) * static_cast<float>(attempt);
        std::vector<Outline> halves = Cut(outline, middle, middle + Vec2(CosDeg(angle), SinDeg(angle)));
        if (!halves.empty()) return halves;
    }
    return {};
}

}  // namespace

std::vector<Outline> Cut(const Outline& outline, Vec2 from, Vec2 to) {
    const Vec2 along = Normalized(to - from);
    std::vector<float> heights;
    heights.reserve(outline.size());
    // As the direction has unit length, this is the signed distance from the line, positive on its
    // left.
    for (const Vec2& corner : outline) heights.push_back(Cross(along, corner - from));

    std::vector<Outline> pieces;
    for (const bool left : {true, false}) JoinRuns(RunsOnSide(outline, heights, left), along, pieces);
    if (std::ranges::any_of(pieces, IsSliver)) return {};
    return pieces;
}

std::vector<Outline> Shatter(const Outline& outline, Generator& chance) {
    std::vector<Outline> fragments;
    for (const Outline& half : Halve(outline, chance)) {
        const std::vector<Outline> quarters = Halve(half, chance);
        // A half that cannot be cut again is kept whole, so its area is not lost.
        if (quarters.empty()) fragments.push_back(half);
        fragments.insert(fragments.end(), quarters.begin(), quarters.end());
    }
    return fragments;
}

Vec2 Centroid(const Outline& outline) {
    Vec2 moment(0);
    for (int i = 0; i < Count(outline); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % Count(outline)];
        moment += (a + b) * Cross(a, b);
    }
    // The area must not be zero. For a unit square at the origin the moment is (3, 3), and
    // dividing by 6 gives (0.5, 0.5).
    return moment / (6 * Outlines::SignedArea(outline));
}

bool Touches(const Outline& outline, Vec2 from, Vec2 to) {
    const auto separates = [](Vec2 a, Vec2 b, Vec2 p, Vec2 q) {
        return (Cross(b - a, p - a) < 0) != (Cross(b - a, q - a) < 0);
    };
    for (int i = 0; i < Count(outline); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % Count(outline)];
        if (separates(a, b, from, to) && separates(from, to, a, b)) return true;
    }
    // With no edge crossed the segment is wholly inside or wholly outside, so testing one end
    // settles it.
    return Outlines::Contains(outline, from);
}

}  // namespace SliceGame
