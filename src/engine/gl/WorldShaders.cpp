/*
 * Holds the GLSL of the world: the frame block shared by all programs, the mesh stages and the
 * sky. WorldPass joins the pieces, with the frame block first and kSkyFunctions ahead of the mesh
 * and sky fragment stages, which use its output variable and its functions. Light is computed in
 * linear space and encoded just before fog, so fog mixes with sky colours that are already
 * encoded.
 */
#include "engine/gl/WorldShaders.h"

namespace Tarvo::WorldShaders {

// Under std140 a vec3 starts on a multiple of 16 bytes, and the float after it fills the gap: the
// three matrices take 192 bytes, so fogColor is at 192, eye at 208 and fogStart at 220. The block
// is filled from a FrameUniforms object, which has to keep this order. Linear turns 0.5 into about
// 0.22, and Encoded cuts off light above 1 before turning it back.
const std::string_view kFrameBlock = R"(
layout(std140) uniform Frame {
    mat4 viewProjection;
    mat4 shadowProjection;
    mat4 pixelToRay;
    vec4 fogColor;
    vec3 eye;          float fogStart;
    vec3 forward;      float fogEnd;
    vec3 toSun;        float shadowDistance;
    vec3 sunLight;     float shadowTexel;
    vec3 ambientBelow; float skyPerPixel;
    vec3 ambientAbove; float skyPerElevation;
};

const float kGamma = 2.2;

vec3 Linear(vec3 color) { return pow(max(color, 0.0), vec3(kGamma)); }
vec3 Encoded(vec3 light) { return pow(clamp(light, 0.0, 1.0), vec3(1.0 / kGamma)); }
)";

// A transform travels as three rows of four, so multiplying the position from the left takes its
// dot product with each row. With 256 bones to a texture row, bone 300 is read from texel 44 * 3 =
// 132 of row 1. Normals use the cofactors of the rows: stretching x by 2 gives the factors 1, 2,
// 2, so (1, 1, 0) turns toward (1, 2, 0) and stays upright on the stretched surface. A negative
// determinant flips the sign back.
const std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec4 inBones;
layout(location = 5) in vec4 inWeights;
layout(location = 6) in mat3x4 inRows;
layout(location = 9) in vec4 inTint;
layout(location = 10) in vec3 inTraits;  // Glow, gloss, first bone.

uniform vec4 uvTransform;
uniform sampler2D bones;

#ifndef DEPTH_ONLY
out vec3 position;
// Centroid, or multisampling would extrapolate them past the edges of thin triangles, which sparkles.
centroid out vec3 normal;
centroid out vec4 albedo;
out vec2 uv;
flat out vec2 traits;
#endif

mat3x4 Bone(float number) {
    int perRow = textureSize(bones, 0).x / 3;
    int index = int(inTraits.z + number);
    ivec2 at = ivec2(index % perRow * 3, index / perRow);
    return mat3x4(texelFetch(bones, at, 0), texelFetch(bones, at + ivec2(1, 0), 0),
                  texelFetch(bones, at + ivec2(2, 0), 0));
}

mat3x4 Rows() {
#ifdef SKINNED
    mat3x4 rows = Bone(inBones[0]) * inWeights[0];
    for (int i = 1; i < 4; ++i) {
        if (inWeights[i] > 0.0) rows += Bone(inBones[i]) * inWeights[i];
    }
    return rows;
#else
    return inRows;
#endif
}

// By the inverse transpose, up to a positive factor: right under uneven and mirrored scale.
vec3 TurnNormal(vec3 n, mat3 rows) {
    mat3 cofactors = mat3(cross(rows[1], rows[2]), cross(rows[2], rows[0]), cross(rows[0], rows[1]));
    vec3 turned = n * cofactors * (dot(rows[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
    return turned / max(length(turned), 1e-18);
}

void main() {
    mat3x4 rows = Rows();
    vec3 world = vec4(inPosition, 1.0) * rows;
#ifdef DEPTH_ONLY
    gl_Position = shadowProjection * vec4(world, 1.0);
#else
    gl_Position = viewProjection * vec4(world, 1.0);
    position = world;
    normal = TurnNormal(inNormal, mat3(rows));
    vec4 color = inColor * inTint;
    albedo = vec4(Linear(color.rgb), color.a);
    uv = inUv * uvTransform.xy + uvTransform.zw;
    traits = inTraits.xy;
#endif
}
)";

// The corners are (-1, -1), (3, -1) and (-1, 3), which cover the screen without a diagonal seam.
// With z and w both 1, the depth is exactly 1.
const std::string_view kSkyVertex = R"(
// One triangle over the whole screen, at the far plane.
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0); }
)";

// These need the frame block before them. Sky scales t so that its ends fall on texel centres:
// with three colours, t of 0, 0.5 and 1 reads at 0.5/3, 1.5/3 and 2.5/3, which are the pure
// colours, and values between them blend two neighbours.
const std::string_view kSkyFunctions = R"(
uniform sampler2D skyColors;
out vec4 fragment;

vec3 Ray() { return normalize((pixelToRay * vec4(gl_FragCoord.xy, 0.0, 1.0)).xyz); }

// Behind this fragment, gamma-encoded.
vec3 Sky() {
    float t = clamp(gl_FragCoord.y * skyPerPixel + Ray().y * skyPerElevation, 0.0, 1.0);
    float count = float(textureSize(skyColors, 0).x);
    return textureLod(skyColors, vec2((t * (count - 1.0) + 0.5) / count, 0.5), 0.0).rgb;
}

// Less than half a step of 8-bit colour either way, which breaks up the bands in slow gradients.
float Dither() {
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    return (noise - 0.5) * (0.9 / 255.0);
}
)";

// Sunlight wraps a little past the edge: a facing of 0 still gets 0.18 / 1.18, about 0.15, of the
// sun. At -kWrap and below, diffuse and highlight are both zero, so Sunlit skips its lookups. Glow
// up to 1 fades lighting out, and from 1 to 2 it moves the colour to white. With fog from 10 to
// 30, a distance of 20 gives half haze. Opaque surfaces then mix toward fog colour and sky, while
// blended ones lose alpha instead, since what lies behind them already has its own fog.
const std::string_view kMeshFragment = R"(
in vec3 position;
centroid in vec3 normal;
centroid in vec4 albedo;
in vec2 uv;
flat in vec2 traits;

uniform sampler2D image;
uniform mediump samplerCube reflection;
uniform sampler2DShadow shadowMap;
uniform float fogged;
uniform int blend;

const int kOpaque = 0, kAlpha = 1;
const float kWrap = 0.18;
const float kShininess = 44.0;
const float kHighlight = 0.9;
const float kRim = 0.16;

// Four bilinear taps, placed and weighted so that together they are a smooth tent over four by four texels.
float FilterShadow(vec3 at) {
    float size = float(textureSize(shadowMap, 0).x);
    vec2 cell = floor(at.xy * size + 0.5);
    vec2 within = at.xy * size + 0.5 - cell;
    vec2 highShare = (1.0 + 2.0 * within) / 4.0;
    vec2 low = (cell - 1.5 + (2.0 - within) / (3.0 - 2.0 * within)) / size;
    vec2 high = (cell + 0.5 + within / (1.0 + 2.0 * within)) / size;
    vec4 taps = vec4(textureLod(shadowMap, vec3(low, at.z), 0.0),
                     textureLod(shadowMap, vec3(low.x, high.y, at.z), 0.0),
                     textureLod(shadowMap, vec3(high.x, low.y, at.z), 0.0),
                     textureLod(shadowMap, vec3(high, at.z), 0.0));
    vec2 rows = mix(taps.xy, taps.zw, highShare.x);
    return mix(rows.x, rows.y, highShare.y);
}

// 1 in the sun, 0 in shadow.
float Sunlit(vec3 n, float facing) {
    float fade = smoothstep(0.85, 1.0, dot(position - eye, forward) / max(shadowDistance, 1e-6));
    if (fade >= 1.0 || facing <= -kWrap) return 1.0;

    // The more a surface slants away from the sun, the further the taps must stand off it to miss its own depth.
    float slant = sqrt(max(1.0 - facing * facing, 0.0));
    vec3 lifted = position + n * (shadowTexel * (0.2 + 1.6 * slant));
    return mix(FilterShadow((shadowProjection * vec4(lifted, 1.0)).xyz * 0.5 + 0.5), 1.0, fade);
}

vec3 Lit(vec3 color, float gloss) {
    vec3 n = normalize(gl_FrontFacing ? normal : -normal);
    vec3 toEye = -Ray();
    float facing = dot(n, toSun);
    vec3 sun = sunLight * Sunlit(n, facing);
    vec3 ambient = mix(ambientBelow, ambientAbove, n.y * 0.5 + 0.5);

    float diffuse = max(facing + kWrap, 0.0) / (1.0 + kWrap);
    float highlight = pow(max(dot(n, normalize(toSun + toEye)), 0.0), kShininess) * smoothstep(0.0, 0.2, facing);
    // Floors are seen at a grazing angle all over, so a rim would only wash them out.
    float rim = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), 3.0) * (1.0 - smoothstep(0.85, 1.0, n.y));
    return color * (ambient + sun * diffuse) + sun * (highlight * gloss * kHighlight) + ambient * (rim * kRim);
}

void main() {
    vec4 surface = albedo;
#ifdef TEXTURED
    vec4 texel = texture(image, uv);
    surface *= vec4(Linear(texel.rgb), texel.a);
#endif
    float glow = traits.x;
    vec3 light = glow < 1.0 ? mix(Lit(surface.rgb, traits.y), surface.rgb, glow) : surface.rgb;
#ifdef REFLECTING
    vec3 mirrored = reflect(Ray(), normalize(normal)) * vec3(1.0, -1.0, 1.0);  // See GpuCube.
    light = mix(light, Linear(texture(reflection, mirrored).rgb) * surface.rgb, traits.y);
#endif
    vec3 color = mix(Encoded(light), vec3(1.0), clamp(glow - 1.0, 0.0, 1.0));
    float alpha = blend == kOpaque ? 1.0 : clamp(surface.a, 0.0, 1.0);

    float fog = fogged * clamp((distance(position, eye) - fogStart) / (fogEnd - fogStart), 0.0, 1.0);
    if (fog > 0.0) {
        float haze = smoothstep(0.0, 1.0, fog);
        if (blend == kOpaque) {
            float skyShare = mix(1.0, smoothstep(0.6, 1.0, fog), fogColor.a);
            color = mix(color, mix(fogColor.rgb, Sky(), skyShare), haze);
        } else {
            alpha *= 1.0 - haze;
        }
    }
    // Premultiplied, so one blend function serves all: an additive surface covers nothing.
    fragment = vec4((color + Dither()) * alpha, blend <= kAlpha ? alpha : 0.0);
}
)";

// `fragment` is declared in kSkyFunctions, so this only works appended to it. It uses the same Sky
// as fogged opaque surfaces, so a surface that fades fully into fog matches the sky around it.
const std::string_view kSkyFragment = R"(
void main() { fragment = vec4(Sky() + Dither(), 1.0); }
)";

// Depth is written without any help from the shader, and the shadow framebuffer has no colour
// attachment to fill.
const std::string_view kDepthFragment = R"(
void main() {}
)";

}  // namespace Tarvo::WorldShaders
