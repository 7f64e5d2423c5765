/*
 * Builds the templates that a course is manned with, each in its own function. AddGarrison puts
 * arrows, flying coins, troop archers and death effects into the pool at their fixed indexes, and
 * hands back the archer, barrel and coin for the course to spawn. The tags set here matter to
 * other code: WeaponScript knows arrows by "Missile" and barrels by "ExplosiveBarrel".
 */
#include "games/shield/scene/Garrison.h"

#include "art/Cues.h"
#include "art/Props.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/figure/Figure.h"
#include "art/motion/Idle.h"
#include "art/panels/Layout.h"
#include "engine/physics/Physics.h"
#include "framework/ui/InGameUI.h"
#include "games/shield/Arrow.h"
#include "games/shield/ExplosiveBarrel.h"
#include "games/shield/ShieldPools.h"
#include "games/shield/scene/Knight.h"
#include "games/shield/scene/Layers.h"
#include "games/shield/scene/Models.h"
#include "games/shield/scene/Moves.h"

namespace ShieldGame {
namespace {

constexpr Art::Outfit kLivery{.top = Art::Shirt::Jacket,
                              .topColor = Art::kRed,
                              .pantsColor = Art::kRed.Darker(0.45f),
                              .hat = Art::Hat::Horns,
                              .hatColor = Art::kRed,
                              .shoes = Art::Shoes::Boots,
                              .shoeColor = Art::kBark,
                              .brows = Art::Brows::Stern,
                              .face = Art::Face::Angry};

// Makes each emitter start by itself when its object is enabled, so a copy needs no call to play.
// It finds just the emitters already in place, so it has to come after they have been added.
void PlayOnEnable(const Object& effect) {
    for (const Ref<Particles>& emitter : effect.GetAllBelow<Particles>()) emitter->options.playOnEnable = true;
}

Object& AddArcher(const Art::Outfit& outfit) {
    Object& object = Scene::AddTemplate("Archer").SetLayer(Layer::kArcher);
    object.tag = "Enemy";
    // Dynamic, so that Strike can knock it away; the drag then brakes it, and the frozen rotation
    // keeps a shove from tipping it over.
    object.Add<Body>().SetMass(20).SetDrag(3).FreezeRotation();

    const Art::Figure& figure = Art::AddFigure(object, outfit, ArcherMoves());
    // Only the figure is scaled. The archer's own object is not, so the capsule and the shooting
    // point below are in plain units.
    figure.Owner().SetLocalScale(kFigureScale);
    Art::Place(figure.SocketAt(Art::Socket::LeftHand), MeshOf<Bow>()).SetLocalAngles({0, 0, -50});
    Art::Place(figure.SocketAt(Art::Socket::Back), MeshOf<Quiver>());

    auto& archer = object.Add<ArcherEnemy>();
    // Centred at half its height of 2.1, which puts its foot on the ground at 0.
    archer.collider = object.Add<CapsuleCollider>(0.45f, 2.1f, Vec3{0, 1.05f, 0});
    archer.animator = figure.Anim();
    archer.mr = figure.View();
    archer.materials = {archer.mr->material, Material{.color = Color::Hex(0xB4C4E6), .glow = 0.2f, .gloss = 0}};
    // At the height the shield flies, and 0.6 ahead, beyond the capsule's radius of 0.45.
    archer.shootPos = object.AddChild("ShootPos", {0, kFlightHeight, 0.6f});
    // Any slower, and the knight has walked past before the first arrow is on the string.
    archer.fieldOfView = 8;
    archer.shootReload = 1.2f;
    return object;
}

Object& AddArrow() {
    Object& object = Scene::AddTemplate("Arrow");
    object.tag = "Missile";
    object.Add<MeshView>(MeshOf<FeatheredArrow>(), Material{.glow = 0.25f});
    object.Add<Body>().SetKinematic().SetAngularDrag(2);
    object.Add<BoxCollider>(Vec3{0.12f, 0.12f, 1.1f}).SetTrigger();
    object.Add<Art::SoundOnEnable>(Art::Sounds::Tick(), 0.3f);

    auto& arrow = object.Add<Arrow>();
    arrow.speed = 6;
    arrow.levelRadius = 40;
    arrow.flyingLayer = Layer::kArrow;
    arrow.fallenLayer = Layer::kFallenArrow;
    return object;
}

Object& AddDeathEffect() {
    Object& effect = Scene::AddTemplate("DeathEffect");
    effect.Add<Art::SoundOnEnable>(Art::Sounds::Pop());
    // It is put down a unit to the right of the archer and a unit beyond.
    Object& center = effect.AddChild("Center", {-1, 0, -1});
    Art::AddPuff(center).SetScale(0.8f);
    Art::AddTwinkle(center);
    PlayOnEnable(effect);
    return effect;
}

Object& AddBarrel() {
    Object& explosion = Scene::AddTemplate("Blast");
    explosion.Add<Art::SoundOnEnable>(Art::Sounds::Explosion());
    Object& center = explosion.AddChild("Center", {0, 0.7f, 0});
    Art::AddExplosion(center).SetScale(1.6f);
    // In slow motion the usual smoke would hide the knight for seconds.
    ParticleOptions& smoke = center.Find("Smoke")->Get<Particles>()->options;
    smoke.size = {0.3f, 0.6f};
    smoke.lifetime = {0.4f, 0.7f};
    smoke.colorOverLife = {};
    Art::AddShockWave(center, Art::kOrange).SetScale(2.5f);
    Art::AddDebris(center, Art::kRed, 0.7f).SetScale(1.4f);
    PlayOnEnable(explosion);

    Object& barrel = Scene::AddTemplate("Barrel").SetLayer(Layer::kBarrel);
    barrel.tag = "ExplosiveBarrel";
    // Dynamic, or the kinematic shield would pass through it unnoticed.
    barrel.Add<Body>().SetMass(200).SetDrag(8).FreezeRotation();
    barrel.Add<BoxCollider>(Vec3{1, 1.7f, 1}, Vec3{0, 0.85f, 0});
    barrel.Add<ExplosiveBarrel>().explosion = explosion;
    // The swelling is on the drawn child, so the box collider on the barrel itself keeps its size.
    Art::Place(barrel, MeshOf<PowderKeg>(), kZero, 0, 1, {.glow = 0.15f})
        .Add<Art::Idle>(Art::IdleMotion{.swell = 0.035f, .seconds = 0.8f});
    return barrel;
}

Object& AddCoin() {
    Object& coin = Scene::AddTemplate("Coin").SetLayer(Layer::kCoin);
    coin.tag = "Coin";
    coin.Add<SphereCollider>(0.4f, Vec3{0, 0.7f, 0}).SetTrigger();
    // As with the barrel, only the drawn child tilts, bobs and rocks; the trigger sphere stays put
    // around the same height of 0.7.
    Art::Place(coin, MeshOf<Art::Coin>(), {0, 0.7f, 0}, 0, 0.8f, Art::kPickupLook)
        .SetLocalAngles({35, 0, 0})
        .Add<Art::Idle>(Art::IdleMotion{.drift = {0, 0.1f, 0}, .rock = {0, 40, 0}});
    return coin;
}

Object& AddFlyingCoin() {
    Object& flyer = Scene::AddTemplate("FlyingCoin");
    Ui::AddIcon(flyer, {}, Art::kCoinEmoji, 80);
    flyer.Add<Art::SoundOnEnable>(Art::Sounds::Coin());
    return flyer;
}

}  // namespace

Garrison AddGarrison(GoPool& pool) {
    pool.Stock(ShieldPools::kArrow, AddArrow(), 20)
        .Stock(InGameUI::kPooledFlyer, AddFlyingCoin(), 4)
        .Stock(ShieldPools::kTroopArcher, AddArcher(kLivery.ForCrowd()), 0)
        .Stock(ShieldPools::kDeathEffect, AddDeathEffect(), 4);
    // The course gets its own archer template in the full livery, apart from the pooled one that
    // is dressed for a crowd. The references stay good after the return because the scene holds
    // the templates.
    return {.archer = AddArcher(kLivery), .barrel = AddBarrel(), .coin = AddCoin()};
}

}  // namespace ShieldGame
