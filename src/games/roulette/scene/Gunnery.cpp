/*
 * Assembles the cannon, the point it aims at and the templates it fires, and wires them into a
 * RouletteCannon. AddCannon builds the stand with its barrel and muzzle, and the two helpers
 * supply the reticle and the paint ball. During play PaintShow handles the trail, splat and sound
 * of a ball, taking its colour from the PaintDecal on the same object.
 */
#include "games/roulette/scene/Gunnery.h"

#include "art/Sounds.h"
#include "art/effects/Bits.h"
#include "art/effects/Effects.h"
#include "art/panels/Layout.h"
#include "engine/audio/Audio.h"
#include "engine/effects/Trail.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshView.h"
#include "games/roulette/RouletteAim.h"
#include "games/roulette/scene/Arena.h"
#include "games/roulette/scene/FairProps.h"

namespace RouletteGame {
namespace {

constexpr float kBallRadius = 0.22f;
// Shared by the aim point, the barrel and the muzzle, which puts all three on one level.
constexpr float kPivotHeight = 1.25f;

/// The streak behind a paint ball, and its burst.
class PaintShow final : public Component {
public:
    void OnStart() override {
        Owner().Add<Trail>(TrailOptions{.width = 0.3f, .seconds = 0.12f, .colors = {{Paint()}}});
    }

    void OnContactBegin(const Contact& contact) override {
        Art::PlayOnceAt(Art::AddSplat(Owner(), Paint()), contact.point);
        // Layers from kFirstLimbLayer upwards count as a body and sound like a hit. Anything else
        // splashes.
        Audio::Play(contact.Other().Layer() >= kFirstLimbLayer ? Art::Sounds::Hit() : Art::Sounds::Splash(), 0.7f);
    }

private:
    // Looked up at each use, because AddPaintBall adds the decal after this component. An object
    // without a PaintDecal can't carry it.
    Color Paint() const { return Owner().Get<PaintDecal>()->color; }
};

void AddPaintBall(RouletteCannon& cannon) {
    static const MeshPtr blobMesh = MakeMesh(Shapes::Ellipsoid({1, 0.3f, 1}, 12));
    Object& blob = Scene::AddTemplate("Blob");
    blob.Add<MeshView>(blobMesh, Material{.glow = 0.3f, .gloss = 0.9f, .castsShadow = false});

    static const MeshPtr ballMesh = MakeMesh(Shapes::Sphere(kBallRadius));
    Object& ball = Scene::AddTemplate("PaintBall").SetLayer(kPaintLayer);
    ball.tag = "Missile";
    ball.Add<MeshView>(ballMesh, Material{.glow = 0.4f, .gloss = 1});
    ball.Add<SphereCollider>(kBallRadius);
    // At 24 units a second, a step of 1/50 s would carry the ball 0.48, more than its width of
    // 0.44. Continuous detection keeps it from skipping over thin colliders.
    ball.Add<Body>().SetMass(0.1f).SetContinuous();
    ball.Add<PaintShow>();
    cannon.painter = ball.Add<PaintDecal>();
    cannon.painter->blobPrefab = blob;
    cannon.bulletPrefab = ball;
    cannon.colors = {Art::kCoral, Art::kOrange, Art::kYellow, Art::kMint, Art::kViolet};
    // Balls pass through whatever is on kRunnerLayer and through each other.
    Physics::SetLayersCollide(kPaintLayer, kRunnerLayer, false);
    Physics::SetLayersCollide(kPaintLayer, kPaintLayer, false);
}

Object& AddReticle(Object& widgets) {
    Object& reticle = Art::Hidden(Art::AddGroup(widgets, "Reticle", {0, 150}));
    // The white arc comes first, so that the thinner red one lies on top and keeps a white edge.
    Ui::AddArc(reticle, {}, {.radius = 66, .thickness = 20}, kWhite);
    Ui::AddArc(reticle, {}, {.radius = 61, .thickness = 10}, Art::kRed);
    for (const Vec2& way : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        // The bar is long in its own direction only: 48 by 10 for the sideways ones and 10 by 48
        // for the others. The absolute value keeps the size positive for the left and lower bars.
        Ui::AddPanel(reticle, way * 62.0f, Vec2(10) + glm::abs(way) * 38.0f, Art::kRed, {.radius = 5});
    }
    return reticle;
}

}  // namespace

RouletteCannon& AddCannon(Object& widgets) {
    Object& aim = Scene::Add("Aim", {0, kPivotHeight, 6});
    aim.Add<RouletteAim>().aimUI = AddReticle(widgets);

    Object& stand = Scene::Add("Cannon", kStand + kForward * 1.05f);
    stand.Add<AudioSource>(Art::Sounds::Shot());
    auto& cannon = stand.Add<RouletteCannon>();
    Object& mount = stand.AddChild("Mount");
    mount.Add<MeshView>(MeshOf<CannonMount>());
    // The barrel must stay a direct child of the mount, since Stagehand reaches the mount as the
    // barrel's parent to hide and raise the cannon.
    cannon.body = mount.AddChild("Barrel", kUp * kPivotHeight);
    cannon.body->Add<MeshView>(MeshOf<CannonBarrel>(), Material{.glow = 0.1f, .gloss = 0.8f});
    // Hangs on the stand and not on the barrel, so the muzzle keeps its place while the barrel
    // turns.
    cannon.shootPos = stand.AddChild("Muzzle", {0, kPivotHeight, kBarrelLength});
    cannon.ps = Art::AddPuff(*cannon.shootPos).SetScale(0.2f);
    cannon.aimUI = aim;

    cannon.ballPrefab = Scene::AddTemplate("Dot").SetLocalScale(0.1f);
    cannon.ballPrefab->Add<MeshView>(Art::Bits::Ball(), Material{.color = Art::kRed, .glow = 0.8f});
    AddPaintBall(cannon);

    cannon.ballGap = 0.5f;
    cannon.shootSpeed = 24;
    cannon.shootDelay = 1.5f;
    cannon.punch = Vec3(0.25f);
    cannon.dura = 0.3f;
    return cannon;
}

}  // namespace RouletteGame
