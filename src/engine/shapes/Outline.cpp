/*
 * Makes polygon outlines, reshapes and measures them, and cuts them into triangles. The ready
 * shapes run counter-clockwise, but Inset and Triangulate take either direction and use the sign
 * of SignedArea to tell which it is. Triangulate works on a counter-clockwise copy and cuts off
 * one corner at a time, chosen by FindEar, until fewer than three are left. CornerOf supplies a
 * corner with its two neighbours, wrapping round the ends of the list.
 */
#include "engine/shapes/Outline.h"

#include <numeric>

namespace Tarvo::Outlines {
namespace {

Vec2 Direction(float degrees) {
    return {CosDeg(degrees), SinDeg(degrees)};
}

struct Corner {
    Vec2 before, at, after;

    /// Positive at the convex corners of a counter-clockwise outline.
    float Turn() const { return Cross(at - before, after - at); }

    bool Covers(Vec2 point) const {
        // FindEar tests every point of the outline, the triangle's own corners among them, so
        // points equal to a corner must not count. Points on an edge do.
        if (point == before || point == at || point == after) return false;
        return Cross(at - before, point - before) >= 0 && Cross(after - at, point - at) >= 0 &&
               Cross(before - after, point - after) >= 0;
    }
};

Corner CornerOf(const Outline& outline, int index) {
    const int count = Count(outline);
    return {outline[WrapIndex(index - 1, count)], outline[index], outline[WrapIndex(index + 1, count)]};
}

/// A corner that can be cut off a counter-clockwise outline; failing that, the one that does the least harm.
int FindEar(const Outline& outline, int searchFrom) {
    int flattest = 0;
    for (int tried = 0; tried < Count(outline); ++tried) {
        const int index = (searchFrom + tried) % Count(outline);
        const Corner corner = CornerOf(outline, index);
        const auto covered = [&](Vec2 point) { return corner.Covers(point); };
        if (corner.Turn() > 0 && std::ranges::none_of(outline, covered)) return index;
        // Remembers the corner with the smallest turn for when no ear is found. Some index always
        // comes back, so Triangulate can go on cutting and comes to an end.
        if (std::abs(corner.Turn()) < std::abs(CornerOf(outline, flattest).Turn())) flattest = index;
    }
    return flattest;
}

}  // namespace

Outline Circle(float radius, int sides) {
    Outline outline;
    // Starts at the top and runs counter-clockwise: 4 sides give top, left, bottom, right.
    for (int i = 0; i < sides; ++i) outline.push_back(Direction(90 + 360.0f * i / sides) * radius);
    return outline;
}

Outline Rectangle(Vec2 size, float cornerRadius) {
    constexpr int kSteps = 4;
    const Vec2 half = size * 0.5f;
    // Stops just short of half the shorter side, so that neighbouring arcs do not end in the same
    // point. A 2 by 1 rectangle asked for radius 1 gets 0.4995.
    const float radius = Clamp(cornerRadius, 0, std::min(half.x, half.y) * 0.999f);
    Outline outline;
    float degrees = 0;
    for (const Vec2& side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        // A sharp corner is one point and a rounded one five, so the outline has 4 or 20 points.
        for (int i = 0; i <= (radius > 0 ? kSteps : 0); ++i) {
            outline.push_back(side * (half - radius) + Direction(degrees + 90.0f * i / kSteps) * radius);
        }
        degrees += 90;
    }
    return outline;
}

Outline Star(float outerRadius, float innerRadius, int points) {
    Outline outline = Circle(1, 2 * points);
    // Even corners are the tips, beginning with the one at the top; 5 points make 10 corners, 36
    // degrees apart.
    for (int i = 0; i < Count(outline); ++i) outline[i] *= i % 2 == 0 ? outerRadius : innerRadius;
    return outline;
}

Outline Heart(float width) {
    constexpr Vec2 kLobeCenter{0.225f, 0.175f};
    constexpr float kLobeRadius = 0.275f;
    // The right half for a width of 1, from the bottom tip up round the lobe to the notch.
    Outline outline{{0, -0.45f}, {0.07f, -0.42f}, {0.27f, -0.23f}};
    for (float degrees = -35; degrees < 130; degrees += 22.5f) {
        outline.push_back(kLobeCenter + Direction(degrees) * kLobeRadius);
    }
    outline.push_back({0, 0.33f});
    // Mirrors the right half in reverse order to keep going counter-clockwise. The first and last
    // points lie on x = 0 and are skipped, or they would appear twice.
    for (int i = Count(outline) - 2; i > 0; --i) outline.push_back(outline[i] * Vec2(-1, 1));
    for (Vec2& point : outline) point *= width;
    return outline;
}

Outline Arrow(Vec2 size, float shaft, float head) {
    const Vec2 half = size * 0.5f;
    // Where the head meets the shaft: size (1, 2) with shares 0.4 and 0.5 gives (0.2, 0).
    const Vec2 neck{half.x * shaft, half.y - size.y * head};
    return {{0, half.y},       {-half.x, neck.y}, {-neck.x, neck.y}, {-neck.x, -half.y},
            {neck.x, -half.y}, {neck.x, neck.y},  {half.x, neck.y}};
}

Outline Rounded(const Outline& outline, float reach, int steps) {
    if (reach <= 0 || steps < 1) return outline;
    // Just short of half, so that two curves never end in the same point.
    constexpr float kLongestShare = 0.49f;
    Outline rounded;
    for (int i = 0; i < Count(outline); ++i) {
        const auto [before, at, after] = CornerOf(outline, i);
        const auto toward = [&, at = at](Vec2 other) {
            return Lerp(at, other, std::min(reach / Distance(at, other), kLongestShare));
        };
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A quadratic curve that has the corner as its control point, so it leaves and joins
            // the edges along their own directions. Each corner becomes `steps` + 1 points: a
            // square with 3 steps has 16.
            rounded.push_back(Lerp(Lerp(toward(before), at, t), Lerp(at, toward(after), t), t));
        }
    }
    return rounded;
}

Outline Inset(const Outline& outline, float distance) {
    // Keeps the mitre of a needle-sharp corner from shooting off.
    constexpr float kSharpestMitre = 0.2f;
    // Left of the travel is inside for a counter-clockwise outline; the sign turns the offset
    // round for a clockwise one.
    const float inward = Sign(SignedArea(outline)) * distance;
    Outline inset;
    for (int i = 0; i < Count(outline); ++i) {
        const auto [before, at, after] = CornerOf(outline, i);
        const Vec2 in = Normalized(at - before), out = Normalized(after - at);
        // The mitre that moves both edges by the full distance: at a right angle from (1, 0) to
        // (0, 1) it is (1, 1), which turned left shifts the corner by (-1, 1) times the distance.
        const Vec2 along = (in + out) / std::max(1 + Dot(in, out), kSharpestMitre);
        inset.push_back(at + Vec2(-along.y, along.x) * inward);
    }
    return inset;
}

Outline Moved(Outline outline, Vec2 offset, float degreesCounterClockwise) {
    const Vec2 right = Direction(degreesCounterClockwise), up{-right.y, right.x};
    // Turns about the origin first and then shifts, so the offset itself is not turned.
    for (Vec2& point : outline) point = offset + right * point.x + up * point.y;
    return outline;
}

float SignedArea(const Outline& outline) {
    float doubled = 0;
    // Adds up a fan of triangles from the first corner; parts outside a concave outline cancel
    // out. Fewer than three corners give 0.
    for (int i = 2; i < Count(outline); ++i) doubled += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return doubled / 2;
}

bool Contains(const Outline& outline, Vec2 point) {
    bool inside = false;
    for (int i = 0; i < Count(outline); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % Count(outline)];
        // A corner level with the point counts as below it for both its edges, so it is not
        // crossed twice. This also skips level edges, which would have no height to divide by.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        // Each edge crossed to the right of the point flips the answer, so an odd number means
        // inside.
        if (point.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, point.y))) inside = !inside;
    }
    return inside;
}

std::vector<std::uint32_t> Triangulate(const Outline& outline) {
    Outline left = outline;
    std::vector<std::uint32_t> numbers(outline.size()), triangles;
    std::iota(numbers.begin(), numbers.end(), 0);
    if (SignedArea(outline) < 0) {
        std::ranges::reverse(left);
        // Reversed together with the points, so that the indices still refer to the caller's
        // outline.
        std::ranges::reverse(numbers);
    }
    for (int ear = 0; Count(left) >= 3;) {
        // After the erase, `ear` is the corner that followed the one cut off. Searching from one
        // further on spreads the cuts round the outline; FindEar wraps the start.
        ear = FindEar(left, ear + 1);
        // After, at, before: backwards along a counter-clockwise outline, hence clockwise. It must
        // be read before the erase below shifts the numbers.
        for (const int step : {1, 0, -1}) triangles.push_back(numbers[WrapIndex(ear + step, Count(left))]);
        left.erase(left.begin() + ear);
        numbers.erase(numbers.begin() + ear);
    }
    return triangles;
}

}  // namespace Tarvo::Outlines
