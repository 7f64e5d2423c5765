/*
 * Models the head and the brows round the centre of the head's ball, with z forward. Features are
 * given as (x, y) points seen from the front; OnFace puts them on the ball, and Dab and Stroke
 * turn them into ovals and lines there. Paired features are made on the right, at positive x, and
 * mirrored. The outfit's face picks the eyes and mouth and, together with its brows setting, the
 * slant of the brows.
 */
#include "art/figure/Tailor.h"

namespace Tarvo::Art::Detail {
namespace {

constexpr Color kMouth = Color::Hex(0x7A2638);
constexpr Vec2 kEye{0.105f, -0.005f};
constexpr float kMouthHeight = -0.115f;

/// The point of the face that is seen at (x, y) from the front.
Vec3 OnFace(Vec2 at) {
    // Solves the sphere for z, so `at` must lie within kHeadRadius of the middle; further out the
    // root is of a negative number.
    return {at, std::sqrt(kHeadRadius * kHeadRadius - Dot(at, at))};
}

/// A flat oval that lies on the face.
void Dab(Model& head, Vec2 at, Vec2 radii, Color color, float lift = 0, int sides = 0) {
    const Vec3 out = Normalized(OnFace(at));
    // The oval is half sunk: its centre lies 0.004 under the surface and it is 0.016 thick each
    // way, so it stands 0.012 proud. Ovals that overlap need different lifts, or the upper one is
    // hidden.
    head.Ball(1, color,
              {.at = OnFace(at) + out * (lift - 0.004f),
               .angles = ToEuler(LookRotation(out)),
               .scale = {radii, 0.016f},
               .sides = sides});
}

/// A line drawn on the face through points round `at`.
void Stroke(Model& head, const Outfit& outfit, Vec2 at, std::initializer_list<Vec2> points, float radius, Color color) {
    std::vector<Vec3> line;
    for (const Vec2& point : points) line.push_back(OnFace(at + point));
    // A crowd's lines keep their corners and have three sides.
    head.Tube(outfit.lowDetail ? line : Shapes::Curve(line, 3), {radius}, color, {.sides = outfit.lowDetail ? 3 : 6});
}

void AddRightEye(Model& side, const Outfit& outfit) {
    // Faces with closed or drawn eyes come before the low-detail test, so a crowd still shows
    // them; only the open eye is reduced to one dark oval.
    if (outfit.face == Face::Hurt) {
        for (const float up : {0.035f, -0.035f}) Stroke(side, outfit, kEye, {{0.035f, up}, {-0.03f, 0}}, 0.012f, kInk);
    } else if (outfit.face == Face::Cry) {
        Stroke(side, outfit, kEye, {{-0.04f, 0.012f}, {0, -0.008f}, {0.045f, 0.002f}}, 0.012f, kInk);
        Stroke(side, outfit, kEye, {{0.018f, -0.04f}, {0.03f, -0.1f}, {0.025f, -0.17f}}, 0.021f, kWater);
    } else if (outfit.face == Face::Grin) {
        Stroke(side, outfit, kEye, {{-0.04f, -0.01f}, {0, 0.028f}, {0.04f, -0.01f}}, 0.013f, kInk);
    } else if (outfit.lowDetail) {
        Dab(side, kEye, {0.044f, 0.055f}, kInk);
    } else {
        Dab(side, kEye, {0.054f, 0.064f}, kWhite);
        // Lifted 0.007 to show above the white, and set slightly toward the nose. Surprise shrinks
        // it from 0.039 to about 0.025 wide, which leaves more white round it.
        Dab(side, kEye - Vec2(0.005f, 0), Vec2(0.039f, 0.05f) * (outfit.face == Face::Surprised ? 0.65f : 1), kInk,
            0.007f);
        // The factor 1.05 moves the glint straight out from the head's centre, clear of the dark
        // oval.
        side.Ball(0.012f, kWhite, {.at = OnFace(kEye + Vec2(0.002f, 0.017f)) * 1.05f, .sides = 6});
    }
}

void AddMouth(Model& head, const Outfit& outfit) {
    const Vec2 at{0, kMouthHeight};
    switch (outfit.face) {
        case Face::Smile:
            return Stroke(head, outfit, at, {{-0.06f, 0.006f}, {0, -0.024f}, {0.06f, 0.006f}}, 0.011f, kMouth);
        case Face::Angry:
        case Face::Sad:
            // Angry and Sad share this mouth and differ by BrowSlant.
            return Stroke(head, outfit, at, {{-0.05f, -0.028f}, {0, -0.006f}, {0.05f, -0.028f}}, 0.011f, kMouth);
        case Face::Surprised: return Dab(head, at - Vec2(0, 0.02f), {0.034f, 0.042f}, kMouth);
        case Face::Hurt:
            Dab(head, at - Vec2(0, 0.015f), {0.07f, 0.036f}, kMouth);
            return Dab(head, at - Vec2(0, 0.014f), {0.056f, 0.02f}, kWhite, 0.005f);
        case Face::Grin:
            Stroke(head, outfit, at, {{-0.068f, 0.008f}, {0, -0.046f}, {0.068f, 0.008f}}, 0.012f, kMouth);
            Dab(head, at - Vec2(0, 0.018f), {0.056f, 0.034f}, kMouth);
            // Drawn as a thicker line over the dark oval, so it needs no lift.
            return Stroke(head, outfit, at, {{-0.052f, 0.006f}, {0, 0}, {0.052f, 0.006f}}, 0.015f, kWhite);
        case Face::Cry:
            Dab(head, at - Vec2(0, 0.018f), {0.068f, 0.048f}, kMouth);
            return Dab(head, at - Vec2(0, 0.036f), {0.04f, 0.022f}, kCoral, 0.006f);
    }
}

/// How much higher the inner end of a brow is than the outer.
float BrowSlant(const Outfit& outfit) {
    // Tested first, so a pained face overrides Stern brows.
    if (outfit.face == Face::Sad || outfit.face == Face::Cry || outfit.face == Face::Hurt) return 0.018f;
    return outfit.face == Face::Angry || outfit.brows == Brows::Stern ? -0.02f : 0.002f;
}

}  // namespace

Model HeadModel(const Outfit& outfit) {
    Model head(outfit.lowDetail ? 6 : 12);
    AddRightEye(head, outfit);
    if (!outfit.lowDetail) {
        Dab(head, {0.175f, -0.09f}, {0.045f, 0.03f}, Lerp(outfit.skin, kCoral, 0.35f), -0.005f, 10);
        head.Ball(0.055f, outfit.skin, {.at = {kHeadRadius - 0.008f, -0.03f, 0}, .scale = {0.6f, 1, 0.8f}, .sides = 8});
    }
    // Must follow the paired parts and precede the nose, mouth and skull, which lie on the middle
    // line and would otherwise be doubled.
    head.Mirror();
    if (!outfit.lowDetail) head.Ball(0.027f, Lerp(outfit.skin, kCoral, 0.15f), {.at = OnFace({0, -0.06f}), .sides = 8});
    AddMouth(head, outfit);
    return head.Ball(kHeadRadius, outfit.skin, {.sides = outfit.lowDetail ? 12 : 24});
}

Model BrowsModel(const Outfit& outfit) {
    Model brows;
    // Gives an empty model, which callers have to accept.
    if (outfit.brows == Brows::None) return brows;
    const float slant = BrowSlant(outfit), arch = outfit.brows == Brows::Raised ? 0.02f : 0.008f;
    const float radius = outfit.brows == Brows::Thick || outfit.brows == Brows::Stern ? 0.016f : 0.01f;
    // The inner end gets the slant and the outer end its negative, so 0.018 sets the ends 0.036
    // apart in height.
    Stroke(brows, outfit, kEye + Vec2(0, 0.088f), {{-0.042f, slant}, {0, arch}, {0.042f, -slant}}, radius,
           outfit.hairColor.Darker(0.25f));
    return brows.Mirror();
}

}  // namespace Tarvo::Art::Detail
