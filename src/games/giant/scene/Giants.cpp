/*
 * Builds the two giants, a robot that comes apart into rigid pieces and an ape made of cubes that
 * has a particle burst to match. Both start from AddSkeleton, which makes the solid stand, the
 * bones and the animator, and both hang one part on each bone by way of kBlocks and ForEachBlock.
 * Meshes are built once for each listed block and shared by left and right limbs. Sizes are in the
 * figure's units below the scaled skeleton, and in world units on the stand and in the burst.
 */
#include "games/giant/scene/Giants.h"

#include <array>

#include "art/Cues.h"
#include "art/Palette.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/figure/Clips.h"
#include "art/figure/Skeleton.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/shapes/Model.h"
#include "games/giant/scene/Layouts.h"

namespace GiantGame {
namespace {

using namespace Art;

constexpr float kScale = 10;
constexpr float kToes = 2;  ///< How far they reach ahead of a giant's origin.
/// The rest of this file is in the figure's units.
constexpr float kVoxel = 0.06f;
constexpr Vec3 kRightEye{0.12f, 0.27f, 0.25f};

/// The block that a bone carries, from the bone's pivot.
struct Block {
    Bone bone;
    Vec3 center, size;

    // Leans on the order of Bone: hips, chest and head have to come before the arms and legs.
    bool IsLimb() const { return bone >= Bone::ArmR; }
};

// Lists right limbs only; with the left ones from ForEachBlock there are 3 + 2 * 6 = 15 blocks. A
// block's place here is also the index of its mesh, and Eyes counts on the head being at 2.
constexpr std::array<Block, 9> kBlocks{{
    {Bone::Hips, {0, -0.02f, 0}, {0.42f, 0.18f, 0.3f}},
    {Bone::Chest, {0, 0.19f, 0}, {0.54f, 0.42f, 0.36f}},
    {Bone::Head, {0, 0.22f, 0}, {0.54f, 0.48f, 0.48f}},
    {Bone::ArmR, {0.1f, -0.08f, 0}, {0.18f, 0.3f, 0.18f}},
    {Bone::ForearmR, {0.1f, -0.1f, 0}, {0.18f, 0.24f, 0.18f}},
    {Bone::HandR, {0.1f, -0.06f, 0}, {0.24f, 0.18f, 0.24f}},
    {Bone::ThighR, {0.03f, -0.14f, 0}, {0.18f, 0.3f, 0.18f}},
    {Bone::ShinR, {0.03f, -0.13f, 0}, {0.18f, 0.24f, 0.24f}},
    {Bone::FootR, {0.03f, -0.045f, 0.03f}, {0.24f, 0.12f, 0.36f}},
}};

/// Calls `visit(block, index)` for every block, left limbs too; twins share an index.
void ForEachBlock(const auto& visit) {
    for (int i = 0; i < Count(kBlocks); ++i) {
        const Block& block = kBlocks[i];
        visit(block, i);
        // The twin is a temporary, so a visitor must copy what it wants to keep. It can share the
        // right limb's mesh because parts are modelled around their own centre and have the same
        // outline on both sides.
        if (block.IsLimb()) visit(Block{LeftOf(block.bone), WithX(block.center, -block.center.x), block.size}, i);
    }
}

/// White where the body colour goes.
Model RobotPart(const Block& block) {
    // Naming the right hand and foot is enough, as the meshes are made from kBlocks, which has no
    // left limbs.
    const bool isDark = block.bone == Bone::Hips || block.bone == Bone::HandR || block.bone == Bone::FootR;
    Model part = Model().Box(block.size, isDark ? Coat(kSteel) : Coat(kWhite.Darker(0.15f), kWhite), {.round = 0.05f});
    if (block.IsLimb() && !isDark) part.Ball(0.085f, kSteel, {.at = kUp * (block.size.y / 2)});
    if (block.bone == Bone::ArmR) part.Dome(0.14f, kWhite, {.at = {0, 0.1f, 0}});
    return part;
}

/// What keeps its own colours.
Model RobotFace() {
    Model face = Model()
                     .Box({0.46f, 0.17f, 0.04f}, kInk, {.at = {0, 0.05f, 0.23f}})
                     .Box({0.34f, 0.11f, 0.04f}, kInk, {.at = {0, -0.13f, 0.23f}})
                     .Cylinder(0.09f, 0.08f, kYellow, {.at = {0.29f, 0, 0}, .angles = {0, 0, 90}, .mirror = true})
                     .Rod({0.14f, 0.22f, 0}, {0.2f, 0.38f, 0}, 0.015f, kSteel, {.mirror = true})
                     .Ball(0.045f, kRed, {.at = {0.2f, 0.39f, 0}, .mirror = true});
    // Mirrored, these two make a row of four, about 0.075 apart.
    for (const float x : {0.038f, 0.113f})
        face.Box({0.06f, 0.07f, 0.03f}, kCream, {.at = {x, -0.13f, 0.245f}, .mirror = true});
    return face;
}

Model RobotBadge() {
    return Model()
        .Box({0.36f, 0.26f, 0.04f}, kCream, {.at = {0, 0, 0.175f}})
        .Cylinder(0.08f, 0.04f, kRed, {.at = {0, 0, 0.2f}, .angles = {90, 0, 0}})
        .Box({0.04f, 0.16f, 0.03f}, kYellow, {.at = {0.13f, 0, 0.2f}, .mirror = true});
}

Model Eyes() {
    // The eye is measured from the head bone, but this mesh hangs from the middle of the head's
    // block, 0.22 higher. Taking that off leaves a height of 0.27 - 0.22 = 0.05.
    return Model().Box({0.14f, 0.07f, 0.04f}, kRed,
                       {.at = kRightEye - kBlocks[2].center, .angles = {0, 0, 16}, .mirror = true});
}

Model ApeFace() {
    return Model()
        .Box({0.2f, 0.05f, 0.06f}, kInk,
             {.at = {0.11f, 0.13f, 0.26f}, .angles = {0, 0, 16}, .round = 0, .mirror = true})
        .Box({0.3f, 0.09f, 0.03f}, kInk, {.at = {0, -0.13f, 0.25f}, .round = 0})
        .Box({0.05f, 0.06f, 0.03f}, kWhite, {.at = {0.1f, -0.115f, 0.26f}, .round = 0, .mirror = true})
        .Box({0.03f, 0.03f, 0.03f}, kInk, {.at = {0.03f, -0.03f, 0.25f}, .round = 0, .mirror = true});
}

/// A block's shell of cubes, in white: its bare skin, or else its fur.
Model VoxelPart(const Block& block, bool ofSkin) {
    const bool isPaw = block.bone == Bone::HandR || block.bone == Bone::FootR;
    const bool hasPatch = block.bone == Bone::Head || block.bone == Bone::Chest;
    // The block sizes are whole multiples of kVoxel, and rounding removes the float error of the
    // division. The chest comes to 9 by 7 by 6 cells.
    const glm::ivec3 cells(glm::round(block.size / kVoxel));
    Generator shades;
    Model part;
    for (int i = 0; i < cells.x * cells.y * cells.z; ++i) {
        // Unrolls i with x running fastest, then y, then z. In the chest, i = 100 is cell (1, 4,
        // 1).
        const Vec3 cell(i % cells.x, i / cells.x % cells.y, i / (cells.x * cells.y));
        const Vec3 at = (cell + 0.5f) * kVoxel - block.size / 2.0f;
        // Centres in the outermost layer lie half a cube inside the face and those of the next
        // layer one and a half, so a limit of one cube picks out just the outer layer on each
        // axis.
        const glm::bvec3 outer = glm::greaterThan(glm::abs(at), block.size / 2.0f - kVoxel);
        // Hands and feet are bare all over. Head and chest have a patch on the front with a border
        // of fur one cube wide; on the chest it is 7 by 5 cubes.
        const bool isSkin = isPaw || (hasPatch && at.z > 0 && !outer.x && !outer.y);
        // Drops the cubes hidden inside, the eight corners, which softens the outline, and those
        // that belong to the other mesh. Of the chest's 378 cells 230 remain, 35 as skin and 195
        // as fur. A hand has no fur and the hips have no skin, so a model can come out empty.
        if (!glm::any(outer) || glm::all(outer) || isSkin != ofSkin) continue;
        part.Box(Vec3(kVoxel), kWhite.Darker(shades.Float(0, 0.16f)), {.at = at, .round = 0});
    }
    return part;
}

Model Cube() {
    return Model().Box(kOne, kWhite, {.round = 0});
}

// The result follows kBlocks, so the index that ForEachBlock passes picks the right mesh.
std::vector<MeshPtr> MeshPerBlock(Model (*make)(const Block&)) {
    std::vector<MeshPtr> meshes;
    for (const Block& block : kBlocks) meshes.push_back(make(block).Build());
    return meshes;
}

/// A giant is the goal, so it shows through any fog.
Material Hide(Color color = kWhite, float glow = 0.2f) {
    return {.color = color, .glow = glow, .fogged = false};
}

Clip Rampage() {
    const Posture stamp{{"ArmR", {-20, 0, 125}},   {"ForearmR", {0, 0, 45}}, {"ArmL", {0, 0, -45}},
                        {"ForearmL", {-70, 0, 0}}, {"ThighR", {-40, 0, 8}},  {"ShinR", {45, 0, 0}},
                        {"Chest", {4, 0, 5}}};
    // Left and right mirror each other here, while the stamp raises only the right thigh.
    const Posture land{{"ArmR", {0, 0, 70}},
                       {"ArmL", {0, 0, -70}},
                       {"ForearmR", {-50, 0, 30}},
                       {"ForearmL", {-50, 0, -30}},
                       {"Chest", {8, 0, 0}}};
    return Clip::Stride(2.4f, {{0, stamp}, {0.6f, land}});
}

/// The solid stand, and below it the bones.
Object& AddSkeleton(Object& parent, float z) {
    // One machine serves all giants. The state it calls Idle plays the rampage.
    static const StateMachinePtr machine =
        StateMachine("Idle", Rampage()).While("Walk", Clips::Walk().Lasting(1.3f)).Build();
    // Turned round to face the oncoming car, and set back by kToes so that the toes, not the
    // origin, come to about z.
    Object& giant = parent.AddChild("Giant", {0, 0, z + kToes}).SetLocalAngles({0, 180, 0}).SetLayer(Layer::kGiant);
    giant.Add<Body>().SetKinematic();
    // The box is 4 deep around an origin at z + 2, so its front face is exactly at z. It stands on
    // the ground and is 16 high.
    giant.Add<BoxCollider>(Vec3(12, 16, 2 * kToes), kUp * 8.0f);
    Object& skeleton = giant.AddChild("Skeleton").SetLocalScale(kScale);
    for (const BoneSpec& spec : kSkeleton) {
        // A spec gives a bone's place from the figure's origin, but a child needs it from its
        // parent, hence the difference. Parents must precede their children in kSkeleton, or Find
        // would have no bone to hang them on.
        const BoneSpec* above = spec.parent ? &SpecOf(*spec.parent) : nullptr;
        (above ? *skeleton.Find(above->name) : skeleton).AddChild(spec.name, spec.at - (above ? above->at : kZero));
    }
    skeleton.Add<Animator>(machine);
    return giant;
}

Object& AddBlock(Object& giant, const Block& block) {
    // The bones have to exist already, so AddSkeleton comes first. The part follows its bone
    // through the animation.
    Object& part = giant.Find(SpecOf(block.bone).name)->AddChild("Part", block.center);
    if (block.bone == Bone::Head) part.AddChild("Eyes").Add<MeshView>(MeshOf<Eyes>(), Hide(kWhite, 1.1f));
    return part;
}

std::vector<Ref<Object>> AddEyePoints(Object& giant) {
    Object& head = *giant.Find("Head");
    // The right eye is first, and AddRobot hangs its beam on the front one.
    return {head.AddChild("Eye", kRightEye), head.AddChild("Eye", WithX(kRightEye, -kRightEye.x))};
}

/// Cubes that start where the block stands.
ParticleOptions VoxelsOf(const Block& block, Color fur, Color skin) {
    // Bigger blocks give more cubes: the hips have a volume of 0.42 * 0.18 * 0.3, which adds 27 to
    // the base of 20. The burst hangs outside the scaled skeleton, so places and sizes are
    // multiplied by kScale here. They are those of the figure at rest, not of its pose at that
    // moment.
    return {.burst = 20 + ToInt(block.size.x * block.size.y * block.size.z * 1200),
            .playOnEnable = true,
            .offset = (SpecOf(block.bone).at + block.center) * kScale,
            .box = block.size * kScale,
            .speed = {2, 9},
            .lifetime = {9, 12},
            .gravity = kDown * 12.0f,
            .drag = 0.5f,
            .spin = {40, 200},
            .floor = kVoxel * kScale / 2,
            .size = kVoxel * kScale,
            .sizeOverLife = {1, 1, 1, 1, 1, 0},
            .colors = {fur, fur, fur.Darker(0.15f), skin},
            .mesh = MeshOf<Cube>(),
            .facing = Facing::Tumble,
            .material = {.glow = 0.2f}};
}

}  // namespace

Giant& AddRobot(Object& parent, float z, const std::vector<Color>& colors, Object& target) {
    static const std::vector<MeshPtr> meshes = MeshPerBlock(RobotPart);
    Object& object = AddSkeleton(parent, z);
    auto& giant = object.Add<Giant>();
    // Uneven masses keep the pieces from flying off as one: 0.7 to 1.3 for most, and 0.28 to 0.52
    // for the legs.
    Generator weights;
    ForEachBlock([&](const Block& block, int index) {
        // On the debris layer a part collides with neither the giant's own stand nor the cars. It
        // starts as a kinematic trigger, so until that is changed the bone alone moves it.
        Object& part = AddBlock(object, block).SetLayer(Layer::kDebris);
        giant.pieces.emplace_back(part.Add<SkinnedMeshView>(meshes[index], Hide()));
        part.Add<BoxCollider>(block.size).SetTrigger().SetBounciness(0.3f);
        // All get the same push, so the light legs are swept from under the rest.
        part.Add<Body>()
            .SetKinematic()
            .SetMass(weights.Float(0.7f, 1.3f) * (block.bone >= Bone::ThighR ? 0.4f : 1))
            .SetDrag(0.3f);
        part.Add<SoundOnContact>(Sounds::Thud(), 14);
        if (block.bone == Bone::Head) part.AddChild("Face").Add<MeshView>(MeshOf<RobotFace>(), Hide());
        if (block.bone == Bone::Chest) part.AddChild("Badge").Add<MeshView>(MeshOf<RobotBadge>(), Hide());
    });
    giant.root = object.Find("Skeleton");
    giant.colors = colors;
    giant.crushSpeed = {0, 450, 650};
    giant.eyes = AddEyePoints(object);
    giant.target = target;
    giant.laserLine = giant.eyes.front()->AddChild("Beam").Add<Beam>();

    // Both functions run long after this one has returned, so they hold a copy of the handle and
    // not the local reference.
    const Ref<Giant> robot = giant;
    object.Add<OnRise>([robot] { return static_cast<float>(robot->newPieces.size()); },
                       [robot](float) {
                           // Bones that moved on would drag the loose pieces with them.
                           robot->root->Get<Animator>()->SetEnabled(false);
                           Generator tumble;
                           for (const Ref<Object>& piece : robot->newPieces)
                               piece->Get<Body>()->SetAngularVelocity(tumble.OnSphere() * 2.5f);
                           // The offset is along the world's axes. The giant faces lower z, so
                           // -kToes brings the blast from its origin to the front of the stand, 3
                           // above the ground.
                           PlayOnceAt(AddExplosion(robot->Owner()).SetScale(3),
                                      robot->Owner().Position() + Vec3(0, 3, -kToes));
                           Audio::Play(Sounds::Explosion(), 1, 0.6f);
                       });
    return giant;
}

Giant2& AddVoxelApe(Object& parent, float z, Color fur, Color skin) {
    static const std::vector<MeshPtr> furs = MeshPerBlock([](const Block& block) { return VoxelPart(block, false); });
    static const std::vector<MeshPtr> skins = MeshPerBlock([](const Block& block) { return VoxelPart(block, true); });
    Object& object = AddSkeleton(parent, z);
    auto& giant = object.Add<Giant2>();
    giant.eyes = AddEyePoints(object);
    giant.voxelBurst = object.AddChild("VoxelBurst");
    // Switched off before the sound and the particles are added. Both start on being enabled, so
    // they stay quiet until the burst is switched on, and then go off together.
    giant.voxelBurst->SetActive(false);
    giant.voxelBurst->Add<SoundOnEnable>(Sounds::Explosion());
    ForEachBlock([&](const Block& block, int index) {
        // Unlike the robot's, these parts get no body or collider. Fur and skin are separate views
        // because each is a white mesh tinted by its own material.
        Object& part = AddBlock(object, block);
        part.AddChild("Fur").Add<MeshView>(furs[index], Hide(fur));
        part.AddChild("Skin").Add<MeshView>(skins[index], Hide(skin));
        if (block.bone == Bone::Head) part.AddChild("Face").Add<MeshView>(MeshOf<ApeFace>(), Hide());
        AddParticles(*giant.voxelBurst, "Voxels", VoxelsOf(block, fur, skin));
    });
    return giant;
}

}  // namespace GiantGame
