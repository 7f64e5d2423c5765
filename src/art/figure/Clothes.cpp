// The figure from the neck down.
#include "art/figure/Tailor.h"

namespace Tarvo::Art::Detail {
namespace {

// Heights at which bands of the trunk meet. SewBody's skin and SewTop's cloth both start and stop
// at them, so moving one moves both sides of the seam.
constexpr float kHem = 0.73f, kArmpit = 1.13f, kNeck = 1.235f;
// The trunk is shallower from front to back than it is wide. Whatever is laid on its surface must
// use the same scale, as OnChest does.
constexpr Vec3 kTrunkShape{1, 1, 0.8f};
/// How far each layer stands off the skin.
constexpr float kPantsLayer = 0.007f, kTopLayer = 0.016f, kTrimLayer = 0.024f;

// Radii, with waist and chest taken before kTrunkShape flattens them.
struct Girth {
    float waist, chest, arm, leg;
};

Girth GirthOf(const Outfit& outfit) {
    switch (outfit.physique) {
        case Physique::Slim: return {0.175f, 0.195f, 0.054f, 0.076f};
        case Physique::Stout: return {0.255f, 0.22f, 0.07f, 0.097f};
        case Physique::Strong: return {0.19f, 0.24f, 0.08f, 0.092f};
        case Physique::Regular: break;
    }
    // Regular leaves the switch to arrive here.
    return {0.198f, 0.205f, 0.062f, 0.085f};
}

/// The bare trunk from crotch to neck, as (radius, height).
std::array<Vec2, 8> TrunkOutline(const Outfit& outfit) {
    const Girth girth = GirthOf(outfit);
    // Heights must rise from point to point, since TrunkRadius searches them in order and SewBand
    // copies them in order. Only the radii follow the physique, so a band cut at a given height
    // fits each of them.
    return {{{0, 0.57f},
             {girth.waist * 0.72f, 0.6f},
             {girth.waist * 0.98f, 0.69f},
             {girth.waist, 0.86f},
             {girth.chest, 1.06f},
             {girth.chest * 0.92f, 1.15f},
             {girth.chest * 0.62f, 1.21f},
             {0, kNeck}}};
}

float TrunkRadius(const Outfit& outfit, float height) {
    const auto outline = TrunkOutline(outfit);
    // Starts at 1 and stops at the last point, so there is a segment to measure on whatever the
    // height. For a Regular figure at 0.96 it stops at the point at 1.06, halfway along from 0.86,
    // which gives 0.2015 between 0.198 and 0.205.
    std::size_t i = 1;
    while (i + 1 < outline.size() && outline[i].y < height) ++i;
    return Lerp(outline[i - 1].x, outline[i].x, InverseLerp(outline[i - 1].y, outline[i].y, height));
}

// Skin, cloth and trim of the trunk share these bones and heights, so the layers bend together and
// an inner one does not poke through an outer one.
void SewOnTrunk(Tailor& tailor, const Model& model) {
    tailor.SewAcross(model, Bone::Hips, Bone::Chest, 0.78f, 1);
}

void SewLathed(Tailor& tailor, const std::vector<Vec2>& profile, Color color) {
    SewOnTrunk(tailor, Model(tailor.Sides(16, 8)).Lathe(profile, color, {.scale = kTrunkShape}));
}

/// A slice of the trunk.
void SewBand(Tailor& tailor, float from, float to, float layer, Color color) {
    // The cut ends are interpolated and the outline's own points between them are kept, so a band
    // follows the trunk's curve. From kHem to kArmpit it takes in the points at 0.86 and 1.06;
    // from 0.96 to 1.04 it has just its two ends.
    std::vector<Vec2> profile{{TrunkRadius(tailor.outfit, from), from}};
    for (const Vec2& point : TrunkOutline(tailor.outfit)) {
        // Strict comparisons keep an end that falls on an outline point from being added twice.
        if (point.y > from && point.y < to) profile.push_back(point);
    }
    profile.emplace_back(TrunkRadius(tailor.outfit, to), to);
    // Points on the axis stay there, so closed ends stay closed. Those can only clear the skin by
    // height: the shift is down below 0.9 and up above it, and reaches the full layer near the
    // neck, where kTopLayer raises 1.235 to 1.251.
    for (Vec2& point : profile) point += Vec2(point.x > 0 ? layer : 0, layer * Clamp((point.y - 0.9f) * 3, -1, 1));
    SewLathed(tailor, profile, color);
}

void SewSkirt(Tailor& tailor, float layer, Color color) {
    const float waist = GirthOf(tailor.outfit).waist + layer;
    // The first point, on the axis at 0.56, closes the skirt from below, higher than its hem at
    // 0.5. A Regular waist of 0.198 in kTopLayer becomes 0.214, and the hem 0.324.
    SewLathed(tailor, {{0, 0.56f}, {waist + 0.11f, 0.5f}, {waist + 0.06f, 0.65f}, {waist, 0.8f}}, color);
}

/// A whole arm or leg, named by its lower bone.
void SewLimbs(Tailor& tailor, Bone lower, float radius, Color color) {
    const Vec3 joint = SpecOf(lower).at;
    // `lower` needs a parent, whose joint is the top of the limb; without one the top would fall
    // on the joint itself. The limb ends 0.2 below the joint for arms and legs alike.
    const Vec3 top = SpecOf(SpecOf(lower).parent.value_or(lower)).at, end = joint + kDown * 0.2f;
    Model limb(tailor.Sides(16, 8));
    if (tailor.outfit.lowDetail) {
        // One tube without the ball, made thicker instead: a radius of 0.062 becomes 0.071.
        limb.Tube({top, joint, end}, {radius * 1.15f}, color);
    } else {
        // The ball keeps the joint round in a sharp bend, where the tube pinches.
        limb.Tube({top, joint + kUp * 0.05f, joint, joint + kDown * 0.05f, end}, {radius * 1.06f, radius * 0.94f},
                  color);
        tailor.SewPair(Model(8).Ball(radius, color, {.at = joint}), lower);
    }
    tailor.SewJointedPair(limb, lower);
}

/// Short sleeves, or the legs of shorts.
void SewStubs(Tailor& tailor, Bone upper, float radius, float length, Color color) {
    // Runs from the closed lower end up to the joint at 0, then over a rough half ball that caps
    // the shoulder or hip. The point at 0.72 lies about 1.02 radii from the joint, close to a true
    // sphere.
    const std::vector<Vec2> profile{
        {0, -length}, {radius, -length}, {radius, 0}, {radius * 0.72f, radius * 0.72f}, {0, radius}};
    tailor.SewPair(Model(tailor.Sides(12, 5)).Lathe(profile, color, {.at = SpecOf(upper).at}), upper);
}

// Keeps three places in step: SewBody leaves out the bare arms, SewTop sews whole sleeves, and
// SewTopTrim adds cuffs.
bool HasLongSleeves(Shirt top) {
    return top == Shirt::Sweater || top == Shirt::Jacket || top == Shirt::Armor;
}

Vec3 OnChest(const Outfit& outfit, float height) {
    // The layer is added before flattening, as in SewBand. A Regular chest at 0.96 gives (0.2015 +
    // 0.016) * 0.8, or 0.174.
    return {0, height, (TrunkRadius(outfit, height) + kTopLayer) * kTrunkShape.z};
}

/// What a crowd does without.
void SewTopTrim(Tailor& tailor) {
    const Outfit& outfit = tailor.outfit;
    const float arm = GirthOf(outfit).arm;
    Model trim(10);
    // A swimsuit's cloth ends at the armpit, so it has no neckline for a collar.
    if (outfit.top != Shirt::Swimsuit)
        trim.Torus(0.115f, 0.03f, outfit.trim, {.at = {0, 1.225f, 0}, .scale = kTrunkShape});
    if (outfit.top == Shirt::Tee) {
        trim.Extrude(Outlines::Star(0.075f, 0.038f), 0.03f, outfit.trim, {.at = OnChest(outfit, 1), .round = 0});
    }
    if (outfit.top == Shirt::Jacket) {
        for (const float y : {0.84f, 0.96f, 1.08f})
            trim.Ball(0.022f, outfit.trim, {.at = OnChest(outfit, y), .sides = 8});
    }
    SewOnTrunk(tailor, trim);
    if (!HasLongSleeves(outfit.top)) return;
    const Vec3 wrist = SpecOf(Bone::HandR).at + kUp * 0.075f;
    // Cuffs go on the forearm rather than the hand, so a bent wrist does not tilt them. They are
    // 0.014 wider than the arm, against the sleeve's 0.009.
    tailor.SewPair(Model(10).Cylinder(arm + 0.014f, 0.045f, outfit.trim, {.at = wrist, .round = 0}), Bone::ForearmR);
}

}  // namespace

// Sews the skin that the clothes leave open, with cream cloth in place of a missing top or pants.
// Its conditions mirror those in SewTop, SewPants and SewShoes: a new garment has to be considered
// in both, or it leaves a gap or doubled layers.
void SewBody(Tailor& tailor) {
    const Outfit& outfit = tailor.outfit;
    const Girth girth = GirthOf(outfit);
    if (outfit.top == Shirt::Bare) SewBand(tailor, kHem, kArmpit, 0, kCream);
    if (outfit.top == Shirt::Bare || outfit.top == Shirt::Swimsuit) SewBand(tailor, kArmpit, kNeck, 0, outfit.skin);
    if (outfit.pants == Pants::Bare) {
        SewBand(tailor, 0.57f, kHem, 0, kCream);
        SewStubs(tailor, Bone::ThighR, girth.leg - 0.002f, 0.12f, kCream);
    }
    if (!HasLongSleeves(outfit.top)) SewLimbs(tailor, Bone::ForearmR, girth.arm, outfit.skin);
    // Skirts and shorts need the whole leg too, since they cover only its upper part.
    if (outfit.pants != Pants::Trousers) SewLimbs(tailor, Bone::ShinR, girth.leg - 0.008f, outfit.skin);

    const Vec3 fist = SpecOf(Bone::HandR).at;
    Model hand(tailor.Sides(12, 6));
    hand.Ball(girth.arm + 0.02f, outfit.skin, {.at = fist});
    if (!outfit.lowDetail)
        hand.Ball(0.034f, outfit.skin, {.at = fist + Vec3(-0.025f, 0.012f, girth.arm + 0.005f), .sides = 8});
    tailor.SewPair(hand, Bone::HandR);

    if (outfit.shoes != Shoes::Bare) return;
    // The lowest point is 0.075 - 0.076 * 0.95, just under 0.003 above the ground.
    const Piece foot{.at = {0.11f, 0.075f, 0.035f}, .scale = {1, 0.95f, 1.6f}};
    tailor.SewPair(Model(tailor.Sides(12, 6)).Ball(0.076f, outfit.skin, foot), Bone::FootR);
}

void SewTop(Tailor& tailor) {
    const Outfit& outfit = tailor.outfit;
    const Color color = outfit.topColor;
    const float arm = GirthOf(outfit).arm;
    if (outfit.top == Shirt::Bare) return;
    // A swimsuit stops where SewBody's band of skin begins.
    SewBand(tailor, kHem, outfit.top == Shirt::Swimsuit ? kArmpit : kNeck, kTopLayer, color);
    if (HasLongSleeves(outfit.top)) {
        SewLimbs(tailor, Bone::ForearmR, arm + 0.009f, outfit.top == Shirt::Armor ? color.Darker(0.25f) : color);
    } else if (outfit.top != Shirt::Tank && outfit.top != Shirt::Swimsuit) {
        SewStubs(tailor, Bone::ArmR, arm + 0.022f, 0.13f, color);
    }

    if (outfit.top == Shirt::Stripes || outfit.top == Shirt::Swimsuit) {
        // Stripes 0.05 high with gaps of 0.06. On kTrimLayer they stand 0.008 proud of the shirt;
        // on the same layer the two surfaces would coincide.
        for (const float y : {0.79f, 0.9f, 1.01f}) SewBand(tailor, y, y + 0.05f, kTrimLayer, outfit.trim);
    } else if (outfit.top == Shirt::Sweater || outfit.top == Shirt::Tank) {
        SewBand(tailor, 0.96f, 1.04f, kTrimLayer, outfit.trim);
    } else if (outfit.top == Shirt::Dress) {
        SewSkirt(tailor, kTopLayer, color);
        SewBand(tailor, 0.79f, 0.85f, kTrimLayer, outfit.trim);
    } else if (outfit.top == Shirt::Armor) {
        SewBand(tailor, kHem, 0.81f, kTrimLayer, outfit.trim);
        // Short shoulder plates over the darker sleeves, wider than them by 0.041.
        SewStubs(tailor, Bone::ArmR, arm + 0.05f, 0.05f, color);
    }
    if (!outfit.lowDetail) SewTopTrim(tailor);
}

void SewPants(Tailor& tailor) {
    const Outfit& outfit = tailor.outfit;
    const Color color = outfit.pantsColor;
    const Girth girth = GirthOf(outfit);
    if (outfit.pants == Pants::Bare) return;
    // Reaches 0.04 above kHem, so no gap opens under a top, and lies on a thinner layer, so the
    // top hangs over it.
    SewBand(tailor, 0.57f, 0.77f, kPantsLayer, color);
    if (outfit.pants == Pants::Trousers) {
        SewLimbs(tailor, Bone::ShinR, girth.leg, color);
    } else if (outfit.pants == Pants::Skirt) {
        SewSkirt(tailor, kPantsLayer, color);
    } else {
        SewStubs(tailor, Bone::ThighR, girth.leg + 0.012f, outfit.pants == Pants::Shorts ? 0.21f : 0.15f, color);
    }
    if (outfit.pants != Pants::SwimRing) return;

    const float ring = girth.waist + 0.06f;
    Model duck(tailor.Sides(12, 6));
    duck.Torus(ring, 0.075f, kYellow, {.at = {0, 0.74f, 0}})
        .Ball(0.075f, kYellow, {.at = {0, 0.85f, ring + 0.04f}})
        .Ball(0.04f, kOrange, {.at = {0, 0.84f, ring + 0.12f}, .scale = {1.2f, 0.55f, 1.2f}})
        .Ball(0.013f, kInk, {.at = {0.038f, 0.88f, ring + 0.095f}, .sides = 6, .mirror = true});
    // The whole ring follows one bone and stays rigid while the trunk bends.
    tailor.Sew(duck, Bone::Hips);
}

void SewShoes(Tailor& tailor) {
    const Outfit& outfit = tailor.outfit;
    if (outfit.shoes == Shoes::Bare) return;
    const float x = SpecOf(Bone::FootR).at.x;
    // Stretches the round outlines below into a shoe longer than it is wide, set forward of the
    // ankle.
    const Piece last{.at = {x, 0, 0.04f}, .scale = {1, 1, 1.55f}};
    const Color sole = outfit.shoes == Shoes::Sneakers ? kWhite : outfit.shoeColor.Darker(0.3f);
    Model shoe(tailor.Sides(14, 6));
    if (outfit.lowDetail) {
        shoe.Lathe({{0, 0}, {0.105f, 0}, {0.09f, 0.11f}, {0, 0.17f}}, outfit.shoeColor, last);
    } else {
        shoe.Lathe({{0, 0}, {0.098f, 0}, {0.104f, 0.04f}, {0.09f, 0.045f}}, sole, last)
            .Lathe({{0.098f, 0.04f}, {0.09f, 0.1f}, {0.06f, 0.15f}, {0, 0.17f}}, outfit.shoeColor, last);
    }
    if (outfit.shoes == Shoes::Flippers) {
        // Flattened to a half height of 0.026 round y 0.03, so the blade stays just above the
        // ground.
        shoe.Ball(0.12f, outfit.shoeColor, {.at = {x + 0.02f, 0.03f, 0.22f}, .scale = {1, 0.22f, 1.6f}});
    }
    tailor.SewPair(shoe, Bone::FootR);
    if (outfit.shoes != Shoes::Boots) return;
    // Low-detail trousers are 15% thicker, 0.098 for a Regular leg of 0.085, so the shaft flares
    // more there, to 0.125.
    const float leg = GirthOf(outfit).leg, flare = outfit.lowDetail ? 0.04f : 0.016f;
    const std::vector<Vec2> shaft{{leg + flare - 0.02f, 0.08f}, {leg + flare, 0.26f}, {0, 0.26f}};
    // The shaft follows the shin while the shoe follows the foot, so the boot can bend at the
    // ankle.
    tailor.SewPair(Model(tailor.Sides(12, 5)).Lathe(shaft, outfit.shoeColor, {.at = {x, 0, 0}}), Bone::ShinR);
}

}  // namespace Tarvo::Art::Detail
