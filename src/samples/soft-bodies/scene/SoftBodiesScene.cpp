/*
 * Builds two rigs of bones and springs and a pudding that wobbles by its vertices, and lets a tap
 * disturb them. For a rig, a model's vertices are weighted to a list of places, and bones are
 * created there in the same order. Physics moves the bones and the skinned view follows them. The
 * colliders and springs are made in the rigs' OnStart, so their bones and tuning have to be in
 * place by then.
 */
#include "samples/soft-bodies/scene/SoftBodiesScene.h"

#include "art/Playground.h"
#include "art/Props.h"
#include "art/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraRig.h"
#include "engine/render/SkinnedMeshView.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tween.h"
#include "samples/soft-bodies/BoneCube.h"
#include "samples/soft-bodies/BoneSphere.h"
#include "samples/soft-bodies/JellyMesh.h"

namespace SoftBodiesSample {
namespace {

using namespace Art;

// Half the cube's side as well as the ball's radius.
constexpr float kRadius = 0.85f;
constexpr float kBoneRadius = 0.2f;
/// Bones sit one collider's radius inside the skin, so that it is the skin that seems to touch the floor.
constexpr float kBoneReach = kRadius - kBoneRadius;
const Material kJelly{.glow = 0.2f, .gloss = 1};

/// Tosses the two rigs and shoves the pudding from side to side, at every tap.
class Teaser final : public Component {
public:
    Ref<Object> pudding;

    void OnFrame() override {
        if (!Pointer::Pressed()) return;
        Audio::Play(Sounds::Boing());
        for (const Ref<Body>& bone : Scene::FindAll<Body>()) {
            // The speed is set, not added, so quick taps do not pile it up. Bones at height 3 or
            // above are left alone.
            if (bone->Owner().Position().y < 3) bone->SetVelocity(kUp * 7.0f);
        }
        // The target is on the other side of x = 0: from -0.9 it slides to 0.9. JellyMesh gets its
        // wobble from this movement.
        Tween::MoveBody(*pudding, WithX(pudding->Position(), -0.9f * Sign(pudding->Position().x)), 0.3f);
    }
};

Model& AddFace(Model& model, Vec3 between) {
    // The pupils are set forward to stay visible: the whites reach 0.17 * 0.5 = 0.085 to the
    // front, the pupils 0.07 + 0.045 = 0.115.
    return model
        .Ball(0.17f, kWhite, {.at = between + kRight * 0.26f, .scale = {1, 1.15f, 0.5f}, .sides = 12, .mirror = true})
        .Ball(0.09f, kInk,
              {.at = between + Vec3(0.25f, 0, -0.07f), .scale = {1, 1.15f, 0.5f}, .sides = 8, .mirror = true})
        .Arc(0.16f, 0.035f, 180, kInk, {.at = between + Vec3(0, -0.24f, -0.06f), .angles = {90, 0, 0}, .sides = 12});
}

/// Each vertex hangs on its four nearest bones, the more the nearer.
MeshPtr Skin(MeshData mesh, const std::vector<Vec3>& bones) {
    // Needs at least five bones, since the fifth nearest sets the falloff, and at most 256, since
    // an index is kept in one byte.
    for (const Vertex& vertex : mesh.vertices) {
        std::vector<std::pair<float, std::uint8_t>> nearest;
        for (int i = 0; i < Count(bones); ++i) nearest.emplace_back(Distance(vertex.position, bones[i]), i);
        std::ranges::sort(nearest);
        SkinWeights& skin = mesh.skin.emplace_back();
        for (int i = 0; i < 4; ++i) {
            // If the fifth bone is 1 away, one at 0.5 gets about 1 and one at 0.8 about 0.25,
            // before scaling.
            skin.bones[i] = nearest[i].second;
            // Down to nothing at the fifth bone's distance, so that no seam shows where the four change.
            skin.weights[i] = (nearest[4].first - nearest[i].first + 1e-3f) / nearest[i].first;
        }
        // Scales the weights to a sum of 1. The small term above keeps the sum over zero even when
        // the five bones are equally far away.
        skin.weights /= glm::dot(skin.weights, Vec4(1));
    }
    return MakeMesh(std::move(mesh));
}

std::vector<Ref<Object>> AddBones(Object& rig, const Model& model, const std::vector<Vec3>& places) {
    std::vector<Ref<Object>> bones;
    for (const Vec3& place : places) bones.emplace_back(rig.AddChild("Bone", place));
    // Skin stores indices into places, so the bound bones must keep that order.
    rig.Add<SkinnedMeshView>(Skin(model.Data(), places), kJelly).Bind(bones);
    return bones;
}

void Tune(Softbody::Settings& settings, float spring, float damper) {
    // This replaces the whole settings base, so the mass returns to its default of 1.
    settings = {
        .Shape = Softbody::ColliderShape::Sphere, .ColliderSize = kBoneRadius, .Spring = spring, .Damper = damper};
}

void AddCube(Vec3 at) {
    Model model(Shapes::kHigh);
    AddFace(model.Box(Vec3(2 * kRadius), kCoral, {.round = 0.35f}), {0, 0.15f, -kRadius});
    std::vector<Vec3> corners{{-1, 1, -1},  {1, 1, -1},  {1, 1, 1},  {-1, 1, 1},
                              {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}};
    // A corner ends up at 0.65 on each axis, and its collider of radius 0.2 reaches the cube's
    // side at 0.85.
    for (Vec3& corner : corners) corner *= kBoneReach;

    Object& rig = Scene::Add("Cube", at);
    const std::vector<Ref<Object>> bone = AddBones(rig, model, corners);
    auto& cube = rig.Add<BoneCube>();
    // The order of corners decides which letter each bone gets. BoneCube relies on it: A, B, F, E
    // must be the face at negative z, and pairs such as A and G must be opposite corners.
    std::tie(cube.A, cube.B, cube.C, cube.D, cube.E, cube.F, cube.G, cube.H) =
        std::tie(bone[0], bone[1], bone[2], bone[3], bone[4], bone[5], bone[6], bone[7]);
    cube.ViewLines = false;
    Tune(cube, 160, 0.6f);
}

void AddSphere(Vec3 at) {
    Model model(Shapes::kHigh);
    // The face sits 0.08 further in than on the cube because the ball curves away: at x 0.26 and y
    // 0.2 its surface is at about z = -0.78.
    AddFace(model.Ball(kRadius, kViolet), {0, 0.2f, 0.08f - kRadius});
    std::vector<Vec3> places{kZero, kRight, kLeft, kUp, kDown, kForward, kBack};
    for (Vec3& place : places) place *= kBoneReach;

    Object& rig = Scene::Add("Sphere", at);
    const std::vector<Ref<Object>> bone = AddBones(rig, model, places);
    auto& sphere = rig.Add<BoneSphere>();
    // The centre comes first and becomes the root, to which BoneSphere ties the other six.
    std::tie(sphere.root, sphere.x, sphere.x2, sphere.y, sphere.y2, sphere.z, sphere.z2) =
        std::tie(bone[0], bone[1], bone[2], bone[3], bone[4], bone[5], bone[6]);
    sphere.ViewLines = false;
    // One spring carries the whole ball, and must stop it before its centre reaches the floor.
    Tune(sphere, 2600, 14);
}

Model Pudding() {
    Model pudding(20);
    // The profile begins and ends on the axis, which closes the shape. The ball on top reaches
    // down to 1.35, so it sinks 0.05 into the pudding.
    pudding
        .Lathe({{0, 0},
                {0.95f, 0},
                {0.92f, 0.25f},
                {0.86f, 0.5f},
                {0.8f, 0.75f},
                {0.74f, 1},
                {0.66f, 1.25f},
                {0.5f, 1.38f},
                {0, 1.4f}},
               {kYellow, kOrange})
        .Ball(0.2f, kRed, {.at = kUp * 1.55f, .sides = 12});
    return AddFace(pudding, {0, 0.85f, -0.82f});
}

Model Plate() {
    // Lowered by half its thickness, so that its top is level with the pudding's base. BuildScene
    // raises the pudding by 0.12 to make room for it.
    return Model(Shapes::kHigh).Cylinder(1.25f, 0.12f, kBlue, {.at = kDown * 0.06f});
}

Object& AddPudding(Vec3 at) {
    Object& pudding = Scene::Add("Pudding", at);
    // The plate has an object of its own, so it stays rigid while JellyMesh bends the view on the
    // pudding itself.
    Place(pudding, MeshOf<Plate>());
    pudding.Add<MeshView>(MeshOf<Pudding>(), kJelly);
    auto& jelly = pudding.Add<JellyMesh>();
    jelly.stiffness = 0.12f;
    jelly.damping = 0.93f;
    return pudding;
}

}  // namespace

void BuildScene() {
    AddPlayground({6.5f, 9});
    // Smaller steps help to keep springs as stiff as the ball's 2600 stable.
    Physics::SetSubsteps(4);
    AddCube({-1.35f, 2.6f, 2.4f});
    AddSphere({1.35f, 3.2f, 2.4f});
    Scene::Add("Teaser").Add<Teaser>().pudding = AddPudding({-0.9f, 0.12f, -2.2f});
    Scene::Add("Camera", {0, 6, -12.5f}).SetAngles({19, 0, 0}).Add<CameraRig>().fieldOfView = 46;
    AddCaption("Soft bodies", "Tap to toss them");
}

}  // namespace SoftBodiesSample
