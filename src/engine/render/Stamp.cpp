/*
 * Projects a brush from the screen through a mesh into the mesh's texture. The constructor keeps
 * the triangles that may take paint, as positions and texture coordinates. DrawInto later walks
 * their texels, works out where each texel's point on the surface appears on the screen, and
 * blends in the brush found there. Both steps use the matrices stored in the brush, so later
 * camera moves do not matter.
 */
#include "engine/render/Stamp.h"

#include <array>

namespace Tarvo {
namespace {

/// The sides of the painting rectangle that a point lies beyond, as bits.
enum Beyond : unsigned { kLeftOf = 1, kBelow = 2, kRightOf = 4, kAbove = 8, kBehindEye = 16 };

// The perspective divide, with -1 to 1 mapped to 0 to 1: x = 1 at w = 2 gives 0.75.
Vec2 ScreenFraction(Vec4 clip) {
    return Vec2(clip) * (0.5f / clip.w) + 0.5f;
}

// Inside or on the border gives 0. Against corners (0, 0, 1, 1), the point (1.2, -0.1) gives
// kRightOf and kBelow, 6.
unsigned SidesBeyond(Vec2 point, Vec4 corners) {
    return (point.x < corners.x ? kLeftOf : 0U) | (point.y < corners.y ? kBelow : 0U) |
           (point.x > corners.z ? kRightOf : 0U) | (point.y > corners.w ? kAbove : 0U);
}

Vec4 Channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

Vec4 SampleSmoothly(const Bitmap& bitmap, Vec2 uv) {
    const glm::ivec2 last(bitmap.width - 1, bitmap.height - 1);
    // Texel centres lie at halves: in a width of 4, 0.5 becomes 1.5, an even mix of texels 1 and
    // 2. The clamp repeats the edge texels outside the bitmap.
    const Vec2 place = glm::clamp(uv * Vec2(last + 1) - 0.5f, Vec2(0), Vec2(last));
    const glm::ivec2 low(place), high = glm::min(low + 1, last);
    const Vec2 share = place - Vec2(low);
    const auto at = [&](int x, int y) {
        const Color8 texel = bitmap.At(x, y);
        return Vec4(texel.r, texel.g, texel.b, texel.a);
    };
    const auto row = [&](int y) { return glm::mix(at(low.x, y), at(high.x, y), share.x); };
    return glm::mix(row(low.y), row(high.y), share.y) * (1.0f / 255);
}

void Dab(Color8& texel, const Brush& brush, Vec2 onScreen) {
    // Tested for each texel, because a triangle that was kept may still stick out of the painting
    // rectangle.
    if (SidesBeyond(onScreen, brush.clamp) != 0) return;
    const Vec2 inBrush = (onScreen - Vec2(brush.rect)) / Vec2(brush.rect.z, brush.rect.w);
    const Vec4 wet = SampleSmoothly(brush.texture->Pixels(), inBrush) * Channels(brush.color);
    // This also keeps `alpha` above 0 for the division below.
    if (wet.a <= 0) return;
    const Color dry = texel.ToColor();
    // Paint over paint with colours that are not premultiplied: 0.5 over 0.5 gives an alpha of
    // 0.75, and the wet colour's share is 0.5 / 0.75, two thirds.
    const float alpha = wet.a + dry.a * (1 - wet.a);
    texel = Lerp(dry, Color{wet.r, wet.g, wet.b}, wet.a / alpha).WithAlpha(alpha);
}

/// Calls `visit(x, y, weights)` for the texels whose centres lie in the triangle. As on a graphics card, corners snap
/// to a fine grid, so that a centre on a shared edge belongs to exactly one of the two triangles.
void Rasterize(std::array<Vec2, 3> uvs, glm::ivec2 size, const auto& visit) {
    constexpr int kGrid = 256;
    std::array<glm::dvec2, 3> points;
    for (int i = 0; i < 3; ++i) points[i] = glm::round(glm::dvec2(uvs[i]) * glm::dvec2(size * kGrid)) / double{kGrid};
    const auto cross = [](glm::dvec2 a, glm::dvec2 b) { return a.x * b.y - a.y * b.x; };
    const double area = cross(points[1] - points[0], points[2] - points[0]);
    // A triangle that is flat in texture space covers no centre, and its area could not be divided
    // by.
    if (area == 0) return;

    const glm::dvec2 low = glm::min(points[0], glm::min(points[1], points[2]));
    const glm::dvec2 high = glm::max(points[0], glm::max(points[1], points[2])) + 0.5;
    // Far smaller than a grid step of 1/256, so it only decides ties. It differs in x and y so
    // that a centre on a 45 degree edge is moved off it too.
    const glm::dvec2 tieBreak(1e-7, 1e-11);
    for (int y = std::max(ToInt(low.y), 0); y < std::min(ToInt(high.y), size.y); ++y) {
        for (int x = std::max(ToInt(low.x), 0); x < std::min(ToInt(high.x), size.x); ++x) {
            const glm::dvec2 center = glm::dvec2(x, y) + 0.5 + tieBreak;
            const glm::dvec2 a = points[0] - center, b = points[1] - center, c = points[2] - center;
            // Dividing by the signed area makes the weights positive inside for either winding, so
            // mirrored texture coordinates work as well.
            const Vec3 weights(glm::dvec3(cross(b, c), cross(c, a), cross(a, b)) * (1 / area));
            if (weights.x > 0 && weights.y > 0 && weights.z > 0) visit(x, y, weights);
        }
    }
}

}  // namespace

Stamp::Stamp(const MeshData& mesh, Brush held) : brush(std::move(held)) {
    // `corners` stays empty, which PaintTexture::Add takes as nothing to paint. Dab relies on this
    // when it divides by the rectangle's size.
    if (!brush.texture || brush.rect.z <= 0 || brush.rect.w <= 0) return;
    const Mat4 toClip = brush.projection * brush.modelView;
    // A mirroring matrix reverses the winding on the screen; this sign undoes that in the facing
    // test.
    const float outward = Sign(glm::determinant(brush.modelView));
    std::vector<Vec2> places(mesh.vertices.size());
    std::vector<unsigned> beyond(mesh.vertices.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Vec4 clip = toClip * Vec4(mesh.vertices[i].position, 1);
        places[i] = ScreenFraction(clip);
        beyond[i] = clip.w > 0 ? SidesBeyond(places[i], brush.clamp) : kBehindEye;
    }
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // A side shared by all three corners puts the triangle wholly beyond it; corners beyond
        // different sides may still span the rectangle. One corner behind the eye is enough to
        // drop the triangle, as its projection means nothing. The comparison works because
        // kBehindEye is the highest bit.
        if ((beyond[a] & beyond[b] & beyond[c]) != 0 || (beyond[a] | beyond[b] | beyond[c]) >= kBehindEye) continue;
        // Front faces run clockwise on the screen, so their cross product is negative: (0, 0), (0,
        // 1), (1, 0) gives -1. Triangles seen edge on are dropped as well.
        if (Cross(places[b] - places[a], places[c] - places[a]) * outward >= 0) continue;
        for (const std::uint32_t index : {a, b, c})
            corners.push_back({mesh.vertices[index].position, mesh.vertices[index].uv});
    }
}

void Stamp::DrawInto(Bitmap& paint) const {
    const Mat4 toClip = brush.projection * brush.modelView;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Corner &a = corners[i], &b = corners[i + 1], &c = corners[i + 2];
        // The weights blend clip positions, and the divide by w comes after. Blending screen
        // positions instead would misplace the brush on surfaces that recede.
        const glm::mat3x4 clips(toClip * Vec4(a.position, 1), toClip * Vec4(b.position, 1),
                                toClip * Vec4(c.position, 1));
        Rasterize({a.uv, b.uv, c.uv}, {paint.width, paint.height},
                  [&](int x, int y, Vec3 weights) { Dab(paint.At(x, y), brush, ScreenFraction(clips * weights)); });
    }
}

}  // namespace Tarvo
