/*
 * Puts the knight together and wires its parts to each other. AddKnight makes the object and its
 * figure, then the walker, then the thrower on a child at chest height with the shield in the
 * right hand, and last the player and the show, which both take the shield from the thrower.
 * Particles and trail hang on the shield, so they go along when ThrowController moves it out of
 * the hand and back.
 */
#include "games/shield/scene/Knight.h"

#include "art/Palette.h"
#include "art/Props.h"
#include "art/effects/Effects.h"
#include "art/figure/Figure.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/ui/Widgets.h"
#include "gameplay/movers/SlideMoveTopDown.h"
#include "games/shield/ShieldPlayer.h"
#include "games/shield/scene/KnightShow.h"
#include "games/shield/scene/Layers.h"
#include "games/shield/scene/Models.h"
#include "games/shield/scene/Moves.h"

namespace ShieldGame {
namespace {

constexpr Art::Outfit kArmour{.top = Art::Shirt::Armor,
                              .topColor = Art::kBlue,
                              .hat = Art::Hat::Helmet,
                              .hatColor = Color::Hex(0xDCE6F7),
                              .shoes = Art::Shoes::Boots,
                              .shoeColor = Art::kBark,
                              .trim = Art::kGold};

Model Aura() {
    return Model(Shapes::kHigh).Ball(1.35f, kWhite);
}

void AddWalker(Object& knight, Animator& animator) {
    knight.Add<Body>().SetGravity(false).SetDrag(12).FreezeRotation().SetCanSleep(false);
    // Two high around a centre at 1.1, so the foot hangs 0.1 clear of the floor. Without friction
    // the knight slides along walls instead of sticking to them.
    knight.Add<CapsuleCollider>(0.36f, 2.0f, Vec3{0, 1.1f, 0}).SetFriction(0);
    knight.AddChild("Reach").SetLayer(Layer::kReach).Add<SphereCollider>(0.75f, Vec3{0, 0.8f, 0}).SetTrigger();
    knight.Add<NavigationAgent>().acceleration = 40;

    auto& walker = knight.Add<SlideMoveTopDown>();
    walker.animator = animator;
    walker.maxDist = 170;
    walker.minDist = 150;
}

Object& AddShield(Object& hand) {
    Object& shield = hand.AddChild("Shield").SetLayer(Layer::kGuard);
    shield.tag = "Shield";
    shield.Add<MeshView>(MeshOf<RoundShield>(), Material{.glow = 0.2f, .gloss = 0.8f});
    // Moved by the hand and by ThrowController, not by forces.
    shield.Add<Body>().SetKinematic();
    // Round, so that it covers the knight's whole front however the arm swings.
    shield.Add<SphereCollider>(0.62f, Vec3{0, -0.05f, 0}).SetTrigger();
    // The solid part. The sphere above is a trigger and gives WeaponScript its arrows; archers and
    // barrels, which call for a contact, meet this flat box.
    shield.AddChild("Rim").SetLayer(Layer::kRim).Add<BoxCollider>(Vec3{1.15f, 0.16f, 1.15f});

    auto& weapon = shield.Add<WeaponScript>();
    weapon.rotationSpeed = 900;
    weapon.enemyLayer = Physics::LayerBits(Layer::kArcher);
    return shield;
}

// About 15 stars are alive at a time: 36 a second, each living 0.43 seconds on average.
// ThrowController plays and stops Glow and Wake, KnightShow plays and stops Charged.
Particles& AddGlints(Object& shield, std::string name, Color color) {
    return Art::AddParticles(shield, std::move(name),
                             {.rate = 36,
                              .looping = true,
                              .radius = 0.6f,
                              .speed = {0.3f, 1.2f},
                              .lifetime = {0.3f, 0.55f},
                              .size = {0.2f, 0.36f},
                              .sizeOverLife = {1, 0},
                              .colors = {color, kWhite},
                              .mesh = MeshOf<Art::Star>(),
                              .material = {.glow = 0.9f, .castsShadow = false}});
}

ThrowController& AddThrower(Object& knight, const Art::Figure& figure) {
    // An orbit circles this object and a straight throw follows its forward direction, so its
    // height decides how high the shield flies.
    Object& chest = knight.AddChild("Thrower", {0, kFlightHeight, 0});
    auto& thrower = chest.Add<ThrowController>();
    thrower.animator = figure.Anim();
    // The shield faces along the forearm, and leans forward to show itself to the camera.
    thrower.hand =
        figure.SocketAt(Art::Socket::RightHand).AddChild("Grip", {0.06f, 0.05f, 0.3f}).SetLocalAngles({118, 18, 0});
    thrower.throwPoint = chest.AddChild("ThrowPoint", {0, 0, 0.8f});
    // To the right and ahead, so the shield comes back in a curve on the side of the hand that
    // catches it.
    thrower.curvePoint = chest.AddChild("CurvePoint", {3.5f, 0.3f, 2.5f});
    // From the middle of a troop, one orbit mows down the whole ring.
    thrower.maxDist = 3.5f;
    thrower.throwSpeed1 = 7;
    // Round a circle of radius 3.5, some 22 units long, this takes about 1.1 seconds, so the 2
    // seconds of an orbit give nearly two rounds.
    thrower.throwSpeed2 = 20;

    Object& shield = AddShield(*thrower.hand);
    thrower.weapon = shield;
    thrower.glowParticle = AddGlints(shield, "Glow", Art::kYellow);
    thrower.trailParticle = AddGlints(shield, "Wake", Art::kBlue);
    thrower.catchParticle = Art::AddTwinkle(*thrower.hand, kWhite).SetScale(0.6f);
    thrower.trailRenderer =
        shield.AddChild("Trail", {0, -0.2f, 0})
            .Add<Trail>(TrailOptions{.width = 0.9f, .seconds = 0.35f, .colors = {{Art::kBlue, Art::kViolet}}});
    // Off until Release, or it would draw the swings of the arm.
    thrower.trailRenderer->emitting = false;
    return thrower;
}

}  // namespace

Object& AddKnight(Vec3 position, Object& widgets) {
    Object& knight = Scene::Add("Player", position).SetLayer(Layer::kPlayer);
    knight.tag = "Player";
    Art::Figure& figure = Art::AddFigure(knight, kArmour, KnightMoves());
    figure.Owner().SetLocalScale(kFigureScale);
    Art::Place(figure.SocketAt(Art::Socket::Head), MeshOf<Plume>());
    AddWalker(knight, figure.Anim());
    ThrowController& thrower = AddThrower(knight, figure);

    auto& player = knight.Add<ShieldPlayer>();
    player.animator = figure.Anim();
    player.shield = thrower.weapon;
    player.hpUI = widgets.AddChild("Health");
    player.hpBar = Ui::AddSlider(*player.hpUI, {0, 62}, {150, 28}, Art::kMint);
    player.hpBar->value = 1;
    player.hpBar->padding = 4;

    auto& show = knight.Add<KnightShow>();
    show.figure = figure;
    show.thrower = thrower;
    // Below the health bar's object, so hiding hpUI hides both.
    show.energyBar = Ui::AddSlider(player.hpBar->Owner(), {0, 24}, {120, 18}, Art::kYellow);
    // Full when an orbit is ready, at 10, though energy can go on rising to 20.
    show.energyBar->max = ShieldPlayer::kOrbitEnergy;
    show.energyBar->padding = 3;
    show.charged = AddGlints(*thrower.weapon, "Charged", Art::kGold);
    show.blockSparks = Art::AddSparks(*thrower.weapon).SetScale(0.6f);
    show.aura = Art::Place(knight, MeshOf<Aura>(), {0, 1.05f, 0}, 0, 1,
                           {.color = Art::kYellow.WithAlpha(0.22f), .glow = 0.8f, .gloss = 1});
    return knight;
}

}  // namespace ShieldGame
