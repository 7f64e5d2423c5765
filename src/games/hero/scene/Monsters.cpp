/*
 * Models the monsters and builds the two templates that the horde spawns from. Both start from
 * AddMonster, which gives them a layer, a touch trigger, damage and a hurt flash, and then they
 * part ways. The common enemy has a kinematic body steered by a navigation agent and carries four
 * looks under one animator. The boss is a physical body with a solid collider, a scaled figure and
 * a club. Meshes and state machines are shared between the copies.
 */
#include "games/hero/scene/Monsters.h"

#include "art/Cues.h"
#include "art/Props.h"
#include "art/Sounds.h"
#include "art/figure/Figure.h"
#include "art/motion/PopIn.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Scene.h"
#include "games/hero/ZorDamageOnTouch.h"
#include "games/hero/ZorEnemy.h"
#include "games/hero/scene/HurtFlash.h"
#include "games/hero/scene/Layers.h"

namespace HeroGame {
namespace {

/// A hundred may be in view, so each keeps to some 350 triangles.
constexpr int kSides = 10;
constexpr int kCoinPercent = 15;

/// Two glaring eyes that look along z, tipped up toward the camera.
Model Glare(Vec3 at) {
    // Only the right eye is modelled; mirroring makes the left. The pupil sits forward of the
    // white by 0.1, and the box above them is a slanted brow.
    const Model eye =
        Model(8)
            .Ball(0.15f, kWhite, {.at = {0.18f, 0, 0}})
            .Ball(0.08f, Art::kInk, {.at = {0.16f, 0, 0.1f}, .sides = 6})
            .Box({0.32f, 0.08f, 0.16f}, Art::kInk, {.at = {0.18f, 0.12f, 0.05f}, .angles = {0, 0, 22}, .round = 0});
    return Model().Add(eye, {.at = at, .angles = {-25, 0, 0}, .mirror = true});
}

// The base lies at the origin and the tip on the y axis, so a spike can be placed by its root and
// tilted from there.
Model Spike(float radius, float height, Coat coat) {
    return Model().Lathe({{radius, 0}, {0, height}}, coat, {.sides = 5});
}

Model Pumpkin() {
    // One stretched ball, set 0.24 off the axis and repeated five times, makes the ribs. The stalk
    // and the face are added after Around so that they are not repeated with it.
    return Model(8)
        .Ball(0.36f, {Art::kOrange.Darker(0.15f), Art::kOrange}, {.at = {0, 0.48f, 0.24f}, .scale = {1, 1.25f, 1}})
        .Around(5)
        .Cone(0.12f, 0.07f, 0.35f, Art::kLeaf.Darker(0.3f),
              {.at = {0, 1, 0}, .angles = {-12, 0, 10}, .round = 0, .sides = 5})
        .Add(Glare({0, 0.7f, 0.47f}));
}

Model Beetle() {
    Model legs;
    for (const float z : {-0.3f, 0.0f, 0.3f}) {
        // The turn of -z x 80 gives 24, 0 and -24 degrees, which fans the three legs out, and
        // mirroring makes them six.
        legs.Add(Spike(0.08f, 0.45f, Art::kInk),
                 {.at = {0.4f, 0.25f, z}, .angles = {0, -z * 80, -115}, .mirror = true});
    }
    return Model(kSides)
        .Ball(0.5f, {Art::kRed.Darker(0.25f), Art::kRed}, {.at = {0, 0.45f, -0.12f}, .scale = {1, 0.8f, 1.15f}})
        .Ball(0.32f, Art::kInk.Lighter(0.15f), {.at = {0, 0.45f, 0.42f}, .sides = 8})
        .Add(Spike(0.12f, 0.35f, Art::kCream), {.at = {0.2f, 0.75f, -0.3f}, .angles = {-20, 0, -20}, .mirror = true})
        .Add(Spike(0.14f, 0.4f, Art::kCream), {.at = {0, 0.8f, 0.02f}})
        .Add(legs)
        .Add(Glare({0, 0.62f, 0.58f}));
}

Model Turnip() {
    // Modelled apart from the body so that Around repeats the leaf alone. The three leaves stand
    // 120 degrees apart, and the later turn by 60 puts a gap, not a leaf, over the face.
    const Model leaves =
        Model()
            .Ball(0.16f, {Art::kLeaf.Darker(0.35f), Art::kLeaf.Darker(0.1f)},
                  {.at = {0, 1.25f, 0.17f}, .angles = {30, 0, 0}, .scale = {1, 2.2f, 0.5f}, .sides = 6})
            .Around(3);
    return Model(kSides)
        .Lathe({{0, 0}, {0.2f, 0.15f}, {0.45f, 0.38f}, {0.52f, 0.62f}, {0.44f, 0.86f}, {0.22f, 1.02f}, {0, 1.05f}},
               {Art::kCream, Color::Hex(0xE8479B)})
        .Add(leaves, {.angles = {0, 60, 0}})
        .Add(Glare({0, 0.74f, 0.42f}));
}

Model Bat() {
    const Outline wing{{0, 0.2f},       {0.35f, 0.35f}, {0.7f, 0.05f},  {0.6f, -0.25f},
                       {0.42f, -0.08f}, {0.28f, -0.3f}, {0.15f, -0.1f}, {0, -0.2f}};
    return Model(kSides)
        .Ball(0.4f, {Art::kViolet.Darker(0.25f), Art::kViolet}, {.at = {0, 1, 0}})
        .Add(Spike(0.14f, 0.35f, Art::kViolet), {.at = {0.2f, 1.28f, 0}, .angles = {0, 0, -18}, .mirror = true})
        .Extrude(wing, 0.05f, Art::kViolet.Darker(0.35f),
                 {.at = {0.3f, 1.05f, 0}, .angles = {65, 0, 10}, .round = 0, .mirror = true})
        .Add(Glare({0, 1.1f, 0.3f}));
}

/// Each look moves in its own way; the clip drives all four, of which one shows.
StateMachinePtr Gaits() {
    // Entries are matched by name to the children made in AddEnemyTemplate, so the two lists of
    // names must agree. Each gives angles, then offset, then scale. The pumpkin widens by 1.14
    // twice as it drops to 0.82, which keeps its volume near 1.07 and makes it look squashed, not
    // shrunk.
    const Posture down{{"Pumpkin", kZero, kZero, {1.14f, 0.82f, 1.14f}},
                       {"Beetle", {0, 12, 4}},
                       {"Turnip", {8, 0, 14}},
                       {"Bat", {0, 0, 8}, {0, -0.12f, 0}, {1.15f, 1, 1}}};
    const Posture up{{"Pumpkin", {8, 0, 0}, {0, 0.35f, 0}, {0.94f, 1.1f, 0.94f}},
                     {"Beetle", {0, -12, -4}},
                     {"Turnip", {8, 0, -14}},
                     {"Bat", {0, 0, -8}, {0, 0.15f, 0}, {0.8f, 1, 1}}};
    // The second pose comes at 0.22, half of the 0.44 loop, so the way up and the way back take
    // equally long.
    return StateMachine("Chase", Clip::Loop(0.44f, {{0, down}, {0.22f, up}})).Build();
}

Model Club() {
    // A stud is tipped by 90 degrees to point outward, with its base at 0.12 sunk into wood that
    // is about 0.14 thick at that height.
    const Model studs =
        Model().Add(Spike(0.05f, 0.14f, Art::kCream), {.at = {0, 0.55f, 0.12f}, .angles = {90, 0, 0}}).Around(6);
    return Model()
        .Tube({{0, -0.12f, 0}, {0, 0.25f, 0}, {0, 0.6f, 0}}, {0.04f, 0.08f, 0.15f}, {Art::kBark, Art::kWood})
        .Add(studs);
}

/// The trigger reaches above the height of the hero's scan.
ZorEnemy& AddMonster(std::string name, float radius) {
    // Leaves out the body and the means of moving, which differ between the two templates and are
    // added by the callers.
    Object& object = Scene::AddTemplate(std::move(name)).SetLayer(kEnemyLayer);
    object.Add<SphereCollider>(radius, kUp * 0.9f).SetTrigger();
    object.Add<ZorDamageOnTouch>();
    auto& enemy = object.Add<ZorEnemy>();
    enemy.invincibilityDuration = 0.15f;
    object.Add<HurtFlash>(enemy);
    return enemy;
}

}  // namespace

Object& AddEnemyTemplate() {
    ZorEnemy& enemy = AddMonster("Enemy", 0.5f);
    enemy.useNavmesh = true;
    enemy.coinRate = kCoinPercent;

    Object& object = enemy.Owner();
    // Kinematic, so the agent alone moves it and collisions do not push it about.
    object.Add<Body>().SetKinematic();
    object.Add<Art::PopIn>(0.35f, 0.1f);
    auto& agent = object.Add<NavigationAgent>();
    agent.speed = 3.1f;
    agent.radius = 0.5f;
    // Short enough to keep hurting: the trigger's 0.5 and the hero's 0.4 add up to 0.9, so the
    // spheres still overlap when the agent halts at 0.7.
    agent.stoppingDistance = 0.7f;

    const std::pair<const char*, MeshPtr> looks[] = {{"Pumpkin", MeshOf<Pumpkin>()},
                                                     {"Beetle", MeshOf<Beetle>()},
                                                     {"Turnip", MeshOf<Turnip>()},
                                                     {"Bat", MeshOf<Bat>()}};
    // All four looks go under the one template, named to match the poses in Gaits. A name without
    // a pose there would leave that look without its own movement.
    for (const auto& [name, mesh] : looks) Art::Place(object, mesh).name = name;
    static const StateMachinePtr gaits = Gaits();
    enemy.animator = object.Add<Animator>(gaits);
    return object;
}

Object& AddBossTemplate() {
    ZorEnemy& boss = AddMonster("Boss", 0.85f);
    boss.moveSpeed = 2.2f;
    // Just inside the reach of touch: the trigger's 0.85 and the hero's 0.4 make 1.25. A larger
    // stop distance could leave the boss standing too far off to do damage.
    boss.stopDistance = 1.2f;
    boss.coinRate = 0;

    // It wades straight through the horde, and only the stumps turn it aside.
    Object& object = boss.Owner();
    object.Add<Body>().SetGravity(false).FreezePosition({.y = true}).FreezeRotation();
    // The solid sphere is smaller than the trigger's 0.85, so the trigger overlaps the hero before
    // the two bodies press together.
    object.Add<SphereCollider>(0.6f, kUp).SetFriction(0);
    object.Add<Art::SoundOnEnable>(Art::Sounds::Crumble());

    static const StateMachinePtr stomp = StateMachine("Stomp", Art::Clips::Walk().Lasting(1.1f)).Build();
    const Art::Outfit troll{.top = Art::Shirt::Tank,
                            .topColor = Art::kRed,
                            .pants = Art::Pants::Shorts,
                            .pantsColor = Art::kBark,
                            .hair = Art::Hair::Bald,
                            .hat = Art::Hat::Horns,
                            .hatColor = Art::kSteel,
                            .shoes = Art::Shoes::Bare,
                            .skin = Color::Hex(0xB48CF0),
                            .brows = Art::Brows::Stern,
                            .face = Art::Face::Angry,
                            .physique = Art::Physique::Strong};
    Art::Figure& figure = Art::AddFigure(object, troll, stomp);
    // Scales the figure alone, so the collider radii above stay true. It grows more in width than
    // in height, which makes the troll look heavy.
    figure.Owner().SetLocalScale({2.5f, 2.2f, 2.5f});
    Art::Place(figure.SocketAt(Art::Socket::RightHand), MeshOf<Club>());
    boss.animator = figure.Anim();
    return object;
}

}  // namespace HeroGame
