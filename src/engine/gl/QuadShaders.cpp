/*
 * Holds the GLSL that turns each quad into a shape with smooth edges. The vertex stage projects
 * the corners and hands on the shape's parameters; the fragment stage picks a distance function by
 * kind, turns the distance into coverage and writes premultiplied colour. A kind without a branch
 * of its own, such as kEdge, uses vPoint.x as its distance.
 */
#include "engine/gl/QuadShaders.h"

namespace Tarvo::QuadShaders {

// The locations must agree with the Attribute calls in QuadPass. Shape and style are passed flat,
// because an interpolated kind could fall just below its whole number and be truncated to another
// kind.
const std::string_view kVertex = R"(
uniform mat4 uProjection;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aPoint;
layout(location = 2) in vec4 aShape;
layout(location = 3) in float aSoftness;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec2 aKindAndGreyed;
out vec2 vPoint;
out vec4 vColor;
flat out vec4 vShape;
flat out vec3 vStyle;

void main() {
    gl_Position = uProjection * vec4(aPosition, 1.0);
    vPoint = aPoint;
    vColor = aColor;
    vShape = aShape;
    vStyle = vec3(aKindAndGreyed, aSoftness);
}
)";

// Distances are negative inside. With `pixel` at 2 and no softness, a distance of -1 gives full
// coverage, 0 gives half and 1 gives none. A box with vShape.w above 0 keeps only a band along its
// edge: for a width of 3, distance -1 stays inside, but -5 becomes max(-5, 5 - 3) = 2 and
// vanishes. A sector with vShape.w at 0 is cut straight by its wedge; otherwise round caps sit on
// the ends of its arc. Greying mixes the brightness a quarter of the way to 0.8, so 0.4 becomes
// 0.5.
const std::string_view kFragment = R"(
uniform sampler2D uSheet;
uniform sampler2D uPicture;
uniform vec2 uSheetRange;  // The distances that 0 and 1 stand for.
in vec2 vPoint;
in vec4 vColor;
flat in vec4 vShape;
flat in vec3 vStyle;  // Kind, greyed, softness.
out vec4 outColor;

// As in QuadKind.
const int kBox = 0, kPicture = 1, kSector = 2, kEdge = 3, kGlyph = 4;
const float kPi = 3.14159265;
const float kSharpen = 0.7;  // Leans toward the finer mipmap.

float BoxDistance(vec2 p) {
    vec2 q = abs(p) - vShape.xy + vShape.z;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
}

// The wedge that spreads `halfAngle` either side of +y.
float WedgeDistance(vec2 p, float halfAngle) {
    if (halfAngle >= kPi - 1e-4) return -1e4;
    vec2 side = vec2(sin(halfAngle), cos(halfAngle));
    p.x = abs(p.x);
    return length(p - side * max(dot(p, side), 0.0)) * sign(side.y * p.x - side.x * p.y);
}

float SectorDistance(vec2 p) {
    float ring = abs(length(p) - vShape.x) - vShape.y;
    float wedge = WedgeDistance(p, vShape.z);
    if (vShape.w == 0.0) return max(ring, wedge);
    vec2 end = vec2(sin(vShape.z), cos(vShape.z)) * vShape.x;
    return wedge <= 0.0 ? ring : distance(vec2(abs(p.x), p.y), end) - vShape.y;
}

float SweepDistance(vec2 p) {
    float halfAngle = vShape.w * kPi, c = cos(halfAngle), s = sin(halfAngle);
    return WedgeDistance(mat2(c, s, -s, c) * p, halfAngle);
}

void main() {
    // Derivatives are only defined outside the branches.
    vec2 dx = dFdx(vPoint), dy = dFdy(vPoint);
    float pixel = sqrt(0.5 * (dot(dx, dx) + dot(dy, dy)));
    int kind = int(vStyle.x);
    vec4 color = vColor;
    float edge = vPoint.x;
    if (kind == kBox) {
        edge = BoxDistance(vPoint);
        if (vShape.w > 0.0) edge = max(edge, -edge - vShape.w);
    } else if (kind == kPicture) {
        vec2 toUv = 0.5 / vShape.xy;
        color *= textureGrad(uPicture, vPoint * toUv + 0.5, dx * toUv * kSharpen, dy * toUv * kSharpen);
        edge = max(BoxDistance(vPoint), SweepDistance(vPoint));
    } else if (kind == kSector) {
        edge = SectorDistance(vPoint);
    } else if (kind == kGlyph) {
        float stored = textureLod(uSheet, vPoint / vec2(textureSize(uSheet, 0)), 0.0).r;
        edge = mix(uSheetRange.x, uSheetRange.y, stored) - vShape.x;
        // Tiny letters must not blur wider than the sheet reaches, or their whole cells would show.
        pixel = min(pixel, 2.0 * min(uSheetRange.x - vShape.x, vShape.x - uSheetRange.y));
    }
    float coverage = clamp(0.5 - edge / max(pixel + vStyle.z, 1e-5), 0.0, 1.0);
    if (vStyle.z > 0.0) coverage = smoothstep(0.0, 1.0, coverage);
    if (vStyle.y > 0.0) color.rgb = vec3(mix(dot(color.rgb, vec3(0.3, 0.59, 0.11)), 0.8, 0.25));
    outColor = vec4(color.rgb, 1.0) * color.a * coverage;
}
)";

}  // namespace Tarvo::QuadShaders
