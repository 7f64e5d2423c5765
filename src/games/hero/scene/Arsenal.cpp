/*
 * Builds the hero's skills as objects below it, with their models, colliders, trails, sounds and
 * tuning numbers. Sword and Orbit keep their hitting parts as inactive children, while Laser,
 * Fireball and Freeze are given a template. What deals damage gets its ZorDamageOnTouch from Arm,
 * and its trigger colliders lie on kSkillLayer, because only layers tell friend from foe.
 * AddSkills is the one way in, and has to run before the hero's OnStart, which collects the skills
 * once.
 */
#include "games/hero/scene/Arsenal.h"

#include "art/Cues.h"
#include "art/Palette.h"
#include "art/Props.h"
#include "art/Sounds.h"
#include "art/effects/Bits.h"
#include "art/effects/Effects.h"
#include "art/motion/Idle.h"
#include "art/motion/PopIn.h"
#include "engine/effects/Trail.h"
#include "engine/scene/Scene.h"
#include "games/hero/scene/Layers.h"
#include "games/hero/skills/ZorSkillFireball.h"
#include "games/hero/skills/ZorSkillFreeze.h"
#include "games/hero/skills/ZorSkillLaser.h"
#include "games/hero/skills/ZorSkillOrbit.h"
#include "games/hero/skills/ZorSkillSword.h"

namespace HeroGame {
namespace {

constexpr Color kIce = Color::Hex(0x8FDFFF);
constexpr Color kBeam = Color::Hex(0x2F7BFF);
constexpr float kSlashReach = 3.1f;
// Shared by the crescent's sweep and the sword skill's damageDura, so the two change together.
constexpr float kSlashSeconds = 0.22f;
constexpr float kOrbitRadius = 2.2f;
const Material kShining{.glow = 1, .castsShadow = false};

Model Sword() {
    const Outline blade{{-0.07f, 0.12f}, {0.07f, 0.12f}, {0.08f, 0.75f}, {0, 0.92f}, {-0.08f, 0.75f}};
    // The blade is drawn in x and y and turned 90 degrees about y, which brings its width along z,
    // in line with the guard.
    return Model(Shapes::kLow)
        .Extrude(blade, 0.05f, {Art::kSteel.Lighter(0.5f), kWhite}, {.angles = {0, 90, 0}})
        .Rod({0, 0.11f, -0.14f}, {0, 0.11f, 0.14f}, 0.04f, Art::kGold)
        .Rod({0, -0.12f, 0}, {0, 0.1f, 0}, 0.035f, Art::kBark);
}

/// Lies flat, thickest toward the end that leads.
Model Crescent() {
    constexpr int kSteps = 20;
    Outline outer, inner;
    // Goes from 20 to 160 degrees in 20 steps of 7 degrees, collecting both edges of the arc.
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const Vec2 way{CosDeg(Lerp(20, 160, t)), SinDeg(Lerp(20, 160, t))};
        outer.push_back(way * kSlashReach);
        // Squaring t moves the thickest point from the middle to t of about 0.71, near 119
        // degrees, where the blade is 1.3 deep. At both ends the thickness is 0 and the inner
        // point would repeat the outer one, so those are left out.
        if (i > 0 && i < kSteps) inner.push_back(way * (kSlashReach - 1.3f * SinDeg(180 * t * t)));
    }
    // The inner edge is added backward, so that the outline runs out along one edge and home along
    // the other without crossing itself.
    outer.insert(outer.end(), inner.rbegin(), inner.rend());
    return Model().Add(Shapes::Polygon(outer), kWhite, {.angles = {90, 0, 0}}).Paint([](const Vertex& vertex) {
        // Blue at a distance of 1.8 from the center, white at the rim of 3.1. Laying the shape
        // flat does not change these distances.
        return Lerp(Art::kBlue.Lighter(0.3f), kWhite,
                    InverseLerp(kSlashReach - 1.3f, kSlashReach, Length(vertex.position)));
    });
}

Model Shield() {
    const Outline kite = Outlines::Rounded(
        {{-0.45f, 0.45f}, {0, 0.55f}, {0.45f, 0.45f}, {0.42f, -0.15f}, {0, -0.6f}, {-0.42f, -0.15f}}, 0.1f);
    // The depths grow from 0.12 to 0.18 to 0.24, so each smaller layer stands out from the one
    // around it instead of being buried in it.
    return Model()
        .Extrude(kite, 0.12f, Art::kGold)
        .Extrude(Outlines::Inset(kite, 0.09f), 0.18f, {Art::kBlue.Darker(0.15f), Art::kBlue}, {.round = 0})
        .Extrude(Outlines::Star(0.24f, 0.1f, 4), 0.24f, Art::kCream, {.round = 0});
}

Model IceCrystals() {
    const auto shard = [](float height, float lean, float out) {
        return Model().Lathe({{0.2f, 0}, {0.27f, height * 0.7f}, {0, height}}, {kIce.Darker(0.1f), kIce.Lighter(0.7f)},
                             {.at = {0, -0.05f, out}, .angles = {lean, 0, 0}, .sides = 4, .faceted = true});
    };
    // The disc is added after Around, so it is there once and is not repeated with the shards.
    return shard(1.2f, 12, 0.5f)
        .Add(shard(0.75f, 28, 0.5f), {.angles = {0, 60, 0}})
        .Around(3)
        .Add(Shapes::Disc(0.95f, 9), kIce.Lighter(0.6f), {.at = {0, 0.07f, 0}});
}

/// Whips its object round whenever it appears.
class Sweep final : public Component {
public:
    // The angles are set back first, because the last sweep left the object turned; without that
    // each slash would start where the one before it ended.
    void OnEnable() override { Tween::TurnAboutSelf(Owner().SetLocalAngles({0, 50, 0}), {0, -90, 0}, kSlashSeconds); }
};

// Sets only the knock-back. The damage keeps its default here, so it has to be filled in before a
// hit can hurt.
ZorDamageOnTouch& Arm(Object& object, float knockBack) {
    auto& touch = object.Add<ZorDamageOnTouch>();
    touch.knockBackForce = knockBack;
    return touch;
}

Object& AddMissileTemplate(std::string name, float radius, int mostHits) {
    Object& missile = Scene::AddTemplate(std::move(name)).SetLayer(kSkillLayer);
    missile.Add<Body>().SetKinematic();
    missile.Add<SphereCollider>(radius).SetTrigger();
    // A missile disappears after mostHits hits: 4 for the beam, 3 for the fireball. A 0 would let
    // it hit without end.
    Arm(missile, 0).MaxPassThrough = mostHits;
    return missile;
}

void AddSword(Zorero& hero, Object& hand, Animator& animator) {
    hero.sword = Art::Place(hand, MeshOf<Sword>());
    hero.sword->SetActive(false);

    Object& object = hero.Owner().AddChild("Sword", kUp);
    object.Add<Body>().SetKinematic();
    auto& skill = object.Add<ZorSkillSword>();
    skill.Cooldown = 0.8f;
    skill.damageDura = kSlashSeconds;
    skill.animator = animator;
    for (int i = 0; i < Count(skill.damageArea); ++i) {
        // The first area faces forward and the second backward.
        Object& area = object.AddChild("Slash").SetLocalAngles({0, i == 0 ? 0 : 180, 0}).SetLayer(kSkillLayer);
        // Switched off before Sweep and the sound are added, as both act when their object is
        // enabled.
        area.SetActive(false);
        // The center lies 3.1 - 2.3 = 0.8 ahead, so the sphere ends at 3.1, level with the
        // crescent's rim, and reaches 1.5 behind the area's origin.
        area.Add<SphereCollider>(2.3f, kForward * (kSlashReach - 2.3f)).SetTrigger();
        Art::Place(area, MeshOf<Crescent>(), kZero, 0, 1, kShining).Add<Sweep>();
        skill.damageArea[i] = Arm(area, 0.3f);
    }
    // Only the first area has the sound, so that two slashes at once do not play it twice.
    skill.damageArea[0]->Owner().Add<Art::SoundOnEnable>(Art::Sounds::Whoosh(), 0.5f);
}

void AddOrbit(Zorero& hero) {
    Object& object = hero.Owner().AddChild("Orbit");
    object.Add<Body>().SetKinematic();
    // The shields below have colliders but no ZorDamageOnTouch of their own; this one, next to the
    // Body, stands for all four.
    Arm(object, 0.25f);
    auto& skill = object.Add<ZorSkillOrbit>();
    skill.Cooldown = 3;
    skill.damageDura = 2.6f;
    skill.rotateSpeed = 330;
    skill.damageArea = object.AddChild("Shields", kUp);
    skill.damageArea->SetActive(false);

    // The second stands opposite the first.
    constexpr std::array kYaws{0.0f, 180.0f, 90.0f, 270.0f};
    for (int i = 0; i < Count(kYaws); ++i) {
        // Turning forward by the yaw gives a place on a circle of 2.2: yaw 0 lies ahead, 90 to the
        // side. The array's order is also the order in skill.shields.
        Object& shield = skill.damageArea->AddChild("Shield", Euler(0, kYaws[i], 0) * kForward * kOrbitRadius);
        shield.SetLayer(kSkillLayer).Add<SphereCollider>(0.85f).SetTrigger();
        shield.Add<Trail>(TrailOptions{.width = 0.5f, .seconds = 0.16f, .colors = {{kWhite, Art::kYellow}}});
        Object& look = Art::Place(shield, MeshOf<Shield>(), kZero, 0, 1, Art::kPickupLook);
        // The shield object itself is not turned, so its look takes the same yaw to face outward,
        // and leans by 50 degrees.
        look.SetLocalAngles({-50, kYaws[i], 0}).Add<Art::PopIn>(0.25f, 0.1f);
        skill.shields[i] = shield;
    }
}

void AddLaser(Zorero& hero) {
    Object& beam = AddMissileTemplate("Beam", 0.55f, 4);
    Art::Place(beam, Art::Bits::Ball(), kZero, 0, 0.5f, kShining);
    beam.Add<Trail>(TrailOptions{
        .width = 0.6f, .endWidth = 0.3f, .seconds = 0.3f, .colors = {{kIce, kBeam, kBeam}}, .fades = false});
    // The narrower trail lies 0.1 higher, so from above it shows on top of the wide one. Both last
    // 0.3 seconds and so keep the same length.
    beam.AddChild("Core", kUp * 0.1f)
        .Add<Trail>(TrailOptions{.width = 0.25f, .endWidth = 0.1f, .seconds = 0.3f, .fades = false});
    beam.Add<Art::SoundOnEnable>(Art::Sounds::Zap(), 0.3f);

    auto& skill = hero.Owner().AddChild("Laser", kUp).Add<ZorSkillLaser>();
    // The field's name speaks of a fireball, but here it takes the beam, and in AddFreeze the ice.
    skill.fireballTemplate = beam;
    skill.Cooldown = 1.1f;
}

void AddFireball(Zorero& hero) {
    Object& ball = AddMissileTemplate("Fireball", 0.8f, 3);
    Art::Place(ball, Art::Bits::Ball(), kZero, 0, 0.85f, {.color = Art::kYellow, .glow = 1.2f});
    // Gravity points up, so the flames rise, and they shrink to nothing over their life instead of
    // vanishing at full size.
    Art::AddParticles(ball, "Flames",
                      {.rate = 55,
                       .looping = true,
                       .playOnEnable = true,
                       .radius = 0.15f,
                       .speed = {0.3f, 1.2f},
                       .lifetime = {0.2f, 0.35f},
                       .gravity = kUp * 5.0f,
                       .size = {0.55f, 0.9f},
                       .sizeOverLife = {1, 0.7f, 0},
                       .colorOverLife = {{Art::kYellow, Art::kOrange, Art::kRed}},
                       .mesh = Art::Bits::Ball(),
                       .material = kShining});
    ball.Add<Art::SoundOnEnable>(Art::Sounds::Shot(), 0.15f);

    auto& skill = hero.Owner().AddChild("Fireballs", kUp).Add<ZorSkillFireball>();
    skill.fireballTemplate = ball;
    skill.Cooldown = 1.2f;
    skill.damageDura = 0.9f;
    skill.distance = 8;
    skill.count = 4;
}

void AddFreeze(Zorero& hero) {
    // Not made by AddMissileTemplate: the ice has no collider and no ZorDamageOnTouch, so touching
    // it does not hurt. This fits the skill table, which reads no damage for Freeze.
    Object& ice = Scene::AddTemplate("Ice");
    ice.Add<MeshView>(MeshOf<IceCrystals>(), Material{.glow = 0.45f, .gloss = 1, .castsShadow = false});
    ice.Add<Art::PopIn>(0.2f, 0.2f);
    ice.Add<Art::SoundOnEnable>(Art::Sounds::Clang(), 0.12f);

    auto& skill = hero.Owner().AddChild("Freeze").Add<ZorSkillFreeze>();
    skill.fireballTemplate = ice;
    skill.Cooldown = 2;
    skill.damageDura = 2;
}

}  // namespace

// Each type needs a ZorSkill here, because UpgradeSkill does nothing for a type that FindSkill
// cannot find.
void AddSkills(Zorero& hero, Object& hand, Animator& animator) {
    AddSword(hero, hand, animator);
    AddOrbit(hero);
    AddLaser(hero);
    AddFireball(hero);
    AddFreeze(hero);
    Object& passives = hero.Owner().AddChild("Passives");
    // Passives share one object and need no class of their own, since Zorero::ApplyPassive does
    // their work when they are picked.
    for (const SkillType type : {SkillType::Magnet, SkillType::Armor, SkillType::Heart}) passives.Add<ZorSkill>(type);
}

}  // namespace HeroGame
