/*
 * Builds a drill that tows three carts, and hands the whole to a Digger, which gets its speeds,
 * spray, score label and cart list here. Model functions describe the shapes, and MeshOf makes of
 * them the meshes that Place hangs on objects. The drill comes first, because the carts are set
 * out from its pose, each behind the one before. The tub and its place in the cart derive from
 * kBlockSize and kStackSide, so that they keep fitting the load. Two small components turn the
 * axles and stretch the tow bars late in the frame.
 */
#include "games/digger/scene/Train.h"

#include "art/Palette.h"
#include "art/Props.h"
#include "art/Sounds.h"
#include "art/effects/Bits.h"
#include "art/effects/Effects.h"
#include "art/figure/Figure.h"
#include "art/motion/Idle.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshView.h"
#include "engine/shapes/Model.h"
#include "games/digger/scene/Ground.h"

namespace DiggerGame {
namespace {

using namespace Art;

constexpr int kCarts = 3;
// Blocks along each side of a cart's floor. It sizes the tub, centres the floor and goes into the
// digger's stackSize, so these change together.
constexpr int kStackSide = 8;
/// Far enough along for the last cart to wait on this side of the origin.
constexpr float kStartX = 12;
/// A cart's origin is its first slot's row and layer; this is the middle of its floor.
constexpr Vec3 kFloor{-kBlockSize / 2, -kBlockSize / 2, kBlockSize*(kStackSide - 1) / 2};
// The x cancels the half block in kFloor, which puts the tub on the drill's centre line.
constexpr Vec3 kFirstCart{kBlockSize / 2, -0.6f, -3.15f};
// The axles sit 0.3 below the floor, at -0.6 - 0.145 - 0.3 = -1.045 from the drill's origin, so
// the wheels reach down to -1.505, level with the underside of the hull's tracks.
constexpr float kWheelRadius = 0.46f;

Model Block() {
    return Model().Box(Vec3(kBlockSize), {kWhite.Darker(0.14f), kWhite}, {.round = 0});
}

Model Hull() {
    Model hull;
    // The body's top is at 0.475, and the yellow ring just above it shares its z with the seat in
    // AddBody, so the driver rises through it. The orange collar ends at z 1.38, a little past the
    // base of the bit at 1.35.
    hull.Box({2.1f, 1.35f, 2.1f}, {kBlue.Darker(0.12f), kBlue.Lighter(0.1f)}, {.at = {0, -0.2f, 0.1f}, .round = 0.4f})
        .Box({2.16f, 0.22f, 1.5f}, kCream, {.at = {0, -0.1f, 0.1f}})
        .Cylinder(1.08f, 0.36f, kOrange, {.at = {0, 0, 1.2f}, .angles = {90, 0, 0}})
        .Torus(0.56f, 0.13f, kYellow, {.at = {0, 0.5f, -0.05f}})
        .Box({0.6f, 0.85f, 2.5f}, kInk.Lighter(0.12f), {.at = {0.95f, -1.08f, 0.15f}, .round = 0.3f, .mirror = true});
    for (const float z : {-0.6f, 0.15f, 0.9f}) {
        // The wheels reach x 1.32, past the tracks' outer face at 1.25, so they stay visible.
        hull.Cylinder(0.27f, 0.2f, kYellow, {.at = {1.22f, -1.08f, z}, .angles = {0, 0, 90}, .mirror = true});
    }
    return hull;
}

/// A cone along z with a thread wound round it.
Model Bit() {
    constexpr float kRadius = 0.95f, kLength = 1.7f;
    constexpr int kSteps = 48;
    std::vector<Vec3> thread;
    for (int i = 0; i < kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        // Three and a half turns, whose radius shrinks in step with the cone. At t = 0.5 the
        // thread is 0.475 from the axis and 0.85 along it.
        thread.emplace_back(Vec2(CosDeg(t * 1260), SinDeg(t * 1260)) * (kRadius * (1 - t)), t * kLength);
    }
    // The quarter turn lays the cone along z, and the shift by half its length puts its base at
    // the origin, where the thread begins.
    return Model()
        .Cone(kRadius, 0.05f, kLength, Color::Hex(0xE4ECF8), {.at = {0, 0, kLength / 2}, .angles = {90, 0, 0}})
        .Tube(thread, {0.15f, 0.06f}, kSteel);
}

Model Tub() {
    // Eight blocks take 2.32. The walls are centred on the edges of this 2.52 square and are 0.14
    // thick, which leaves 1.26 - 0.07 - 1.16 = 0.03 between the load and a wall.
    constexpr float kSide = kBlockSize * kStackSide + 0.2f;
    const Model wall = Model()
                           .Box({kSide, 0.7f, 0.14f}, {kBlue.Darker(0.12f), kBlue}, {.at = {0, 0.15f, kSide / 2}})
                           .Rod({-kSide / 2, 0.5f, kSide / 2}, {kSide / 2, 0.5f, kSide / 2}, 0.12f, kYellow)
                           .Around(4);
    // The floor's top is at y 0, so the tub's origin is the surface under the lowest layer.
    return Model().Box({kSide, 0.24f, kSide}, kBlue.Darker(0.2f), {.at = {0, -0.12f, 0}}).Add(wall);
}

Model Axle() {
    // The cream cross on the outer face lets the turning be seen on a wheel that is otherwise
    // plain and round.
    return Model()
        .Cylinder(kWheelRadius, 0.3f, kInk.Lighter(0.12f), {.at = {1.3f, 0, 0}, .angles = {0, 0, 90}})
        .Box({0.1f, 0.56f, 0.16f}, kCream, {.at = {1.45f, 0, 0}})
        .Box({0.1f, 0.16f, 0.56f}, kCream, {.at = {1.45f, 0, 0}})
        .Mirror();
}

Model TowBar() {
    // One unit long from the origin, so that Coupling can use the distance to the hitch as the z
    // scale while the near end stays put.
    return Model().Box({0.25f, 0.25f, 1}, kSteel, {.at = {0, 0, 0.5f}, .round = 0});
}

/// Turns an axle by the way that it has come.
class Rolling final : public Component {
public:
    // The angle comes from world x itself and is not summed over frames, so it cannot drift.
    // Travel of 0.46 gives one radian, about 57 degrees, and 2.89 gives a full turn.
    void OnLateFrame() override { Owner().SetLocalAngles({Degrees(Owner().Position().x / kWheelRadius), 0, 0}); }
};

/// Stretches a bar to the cart ahead.
class Coupling final : public Component {
public:
    explicit Coupling(Object& ahead) : ahead_(ahead) {}

    void OnLateFrame() override {
        // Just inside the rear wall of the cart ahead, which is centred on z -0.245. The bar
        // starts at z 1.015 + 1.2 = 2.215 in its own cart, so with the carts in line and 4 apart
        // it is 4 - 0.2 - 2.215 = 1.585 long.
        const Vec3 hitch = ahead_->PointToWorld(WithZ(kFloor, -0.2f));
        Owner().LookAt(hitch).SetLocalScale({1, 1, Distance(Owner().Position(), hitch)});
    }

private:
    Ref<Object> ahead_;
};

SnakeBody& FitCart(Object& cart) {
    Place(cart, MeshOf<Tub>(), kFloor);
    for (const float z : {-0.7f, 0.7f}) Place(cart, MeshOf<Axle>(), kFloor + Vec3{0, -0.3f, z}).Add<Rolling>();
    return cart.Add<SnakeBody>();
}

void AddCarts(Digger& digger) {
    // The first cart is a child of the drill and is placed in the drill's space; the others are
    // added to the scene with world positions.
    digger.carts = {FitCart(digger.Owner().AddChild("Cart", kFirstCart))};
    while (Count(digger.carts) < kCarts) {
        Object& ahead = digger.carts.back()->Owner();
        // The drill faces +x, so left is backwards. The first cart stands at x 12 - 3.15 = 8.85,
        // the others at 4.85 and 0.85.
        Object& cart = Scene::Add("Cart", ahead.Position() + kLeft * 4.0f).SetRotation(ahead.Rotation());
        Place(cart, MeshOf<TowBar>(), kFloor + kForward * 1.2f).Add<Coupling>(ahead);
        digger.carts.emplace_back(FitCart(cart));
    }
    // The template has no tow bar, since a Coupling must be given the cart ahead when it is made.
    digger.cartPrefab = FitCart(Scene::AddTemplate("Cart")).Owner();
    digger.stackSize = {kStackSide, 9, kStackSide};
    digger.gap = kBlockSize;
    // Mostly lag and little distance: carts that lag retrace the tunnel, where prompt ones swing out like a stick.
    digger.lerpValue = 0.06f;
    digger.cartDist = 1.2f;
}

void AddBody(Object& drill) {
    Object& body = drill.AddChild("Body");
    Place(body, MeshOf<Hull>(), kZero, 0, 1, {.glow = 0.15f, .gloss = 0.6f});
    Place(body, MeshOf<Bit>(), {0, 0, 1.35f}, 0, 1, {.glow = 0.2f, .gloss = 1})
        .Add<Idle>(IdleMotion{.spin = {0, 0, 700}});
    Object& seat = body.AddChild("Seat", {0, -0.35f, -0.05f}).SetLocalScale(1.2f).SetLocalAngles({0, 35, 0});
    AddFigure(seat, {.topColor = kOrange, .hat = Hat::Helmet, .hatColor = kYellow}).Anim().SetBool("Aim", true);
}

Object& AddSpray(Object& drill) {
    Object& spray = AddParticles(drill, "Spray",
                                 {.rate = 60,
                                  .looping = true,
                                  .playOnEnable = true,
                                  .offset = {0.8f, 0, 2.6f},
                                  .radius = 0.5f,
                                  .direction = {0.7f, 0.3f, -0.4f},
                                  .spread = {20, 80},
                                  .speed = {3, 7},
                                  .lifetime = {0.35f, 0.6f},
                                  .gravity = {0, -16, 0},
                                  .spin = {100, 400},
                                  .size = {0.2f, 0.42f},
                                  .sizeOverLife = {1, 1, 0},
                                  .colors = {kSand, kWood, kCream},
                                  .mesh = Bits::Chunk(),
                                  .facing = Facing::Tumble,
                                  .material = {.glow = 0.4f}})
                        .Owner();
    auto& sound = spray.Add<AudioSource>(Sounds::DigLoop());
    sound.loop = sound.playOnEnable = true;
    // Particles and sound are both set to play when enabled, so activating this one object starts
    // them together.
    spray.SetLocalPosition({0, 0, -0.8f}).SetActive(false);
    return spray;
}

}  // namespace

const MeshPtr& BlockMesh() {
    return MeshOf<Block>();
}

Digger& AddTrain() {
    Object& drill = Scene::Add("Digger", {kStartX, 0, 0}).SetAngles({0, 90, 0});
    AddBody(drill);
    drill.Add<Body>().SetKinematic();
    drill.Add<SphereCollider>(1.2f, Vec3{0, 0, 0.7f}).SetTrigger();

    auto& digger = drill.Add<Digger>();
    digger.downSpeed = 9;
    digger.upSpeed = 17;
    digger.gravity = 16;
    digger.psSand = AddSpray(drill);
    digger.score = drill.AddChild("Count", {1.5f, 3, 0}).Add<WorldLabel>("", 1.5f);
    digger.score->onTop = true;
    // Comes after the drill has its pose, from which the carts' positions and rotations follow.
    AddCarts(digger);
    return digger;
}

}  // namespace DiggerGame
