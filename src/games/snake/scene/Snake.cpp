/*
 * Builds the snake's looks and wires them to a crawler. Outfit adds the head, the template for
 * further segments, the tail and links that Slither moves, and the camera. Names tie the pieces
 * together: the poses in HeadMachine find the parts that AddHead creates, and its states go by the
 * animator names that SnakeMove sets.
 */
#include "games/snake/scene/Snake.h"

#include "art/Props.h"
#include "engine/animation/Animator.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/Scene.h"
#include "games/snake/scene/Block.h"
#include "games/snake/scene/Slither.h"

namespace SnakeGame {
namespace {

using namespace Art;

constexpr Color kSkin = Color::Hex(0x3F86FA);
constexpr Color kPaleSkin = Color::Hex(0x74C0FF);
// One eye; mirroring gives the other. The skull, pupils and crosses all build on it, so the eyes
// move as one.
constexpr Vec3 kEyeAt{0.24f, 0.36f, 0.14f};

Model Skull() {
    return Model()
        .Ball(0.52f, kSkin, {.scale = {1.05f, 0.85f, 1}, .sides = Shapes::kHigh})
        .Ball(0.38f, kSkin.Lighter(0.12f), {.at = {0, -0.06f, 0.34f}, .scale = {1.1f, 0.75f, 1}})
        .Ball(0.04f, kInk, {.at = {0.12f, 0.14f, 0.58f}, .sides = Shapes::kLow, .mirror = true})
        .Ball(0.11f, kPink, {.at = {0.42f, 0.13f, 0.2f}, .sides = Shapes::kLow, .mirror = true})
        .Ball(0.21f, kWhite, {.at = kEyeAt, .mirror = true});
}

Model Pupils() {
    // The pupil's centre is about 0.12 from the eye's, and its radius is 0.125. It thus juts out
    // some 0.03 beyond the eye's 0.21, mostly upwards, where the camera is.
    return Model()
        .Ball(0.125f, kInk, {.at = kEyeAt + Vec3(-0.01f, 0.1f, 0.06f)})
        .Ball(0.04f, kWhite, {.at = kEyeAt + Vec3(0.02f, 0.21f, 0.08f), .sides = Shapes::kLow})
        .Mirror();
}

Model CrossedEyes() {
    const Vec3 middle = kEyeAt + Vec3(0, 0.2f, 0), arm{0.1f, 0, 0.1f}, otherArm{0.1f, 0, -0.1f};
    return Model(Shapes::kLow)
        .Rod(middle - arm, middle + arm, 0.035f, kInk)
        .Rod(middle - otherArm, middle + otherArm, 0.035f, kInk)
        .Mirror();
}

Model Tongue() {
    return Model(Shapes::kLow)
        .Rod(kZero, {0, 0, 0.34f}, 0.045f, kCoral)
        .Rod({0, 0, 0.34f}, {0.1f, 0, 0.5f}, 0.035f, kCoral, {.mirror = true});
}

Model Segment(Color skin, Color spot) {
    return Model(20)
        .Ball(0.43f, skin, {.at = {0, -0.06f, 0}, .scale = {1, 1, 1.12f}})
        .Ball(0.19f, spot, {.at = {0, 0.3f, 0}, .scale = {1, 0.45f, 1.2f}, .sides = 12});
}

Model Link() {
    // The cylinder is laid along z and moved by half its length, so that it starts at the origin.
    // Slither relies on this when it places and stretches a link from one end.
    return Model().Cylinder(0.25f, 1, kSkin, {.at = {0, 0, 0.5f}, .angles = {90, 0, 0}, .round = 0});
}

Model Tail() {
    // The tail starts inside the last segment, which hides the joint, and runs backwards along -z.
    return Model().Tube({{0, -0.1f, -0.1f}, {0, -0.14f, -0.5f}, {0, -0.14f, -0.8f}, {0, -0.05f, -1.05f}},
                        {0.35f, 0.07f}, kSkin);
}

StateMachinePtr HeadMachine() {
    // Drawn back by 0.4, the tongue's tip goes from z = 1.08 to 0.68, inside the snout, which ends
    // at 0.72. The keys that leave this pose out let the tongue show.
    const BonePose tongueIn{"Tongue", kZero, {0, 0, -0.4f}};
    const Clip idle = Clip::Loop(2.4f, {{0, {tongueIn}},
                                        {0.5f, {{"Face", {-8, 14, 0}}, tongueIn}},
                                        {0.8f, {{"Face", {-8, 14, 0}}}},
                                        {1.1f, {tongueIn}},
                                        {1.7f, {{"Face", {-8, -14, 0}}, tongueIn}}});
    const Clip run = Clip::Loop(0.5f, {{0, {{"Face", {0, 8, 0}}, tongueIn}}, {0.25f, {{"Face", {0, -8, 0}}}}});
    const Clip wave = Clip::Stride(0.9f, {{0, {{"Face", {-25, 20, -15}, {0.1f, 0.35f, 0}, Vec3(1.15f)}}},
                                          {0.22f, {{"Face", {-10, 0, 0}, {0, 0.1f, 0}, Vec3(1.1f)}}}});
    // The crosses wait inside the skull, and change places with the pupils.
    const Posture dazed{{"Crosses", kZero, kZero, Vec3(10)}, {"Pupils", kZero, kZero, Vec3(0.1f)}};
    // The head leaps, spins and lands squashed, after a full turn and 30 degrees more.
    const Clip die = Clip::Once({{0, dazed},
                                 {0.3f, dazed.With({{"Face", {0, 200, 0}, {0, 1.3f, 0}, Vec3(1.2f)}})},
                                 {0.7f, dazed.With({{"Face", {0, 390, 12}, {0, 0.1f, 0}, {1.25f, 0.75f, 1.2f}}})}});
    return StateMachine("Idle", idle).While("Run", run).While("Wave", wave).Hold("Die", die, 0.05f).Build();
}

Object& AddPart(Object& parent, const char* name, const MeshPtr& mesh, Vec3 at = kZero) {
    Object& part = parent.AddChild(name, at);
    part.Add<MeshView>(mesh, Material{.glow = 0.15f, .gloss = 0.7f});
    return part;
}

SnakeBody& AddHead(Object& controller) {
    static const StateMachinePtr machine = HeadMachine();
    Object& head = controller.AddChild("Head");
    Object& face = AddPart(head, "Face", MeshOf<Skull>());
    AddPart(face, "Pupils", MeshOf<Pupils>());
    // At a tenth of its size it is hidden in the skull. The dazed pose multiplies that by 10,
    // which gives full size.
    AddPart(face, "Crosses", MeshOf<CrossedEyes>()).SetLocalScale(0.1f);
    AddPart(face, "Tongue", MeshOf<Tongue>(), {0, -0.08f, 0.58f});
    auto& body = head.Add<SnakeBody>();
    body.animator = head.Add<Animator>(machine);
    return body;
}

Object& AddSegmentTemplate() {
    static const MeshPtr even = Segment(kPaleSkin, kCream).Build(), odd = Segment(kSkin, kYellow).Build();
    Object& segment = Scene::AddTemplate("Segment");
    segment.Add<SnakeBody>();
    // The order of the two looks matters: Slither measures from child 0, and BuildMagneticScene
    // turns on child 1. Both start inactive, so a segment stays unseen until one is picked.
    AddPart(segment, "Even", even).SetActive(false);
    AddPart(segment, "Odd", odd).SetActive(false);
    return segment;
}

}  // namespace

void Outfit(Crawler& crawler) {
    Object& controller = crawler.Owner();
    // The crawler sets its own pose, so the body is kinematic, and contacts between its layer and
    // the ground are turned off.
    controller.Add<Body>().SetKinematic();
    Physics::SetLayersCollide(controller.Layer(), kGroundLayer, false);
    crawler.groudLayer = Physics::LayerBits(kGroundLayer);
    // The chain starts with the head alone, and the head must stay at the front: Slither reads its
    // animator there without a check.
    crawler.snakeBodys = {AddHead(controller)};
    crawler.bodyParts = {AddSegmentTemplate()};
    // Kept apart from the controller, so that the tail does not swing with it when it turns.
    Object& extras = Scene::Add("SnakeExtras");
    Object& link = AddPart(extras, "Link", MeshOf<Link>());
    link.SetActive(false);
    controller.Add<Slither>(crawler, AddPart(extras, "Tail", MeshOf<Tail>()), link);

    crawler.vcam = Scene::Add("Camera", controller.Position() + kUp * crawler.cameraHeight);
    // Looks straight down from above the controller.
    crawler.vcam->SetAngles({90, 0, 0}).Add<CameraRig>().fieldOfView = 46;
}

}  // namespace SnakeGame
