/*
 * Builds the course as templates: lanes with bunkers read from a JSON table, and three moving
 * obstacles. The inflatable pieces come from AddInflatable, which gives them one collider for
 * paint and ragdolls and another for runners. AddLayouts also sets the layer rules that keep these
 * two apart, so the bumpers and the carousel depend on it as well.
 */
#include "games/roulette/scene/Course.h"

#include "art/Cues.h"
#include "art/Palette.h"
#include "art/Props.h"
#include "art/Sounds.h"
#include "art/motion/Idle.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshView.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Assets.h"
#include "games/roulette/BallSpawner.h"
#include "games/roulette/scene/Arena.h"
#include "games/roulette/scene/FairProps.h"

namespace RouletteGame {
namespace {

constexpr float kStripe = 2;
constexpr float kFarthestBunker = 2.5f;

Material Rubber(Color color) {
    return {.color = color, .glow = 0.15f, .gloss = 0.7f};
}

Object& AddInflatable(Object& parent, const MeshPtr& mesh, Vec3 at, Color color) {
    Object& inflatable = Art::Place(parent, mesh, at, 0, 1, Rubber(color));
    inflatable.SetLayer(kInflatableLayer).Add<ConvexCollider>().SetFriction(0);
    // As a child, the fender moves with its inflatable, which the drifting bumpers and the turning
    // cones need. Without friction, runners slide along it and do not stick.
    inflatable.AddChild("Fender").SetLayer(kFenderLayer).Add<CapsuleCollider>(0.7f, 3.0f, kUp).SetFriction(0);
    return inflatable;
}

const MeshPtr& BunkerMesh(const Json& kind) {
    if (kind.Text() == "can") return MeshOf<CanBunker>();
    if (kind.Text() == "cone") return MeshOf<ConeBunker>();
    if (kind.Text() == "dome") return MeshOf<DomeBunker>();
    kind.Reject("a bunker is a can, a cone or a dome");
}

void AddLane(Object& layout, const Json& look) {
    // Both meshes are made on the first call and shared by the layouts. The floor is 9 wide for a
    // lane of 8, so it runs half a unit under the cushion on either side and leaves no gap.
    static const MeshPtr stripe = MakeMesh(Shapes::Grid({2 * kLaneHalfWidth + 1, kStripe}));
    static const MeshPtr cushion = MakeMesh(Shapes::RoundedBox({0.6f, 0.85f, kStripe}, 0.22f));
    // A lane from -10 to 30 in steps of 2 gives 20 stripes, with centres from -9 to 29. A length
    // that is no multiple of kStripe would not be filled exactly.
    for (int i = 0; i < ToInt((kLaneEnd - kLaneStart) / kStripe); ++i) {
        const float z = kLaneStart + kStripe * (static_cast<float>(i) + 0.5f);
        const bool even = i % 2 == 0;
        Art::Place(layout, stripe, {0, 0, z}, 0, 1,
                   {.color = look[even ? "lane" : "stripe"].Color(), .gloss = 0, .castsShadow = false});
        for (const float side : {-1.0f, 1.0f}) {
            Art::Place(layout, cushion, {side * (kLaneHalfWidth + 0.3f), 0.42f, z}, 0, 1,
                       Rubber(even ? look["rail"].Color() : kWhite));
        }
    }
}

Object& AddBumpers() {
    Object& bumpers = Scene::AddTemplate("Bumpers");
    for (const float side : {-1.0f, 1.0f}) {
        Object& bumper = AddInflatable(bumpers, MeshOf<CanBunker>(), {0, 0, kObstacleZ + side * 1.4f}, Art::kCoral);
        // The kinematic body lets the physics treat this as a moving collider and not as fixed
        // scenery.
        bumper.Add<Body>().SetKinematic();
        bumper.Add<Art::Idle>(Art::IdleMotion{.drift = {side * 2.4f, 0, 0}, .seconds = 6});
    }
    return bumpers;
}

Object& AddCarousel() {
    Object& carousel = Scene::AddTemplate("Carousel");
    // The disc and its rings lie at slightly different heights above the floor, as surfaces in one
    // plane would flicker.
    static const MeshPtr disc = Model()
                                    .Add(Shapes::Disc(2.7f, 40), Art::kPink, {.at = {0, 0.012f, 0}})
                                    .Add(Shapes::Ring(0.6f, 0.85f), Art::kCream, {.at = {0, 0.02f, 0}})
                                    .Add(Shapes::Ring(2.4f, 2.55f, 40), Art::kCream, {.at = {0, 0.02f, 0}})
                                    .Build();
    Object& table = Art::Place(carousel, disc, {0, 0, kObstacleZ}, 0, 1, {.castsShadow = false});
    table.Add<Body>().SetKinematic();
    table.Add<Art::Idle>(Art::IdleMotion{.spin = {0, 40, 0}});
    // The cones hang on the table and turn with it. At 1.7 from the centre, with a fender of 0.7,
    // they reach 2.4 and stay within the disc's 2.7.
    AddInflatable(table, MeshOf<ConeBunker>(), {1.7f, 0, 0}, Art::kMint);
    AddInflatable(table, MeshOf<ConeBunker>(), {-1.7f, 0, 0}, Art::kYellow);
    return carousel;
}

Object& AddBallChute() {
    constexpr float kRadius = 0.55f;
    static const MeshPtr ballMesh = Model().Add(BeachBall(), {.scale = Vec3(kRadius)}).Build();
    static const MeshPtr pipe = Model()
                                    .Tube(Shapes::Curve({{2.6f, -2.6f, 0}, {2.3f, -0.7f, 0}, {0.6f, 0, 0}}), {0.62f},
                                          Art::kMint, {.sides = Shapes::kMedium})
                                    .Cylinder(0.66f, 0.7f, Art::kMint, {.at = {0.3f, 0, 0}, .angles = {0, 0, 90}})
                                    .Cylinder(0.56f, 0.1f, Art::kInk, {.at = {-0.03f, 0, 0}, .angles = {0, 0, 90}})
                                    .Torus(0.66f, 0.13f, Art::kYellow, {.angles = {0, 0, 90}})
                                    .Build();
    Object& ball = Scene::AddTemplate("BeachBall");
    ball.Add<MeshView>(ballMesh);
    // Mesh and collider take the same radius, so the ball bounces where it is seen to touch. It
    // also has to stay under the pipe's 0.62.
    ball.Add<SphereCollider>(kRadius).SetBounciness(0.75f);
    ball.Add<Body>().SetMass(0.5f);
    ball.Add<Art::SoundOnContact>(Art::Sounds::Boing(), 12.0f);

    Object& chute = Scene::AddTemplate("BallChute");
    // With the mouth at a height of 2.5, the pipe's lower end, at -2.6, comes to -0.1 and is
    // hidden just under the floor. The balls leave across the lane, slightly upwards and back
    // towards the start.
    auto& spawner = Art::Place(chute, pipe, {3.7f, 2.5f, kObstacleZ + 1}).Add<BallSpawner>();
    spawner.ballPrefab = ball;
    spawner.velocity = {-3, 0.5f, -1.2f};
    spawner.dura = 1;
    for (const Color color : Art::kToyColors) spawner.materials.push_back(Rubber(color));
    return chute;
}

}  // namespace

std::vector<Ref<Object>> AddLayouts() {
    const Json table = Assets::LoadJson("roulette/layouts.json");
    if (table.Size() == 0) table.Reject("there must be a layout");
    // Without this rule a runner would catch on the true shape as well as the fender. The matching
    // rule for limbs and fenders is in AddModel.
    Physics::SetLayersCollide(kInflatableLayer, kRunnerLayer, false);
    Physics::SetLayersCollide(kFenderLayer, kPaintLayer, false);

    std::vector<Ref<Object>> layouts;
    for (const Json& entry : table.Items()) {
        Object& layout = *layouts.emplace_back(Scene::AddTemplate("Layout"));
        AddLane(layout, entry);
        for (const Json& bunker : entry["bunkers"].Items()) {
            const Vec2 at = bunker["at"].Vec2();
            // The limit holds on both sides and includes its end: 2.5 and -2.5 pass, while -2.6 is
            // rejected. The second coordinate of "at" becomes z and is not checked.
            if (std::abs(at.x) > kFarthestBunker) bunker.Reject("a runner must fit between a bunker and the rail");
            AddInflatable(layout, BunkerMesh(bunker["kind"]), {at.x, 0, at.y}, bunker["color"].Color());
        }
    }
    return layouts;
}

std::vector<Ref<Object>> AddObstacles() {
    // These are alternatives for the same stretch around kObstacleZ: the carousel covers z from
    // 15.3 to 20.7, and the bumpers stand at 16.6 and 19.4, so two shown at once would run into
    // each other.
    return {AddBumpers(), AddCarousel(), AddBallChute()};
}

}  // namespace RouletteGame
