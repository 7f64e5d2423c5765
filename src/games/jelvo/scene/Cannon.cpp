/*
 * Assembles the player's cannon: a trolley, a rider with a gun, and the pooled bullets it fires.
 * The cannon object carries the colliders, the slide and the Player component, while the gun and
 * the gunner hang from a rider object that Ride also receives. AddGun has to run before AddGunner,
 * whose hand targets are attached to the gun. Firing effects are not called by Player: a watcher
 * on the gun reacts when lastShoot rises. The names and triggers used here, such as "Missile" and
 * "Die", are what the game code looks for.
 */
#include "games/jelvo/scene/Cannon.h"

#include "art/Cues.h"
#include "art/Props.h"
#include "art/Sounds.h"
#include "art/effects/Bits.h"
#include "art/effects/Effects.h"
#include "art/figure/Figure.h"
#include "engine/audio/Audio.h"
#include "engine/tweens/Tween.h"
#include "games/jelvo/Bullet.h"
#include "games/jelvo/scene/Layers.h"
#include "games/jelvo/scene/Ride.h"

namespace JelvoGame {
namespace {

using namespace Art;

// The top of the deck. Wheels of radius 0.2, centred at 0.2, stand on the floor and reach exactly
// this high.
constexpr float kDeckHeight = 0.4f;
constexpr float kWheelRadius = 0.2f;
constexpr Vec3 kGunAt{0.26f, 1.3f, -0.16f};
constexpr float kBarrelLength = 1.1f;
// Wider than the visible pellet, whose radius is 0.11, so shots hit a little more generously than
// they look.
constexpr float kBulletRadius = 0.2f;

Model Deck() {
    // The cream board is centred 0.01 below the deck's top and is 0.04 thick, so it stands 0.01
    // proud and does not flicker against the blue.
    return Model()
        .Box({1.45f, 0.16f, 0.9f}, kBlue, {.at = {0, kDeckHeight - 0.08f, 0}, .round = 0.08f})
        .Box({1.2f, 0.04f, 0.7f}, kCream, {.at = {0, kDeckHeight - 0.01f, 0}});
}

/// Two peppermints on an axle.
Model Wheels() {
    const Model wheel = Model()
                            .Ball(0.055f, kCoral, {.at = {0.12f, 0, 0}, .scale = {1, 1.6f, 1}, .sides = Shapes::kLow})
                            .Around(5)
                            .Cylinder(kWheelRadius, 0.14f, kWhite);
    // The quarter turn about x lays each wheel's axis along z, so that it rolls sideways.
    return Model()
        .Add(wheel, {.at = {0, 0, -0.5f}, .angles = {90, 0, 0}})
        .Add(wheel, {.at = {0, 0, 0.5f}, .angles = {90, 0, 0}});
}

/// Along y, with its origin between the hands.
Model Gun() {
    // The cone ends at kBarrelLength, since its centre is 0.16 lower and it is 0.32 tall. AddGun
    // relies on this for the muzzle.
    return Model()
        .Ball(0.24f, kYellow, {.at = {0, -0.22f, 0}})
        .Cylinder(0.15f, 1.2f, kBlue.Darker(0.15f), {.at = {0, 0.4f, 0}})
        .Torus(0.16f, 0.045f, kWhite, {.at = {0, 0.45f, 0}})
        .Torus(0.16f, 0.045f, kWhite, {.at = {0, 0.62f, 0}})
        .Cone(0.15f, 0.28f, 0.32f, kYellow, {.at = {0, kBarrelLength - 0.16f, 0}, .round = 0.05f})
        .Cylinder(0.2f, 0.02f, kInk, {.at = {0, kBarrelLength, 0}});
}

Model Pellet() {
    return Model().Capsule(0.11f, 0.5f, {kWater, kBlue.Darker(0.15f)}, {.sides = Shapes::kLow});
}

Object& AddBulletTemplate() {
    Object& shot = Scene::AddTemplate("Bullet").SetLayer(kBullets);
    shot.tag = "Missile";
    shot.Add<MeshView>(MeshOf<Pellet>(), Material{.glow = 0.7f, .castsShadow = false});
    shot.Add<SphereCollider>(kBulletRadius).SetFriction(0);
    // So light that no rate of fire holds a blob up.
    shot.Add<Body>().SetMass(0.001f).SetGravity(false).FreezeRotation();

    const ParticleOptions droplets{.sizeOverLife = {1, 0},
                                   .colors = {kWhite, kWater},
                                   .mesh = Bits::Ball(),
                                   .material = {.glow = 0.9f, .castsShadow = false}};
    // Both effects start from the same droplets. The wake runs as long as the bullet is enabled,
    // with about 40 * 0.1 = 4 drops alive at a time. The impact is a single burst of 6, thrown
    // down, back along the bullet's way.
    ParticleOptions wake = droplets, impact = droplets;
    wake.rate = 40;
    wake.looping = wake.playOnEnable = true;
    wake.lifetime = 0.1f;
    wake.size = 0.16f;
    impact.burst = 6;
    impact.direction = kDown;
    impact.spread = {40, 100};
    impact.speed = {3, 6};
    impact.lifetime = 0.22f;
    impact.size = {0.16f, 0.28f};
    impact.offset = kBack * 0.7f;  // In front of the jelly, which reaches beyond the core that was hit.

    auto& bullet = shot.Add<Bullet>();
    bullet.layers = Physics::LayerBits(int{kEnemies}, int{kPickups});
    bullet.projectileParticle = AddParticles(shot, "Wake", wake);
    bullet.impactParticle = AddParticles(shot, "Impact", impact);
    return shot;
}

/// From the middle outward, so that a volley of any size is centred.
std::vector<float> Offsets(bool odd) {
    constexpr float kGap = 0.22f;
    std::vector<float> offsets;
    if (odd) offsets.push_back(0);
    for (int pair = 0; pair < 5; ++pair) {
        const float x = kGap * (static_cast<float>(pair) + (odd ? 1 : 0.5f));
        offsets.insert(offsets.end(), {x, -x});
    }
    return offsets;
}

void AddGun(Player& player, Object& rider) {
    Object& gun = Place(rider, MeshOf<Gun>(), kGunAt, 0, 1, {.glow = 0.2f, .gloss = 0.8f}).SetLayer(kLoose);
    // Not quite upright, so that it topples when it is dropped.
    gun.Add<CapsuleCollider>(0.22f, 1.55f, Vec3{0, 0.32f, 0}).SetEnabled(false);
    gun.SetLocalAngles({0, 0, -3});
    player.gun = gun;
    // The muzzle belongs to the cannon, not to the gun, so recoil and tilt do not move it. It sits
    // at 1.3 + 1.1 = 2.4, with z = 0 so that bullets start in the blobs' plane rather than at the
    // gun's own depth.
    player.shootPos = player.Owner().AddChild("Muzzle", {kGunAt.x, kGunAt.y + kBarrelLength, 0});

    Particles& flash = AddParticles(*player.shootPos, "Flash",
                                    {.burst = 1,
                                     .offset = kUp * 0.15f,
                                     .speed = 0,
                                     .lifetime = 0.09f,
                                     .spin = 400,
                                     .size = 0.8f,
                                     .sizeOverLife = {1, 0.4f},
                                     .colors = {kWhite},
                                     .mesh = Bits::Star(),
                                     .material = {.glow = 1, .castsShadow = false},
                                     .space = ParticleSpace::Local});
    // Shoot sets lastShoot once for a volley, so there is one kick, flash and sound however many
    // bullets leave.
    gun.Add<OnRise>([player = Ref(player)] { return player->lastShoot; },
                    [gun = Ref(gun), flash = Ref(flash)](float) {
                        Tween::PunchPosition(*gun, kDown * 0.14f, 0.14f, {.elasticity = 0});
                        flash->Play();
                        Audio::Play(Sounds::Shot(), 0.35f, 1.3f);
                    });
}

void AddGunner(Player& player, Object& rider) {
    // Built once and kept for later calls. "Die" must match the trigger that Player::Die sets.
    static const StateMachinePtr machine = StateMachine("Idle", Clips::Idle().With({{"Head", {-16, 22, 0}}}))
                                               .Hold("Die", Clips::Die())
                                               .Hold("Cheer", Clips::Cheer2())
                                               .Build();
    const Figure& figure = AddFigure(rider, {.hat = Hat::Cap, .hatColor = kYellow}, machine);
    const Vec3 facing{0, 138, 0};
    figure.Owner().SetLocalPosition({-0.2f, kDeckHeight, 0.08f}).SetLocalAngles(facing);
    player.animator = figure.Anim();

    auto& limbs = figure.Owner().Add<ShooterAnim>();
    limbs.myAnimator = figure.Anim();
    // The hands' targets are children of the gun and follow its recoil. The feet's are children of
    // the cannon and stay put on the deck when the rider moves.
    limbs.IK_rightHandTarget = player.gun->AddChild("RightGrip", {-0.12f, 0, -0.15f});
    limbs.IK_leftHandTarget = player.gun->AddChild("LeftGrip", {0.14f, 0.22f, 0.1f});
    Object& cannon = player.Owner();
    limbs.IK_rightLegTarget =
        cannon.AddChild("RightStep", {-0.42f, kDeckHeight + 0.11f, -0.1f}).SetLocalAngles({0, 170, 0});
    limbs.IK_leftLegTarget = cannon.AddChild("LeftStep", {0.05f, kDeckHeight + 0.11f, 0.16f}).SetLocalAngles(facing);
    player.shooterAnim = limbs;
}

// Deck and wheels are placed on the cannon itself, not on the rider, so that the rider can move
// apart from them. Ride gets the wheels' radius along with the wheels.
void AddTrolley(Object& cannon, Object& rider) {
    Place(cannon, MeshOf<Deck>());
    auto& ride = cannon.Add<Ride>(rider, kWheelRadius);
    for (const float x : {-0.48f, 0.48f})
        ride.wheels.emplace_back(Place(cannon, MeshOf<Wheels>(), {x, kWheelRadius, 0}));
}

}  // namespace

Player& AddCannon(JelvoGameManager& manager, GoPool& pool) {
    // Stocked under the same key that Shoot asks the pool for.
    pool.Stock(Player::kPooledBullet, AddBulletTemplate(), 24);

    Object& cannon = Scene::Add("Player").SetLayer(kCannonHull);
    cannon.Add<Body>().SetKinematic();
    cannon.Add<CapsuleCollider>(0.6f, 2.4f, Vec3{0, 1.2f, 0});
    // Slimmer than the figure, so that a near miss is a miss.
    cannon.AddChild("Sensor").SetLayer(kCannonSensor).Add<CapsuleCollider>(0.42f, 2.3f, Vec3{0, 0.95f, 0}).SetTrigger();
    // Must sit on the same object as Player, which fetches it from its owner in OnStart and
    // disables it on death.
    manager.slideMove = cannon.Add<SlideMove>();
    manager.slideMove->scale = 0.012f;

    auto& player = cannon.Add<Player>();
    // From the muzzle at 2.4 to the ceiling's underside at 17, a bullet takes 14.6 / 19, or about
    // 0.77 s.
    player.bulletSpeed = 19;
    player.bulletsPos1 = Offsets(true);
    player.bulletsPos2 = Offsets(false);

    Object& rider = cannon.AddChild("Rider");
    AddTrolley(cannon, rider);
    AddGun(player, rider);
    AddGunner(player, rider);
    return player;
}

}  // namespace JelvoGame
