/*
 * Models the hair and the hats of an outfit, with the origin at the centre of the head. HairModel
 * and HatModel are the ways in, and most parts are placed by angle through OnHead or turned as
 * rings about the upright axis. CoversCrown keeps the two in step: a hat that covers the crown
 * gets a dome, and the hair under it goes without crest and fringe. Low detail outfits get coarser
 * shapes and lose some small ones.
 */
#include "art/figure/Tailor.h"

namespace Tarvo::Art::Detail {
namespace {

// Slightly outside the head, so that the skin does not show through the hair.
constexpr float kScalp = kHeadRadius + 0.022f;

/// Up from the horizon and round from the nose, in degrees.
Vec3 OnHead(float up, float round, float radius = kScalp) {
    // (0, 0) is straight ahead, (90, 0) the crown and (0, 90) the right side. An `up` beyond 90
    // carries on over the crown and down the back.
    return Euler(-up, round, 0) * kForward * radius;
}

/// The top of a sphere down to a latitude, with a lip that tucks into the head, tipped back by `tilt` degrees.
void AddShell(Model& model, const Outfit& outfit, float radius, float latitude, float tilt, Color color) {
    const int steps = outfit.lowDetail ? 3 : 7;
    // The lip: this first point lies 4 degrees below the rim and 0.02 inside the head, which hides
    // the shell's open edge.
    std::vector<Vec2> profile{Vec2(CosDeg(latitude - 4), SinDeg(latitude - 4)) * (kHeadRadius - 0.02f)};
    for (int i = 0; i < steps; ++i) {
        // Stops short of 90, since the pole is added below with a radius of exactly 0. From
        // latitude 12 in 3 steps this gives 12, 38 and 64 degrees.
        const float degrees = Lerp(latitude, 90, static_cast<float>(i) / steps);
        profile.push_back(Vec2(CosDeg(degrees), SinDeg(degrees)) * radius);
    }
    profile.emplace_back(0, radius);
    model.Lathe(profile, color, {.angles = {-tilt, 0, 0}, .sides = outfit.lowDetail ? 10 : 24});
}

// The headband, the crown and the glasses leave the top of the head open, so hair has to show
// there.
bool CoversCrown(Hat hat) {
    return hat != Hat::None && hat != Hat::Headband && hat != Hat::Crown && hat != Hat::Glasses;
}

void AddFringe(Model& hair, Color color) {
    // Each lock packs degrees up, degrees round and ball radius into one vector.
    for (const Vec3& lock : {Vec3(43, -30, 0.1f), Vec3(45, 4, 0.115f), Vec3(40, 36, 0.09f)}) {
        hair.Ball(lock.z, color,
                  {.at = OnHead(lock.x, lock.y, kHeadRadius - 0.01f),
                   .angles = {-lock.x, lock.y, 18},
                   .scale = {1.25f, 0.75f, 0.6f}});
    }
}

void AddSpike(Model& hair, float up, float round, Color color) {
    // The base starts at -0.04 to root the spike in the hair. It leans only 0.8 of the way to the
    // surface's own slope: at 52 up that is 30.4 degrees and not 38, so the spikes sweep upward.
    hair.Lathe({{0.085f, -0.04f}, {0.05f, 0.06f}, {0, 0.14f}}, color,
               {.at = OnHead(up, round), .angles = {(90 - up) * 0.8f, round, 0}});
}

/// What a hat would hide.
void AddCrest(Model& hair, const Outfit& outfit) {
    const Color color = outfit.hairColor;
    if (outfit.hair == Hair::Spiky) {
        AddSpike(hair, 85, 0, color);
        for (int i = 0; i < 6; ++i) AddSpike(hair, 52, 60.0f * i, color);
    } else if (outfit.hair == Hair::Mohawk) {
        // Runs from 48 degrees above the face over the crown to 163, which is 17 above the horizon
        // at the back.
        for (int i = 0; i < 6; ++i) AddSpike(hair, 48 + 23.0f * i, 0, color);
    } else if (outfit.hair == Hair::Buns) {
        hair.Ball(0.11f, color,
                  {.at = OnHead(48, 105, kScalp + 0.05f), .sides = outfit.lowDetail ? 8 : 12, .mirror = true});
    } else if (outfit.hair == Hair::Curly) {
        hair.Ball(0.15f, color, {.at = OnHead(90, 0, 0.24f)});
        for (int i = 0; i < 7; ++i) hair.Ball(0.125f, color, {.at = OnHead(50, 360.0f * i / 7, 0.26f)});
        if (outfit.lowDetail) return;
        // The lowest curls go from 85 round to 275 degrees, the same distance either side of the
        // back, and leave the face free.
        for (int i = 0; i < 6; ++i) hair.Ball(0.115f, color, {.at = OnHead(14, 85 + 38.0f * i, 0.26f)});
    }
}

/// Hats are modelled upright, and then pushed back off the forehead.
Model UprightHat(const Outfit& outfit) {
    const Color color = outfit.hatColor;
    // A little wider than the scalp, so a hat's dome clears the shell of hair beneath it.
    const float radius = kScalp + 0.02f;
    Model hat(outfit.lowDetail ? 6 : 16);
    // A strip round the head between two heights. `at` finds the sphere's radius at height y and
    // adds the lift; the ends at -0.04 sink the strip's edges into the head. Heights must stay
    // within `radius`, or the root has no real value.
    const auto band = [&](float from, float to, float out, Color coat) {
        const auto at = [&](float y, float lift) { return Vec2(std::sqrt(radius * radius - y * y) + lift, y); };
        hat.Lathe({at(from, -0.04f), at(from, out), at(to, out), at(to, -0.04f)}, coat,
                  {.sides = outfit.lowDetail ? 10 : 24});
    };
    if (CoversCrown(outfit.hat)) AddShell(hat, outfit, radius, 12, 0, color);
    switch (outfit.hat) {
        case Hat::Cap:
            return hat
                .Ball(0.2f, color.Darker(0.15f),
                      {.at = {0, 0.085f, 0.3f}, .angles = {10, 0, 0}, .scale = {1.1f, 0.13f, 1}})
                .Ball(0.03f, outfit.trim, {.at = kUp * radius, .sides = 6});
        case Hat::Beanie:
            band(0.06f, 0.14f, 0.018f, outfit.trim);
            return hat.Ball(0.07f, outfit.trim, {.at = kUp * (radius + 0.04f)});
        case Hat::Headband: band(0.07f, 0.14f, 0.004f, color); return hat;
        case Hat::Helmet: band(0.045f, 0.085f, 0.035f, color.Darker(0.18f)); return hat;
        case Hat::Horns:
            band(0.055f, 0.115f, 0.014f, kGold);
            return hat.Tube({{0.25f, 0.17f, 0}, {0.38f, 0.23f, 0}, {0.42f, 0.38f, 0}}, {0.065f, 0.05f, 0.012f}, kCream,
                            {.mirror = true});
        case Hat::Crown:
            // One point of the crown, repeated six times round the axis. This comes before the
            // ring and the jewel, which are wanted once.
            hat.Lathe({{0.05f, 0}, {0, 0.12f}}, kGold, {.at = {0, 0.345f, 0.14f}, .angles = {12, 0, 0}, .sides = 5})
                .Around(6);
            return hat.Cone(0.17f, 0.195f, 0.11f, kGold, {.at = {0, 0.3f, 0}, .round = 0})
                .Ball(0.03f, color, {.at = {0, 0.31f, 0.185f}, .sides = outfit.lowDetail ? 4 : 8});
        case Hat::Cowboy:
            band(0.1f, 0.16f, 0.008f, outfit.trim);
            // The brim's profile runs outward along the underside, curls up at the edge and comes
            // back along the top, which gives it thickness.
            return hat
                .Lathe({{0.25f, 0.06f}, {0.44f, 0.07f}, {0.5f, 0.125f}, {0.43f, 0.1f}, {0.25f, 0.1f}}, color,
                       {.sides = outfit.lowDetail ? 10 : 24})
                .Cone(0.26f, 0.2f, 0.22f, color, {.at = {0, 0.29f, 0}});
        case Hat::Glasses:
        case Hat::None: break;
    }
    return hat;
}

}  // namespace

Model HairModel(const Outfit& outfit) {
    const Color color = outfit.hairColor;
    Model hair(outfit.lowDetail ? 6 : 12);
    if (outfit.hair == Hair::Bald) return hair;
    // Tipping the shell back by 36 degrees lifts its rim off the forehead and lowers it as far
    // over the nape. A mohawk has no shell, so the sides stay bare.
    if (outfit.hair != Hair::Mohawk) AddShell(hair, outfit, kScalp, 0, 36, color);
    if (outfit.hair == Hair::Bob) {
        hair.Ball(0.2f, color, {.at = {0.19f, -0.04f, -0.07f}, .scale = {0.75f, 1.1f, 1}, .mirror = true})
            .Ball(0.23f, color, {.at = {0, -0.04f, -0.12f}, .scale = {1.15f, 1, 1}});
    } else if (outfit.hair == Hair::Ponytail) {
        const std::vector<Vec3> tail{{0, 0.02f, -0.29f}, {0, 0.02f, -0.39f}, {0, -0.1f, -0.44f}, {0, -0.26f, -0.4f}};
        hair.Tube(outfit.lowDetail ? tail : Shapes::Curve(tail, 3), {0.05f, 0.09f, 0.075f, 0.02f}, color);
    }
    // What was added so far hangs below a hat and stays; the rest would poke through it.
    if (CoversCrown(outfit.hat)) return hair;
    AddCrest(hair, outfit);
    const bool combed = outfit.hair != Hair::Mohawk && outfit.hair != Hair::Curly && outfit.hair != Hair::Spiky;
    if (combed && outfit.hat != Hat::Headband && !outfit.lowDetail) AddFringe(hair, color);
    return hair;
}

Model HatModel(const Outfit& outfit) {
    if (outfit.hat != Hat::Glasses) return Model().Add(UprightHat(outfit), {.angles = {-17, 0, 0}});
    // Only one lens and one arm are modelled, then mirrored. The bridge crosses the middle, so it
    // is added after that.
    return Model(outfit.lowDetail ? 4 : 12)
        .Torus(0.078f, 0.011f, outfit.hatColor, {.at = {0.105f, -0.005f, 0.29f}, .angles = {90, 16, 0}})
        .Tube({{0.18f, 0.01f, 0.265f}, {0.27f, 0.015f, 0.14f}, {0.295f, 0.015f, 0}}, {0.01f}, outfit.hatColor)
        .Mirror()
        .Rod({-0.03f, 0.01f, 0.31f}, {0.03f, 0.01f, 0.31f}, 0.01f, outfit.hatColor);
}

}  // namespace Tarvo::Art::Detail
