/*
 * Turns a Layout into a level template with fruits, gates and bumpers, and stocks the pool of
 * splashes. Things that may travel pass through AddOnTour, which makes the object and, if there is
 * a tour, its mover. Fruits hang one object below theirs, while gates and bumpers are the moving
 * object themselves. Fruits and splashes are matched by SplashIndex alone.
 */
#include "games/slice/scene/Level.h"

#include "art/Props.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "engine/audio/Audio.h"
#include "engine/physics2d/Body2D.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tween.h"
#include "framework/GameManager.h"
#include "framework/GoPool.h"
#include "games/slice/FruitSliceEventNew.h"
#include "games/slice/MultiplierObj.h"
#include "games/slice/Multiply.h"
#include "games/slice/RandomMove.h"

namespace SliceGame {
namespace {

constexpr float kGateHeight = 0.8f;
constexpr float kBumperRadius = 0.42f;

/// Makes a gate's label jump whenever a piece drops out of it, and clears the gate away for the result screen.
class GateCue final : public Component, public Listener2D {
    void OnStart() override {
        GameManager::Subscribe(*this, [this](GamePhase, GamePhase phase) {
            if (phase != GamePhase::SUCCESS) return;
            // No time is ever past infinity, so the label stops jumping for good and no punch
            // disturbs the shrinking. Only the children shrink; the gate object keeps its scale.
            quietUntil_ = kInfinity;
            for (Object* part : Owner().Children()) Tween::Scale(*part, 0, 0.6f).Eased(Ease::InBack);
        });
    }

    void OnTriggerEnd2D(Collider2D&) override {
        // At most one jump in 0.2 seconds, however many pieces pour through: of pieces leaving at
        // 1.0, 1.1 and 1.25, the second is ignored.
        if (Time::Now() < quietUntil_) return;
        quietUntil_ = Time::Now() + 0.2f;
        Tween::PunchScale(Owner().Get<Multiply>()->text->Owner(), Vec3(0.35f), 0.25f);
        Audio::Play(Art::Sounds::Pop());
    }

    float quietUntil_ = 0;
};

// The index is the distance from the start of the list, so the argument must be an element of
// FruitKinds() itself. A copy would give a meaningless number.
int SplashIndex(const FruitKind& kind) {
    return static_cast<int>(&kind - FruitKinds().data());
}

Model BeachBall() {
    Model ball(Shapes::kHigh);
    for (int i = 0; i < 3; ++i) {
        // Three lenses, crossed, each of which stands out of the others in two stripes.
        ball.Ball(kBumperRadius, std::array{Art::kCoral, Art::kYellow, Art::kBlue}[i],
                  {.angles = {0, 0, 60 * static_cast<float>(i)}, .scale = {0.8f, 1, 1}});
    }
    // The white cap is centred 0.34 towards the viewer and reaches to 0.47, so it stands 0.05 out
    // of the ball.
    return ball.Ball(0.13f, kWhite, {.at = {0, 0, 0.08f - kBumperRadius}});
}

Object& AddOnTour(Object& level, std::string name, const Tour& tour) {
    // The tour needs at least one point, which ReadTour provides. A single point adds no mover.
    Object& object = level.AddChild(std::move(name), tour.points.front());
    if (Count(tour.points) > 1) {
        auto& move = object.Add<RandomMove>();
        move.Poses = tour.points;
        move.speed = tour.speed;
    }
    return object;
}

void AddGate(Object& level, const Layout::Gate& plan) {
    // One unit wide and white, built once for all gates; scale and material give each pane its
    // width and colour. The posts are separate, since stretching would distort them.
    static const MeshPtr pane =
        Model().Box({1, kGateHeight, 0.05f}, {kWhite, kWhite.WithAlpha(0.55f)}, {.round = 0}).Build();
    static const MeshPtr post =
        Model().Capsule(0.13f, kGateHeight + 0.35f, kWhite).Ball(0.2f, kWhite, {.at = {0, 0.52f, 0}}).Build();
    const Color color = plan.value > 2 ? Art::kViolet : Color::Hex(0x14C97F);

    Object& gate = AddOnTour(level, "Gate", plan.tour);
    gate.tag = Multiply::kTag;
    gate.Add<Body2D>().kinematic = true;
    // Only a thin strip, a quarter of the gate's height and 0.25 short of the posts' centres at
    // each end. A gate of width 2.5 gets a trigger of 2 by 0.2.
    gate.Add<PolygonCollider2D>(Outlines::Rectangle({plan.width - 0.5f, kGateHeight / 4})).SetTrigger();
    gate.Add<Multiply>().value = plan.value;
    gate.Add<GateCue>();
    gate.AddChild("Label", {0, 0, -0.4f}).Add<WorldLabel>("", 0.72f);
    Art::Place(gate, pane, {0, 0, -0.2f}, 0, 1, {.color = color.WithAlpha(0.85f), .glow = 1})
        .SetLocalScale({plan.width, 1, 1});
    for (const float side : {-0.5f, 0.5f})
        Art::Place(gate, post, {side * plan.width, 0, -0.2f}, 0, 1,
                   {.color = color, .glow = 0.3f, .castsShadow = false});
}

void AddBumper(Object& level, const Tour& tour) {
    Object& bumper = AddOnTour(level, "Bumper", tour);
    bumper.Add<Body2D>().kinematic = true;
    bumper.Add<CircleCollider2D>(kBumperRadius).SetFriction(0).SetBounciness(0.5f);
    bumper.Add<MeshView>(MeshOf<BeachBall>(), Material{.glow = 0.35f, .gloss = 0.8f, .castsShadow = false});
}

}  // namespace

Sliceable& AddFruit(Object& parent, const FruitKind& kind, float area) {
    // Area grows with the square of the scale, hence the root: an outline of area 3 that should
    // have 12 is doubled. The outline must be anticlockwise, as a negative area would make the
    // root NaN.
    const float scale = std::sqrt(area / Outlines::SignedArea(kind.outline));
    Outline shape = kind.outline;
    for (Vec2& corner : shape) corner *= scale;

    Object& fruit = parent.AddChild(std::string(kind.name));
    // Slippery, so that no piece comes to rest short of the blender.
    fruit.Add<PolygonCollider2D>(std::move(shape)).SetFriction(0).SetBounciness(0.1f);
    auto& body = fruit.Add<Body2D>();
    body.kinematic = true;
    body.drag = 0.5f;
    body.angularDrag = 0.6f;
    fruit.Add<MultiplierObj>();
    fruit.Add<FruitSliceEventNew>().index = SplashIndex(kind);
    auto& sliceable = fruit.Add<Sliceable>();
    sliceable.sprite = kind.sprite;
    // Undoes the scaling for the picture: in a fruit twice the size, a corner lies twice as far
    // out and must still find the same spot in the atlas.
    sliceable.sprite.perUnit /= scale;
    return sliceable;
}

Object& AddLevel(const Layout& layout) {
    Object& level = Scene::AddTemplate(layout.name);
    // A hook makes the tour, since pieces would inherit it from the fruit.
    for (const Layout::Fruit& fruit : layout.fruits)
        AddFruit(AddOnTour(level, "Hook", fruit.tour), *fruit.kind, fruit.area)
            .Owner()
            .SetLocalAngles({0, 0, fruit.degrees});
    for (const Layout::Gate& gate : layout.gates) AddGate(level, gate);
    for (const Tour& tour : layout.bumpers) AddBumper(level, tour);
    return level;
}

// Uses the same index that AddFruit stores in FruitSliceEventNew, so a cut fruit finds the splash
// of its own colour.
void AddSplashPool() {
    auto& pool = Scene::Add("GoPool").Add<GoPool>();
    // By reference, because SplashIndex works with the element's address.
    for (const FruitKind& kind : FruitKinds()) {
        Object& splash = Scene::AddTemplate("Splash");
        Particles& drops = Art::AddSplat(splash, kind.sprite.flesh);
        drops.Owner().SetLocalPosition({0, 0, -0.5f});
        // Lets a splash start by being switched on, with no further call to play it.
        drops.options.playOnEnable = true;
        pool.Stock(SplashIndex(kind), splash, 1);
    }
}

}  // namespace SliceGame
