/*
 * Turns the JSON of a layout into plain data and that data into scene objects. ReadLayout fills a
 * Layout through ReadCourse, and AddLayout later puts the hoop or raft and the balloons under one
 * template. The models carry looks alone, while the Add functions attach the colliders, tags and
 * sounds. Hoops and balloons are kinematic and get their position from a Shuttle, whereas the raft
 * has no body and stays where it is placed.
 */
#include "games/dunk/scene/Layouts.h"

#include "art/Cues.h"
#include "art/Props.h"
#include "art/Sounds.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Scene.h"

namespace DunkGame {
namespace {

using namespace Art;

constexpr float kRimRadius = 0.72f;
constexpr Vec3 kRaftSize{3.9f, 1.5f, 2.4f};

// Without "reach" the early return leaves the default timing, and "seconds" and "phase" are not
// read. With it, both are read and the course swings that far to either side of "at".
Course ReadCourse(const Json& json) {
    Course course{.middle = {json["at"].Vec2(), 0}};
    if (!json.Has("reach")) return course;
    course.reach = {json["reach"].Vec2(), 0};
    course.seconds = json["seconds"].Float();
    course.phase = json["phase"].Float();
    // Shuttle divides the elapsed time by this, so zero would give no usable position and a
    // negative value would run the course backwards.
    if (course.seconds <= 0) json["seconds"].Reject("it must be above 0");
    return course;
}

/// The board hangs from two balloons, behind the plane that the ragdoll flies in.
Model Hoop() {
    // 0.72 + 0.2 puts the board at z 0.92, clear of the rim, whose tube reaches 0.72 + 0.075 =
    // 0.795.
    constexpr float kBoardZ = kRimRadius + 0.2f;
    Model hoop(Shapes::kLow);
    // The net is this pair of rods repeated around the axis. They leave one point of the rim and
    // lean to opposite sides, ending about 0.43 from the axis (the root of 0.36² + 0.24²), which
    // is the radius of the lower ring. Change one and the other must follow.
    hoop.Rod({kRimRadius, 0, 0}, {0.36f, -0.95f, 0.24f}, 0.022f, kWhite, {.sides = 5})
        .Rod({kRimRadius, 0, 0}, {0.36f, -0.95f, -0.24f}, 0.022f, kWhite, {.sides = 5})
        .Around(10)
        .Torus(0.43f, 0.025f, kWhite, {.at = kDown * 0.95f})
        .Torus(kRimRadius, 0.075f, kOrange, {.sides = Shapes::kHigh})
        .Extrude(Outlines::Rectangle({2.3f, 1.6f}, 0.25f), 0.14f, kCoral, {.at = {0, 0.65f, kBoardZ}})
        .Extrude(Outlines::Rectangle({2.08f, 1.38f}, 0.16f), 0.17f, kWhite, {.at = {0, 0.65f, kBoardZ}})
        .Extrude(Outlines::Star(0.45f, 0.21f), 0.22f, kGold, {.at = {0, 0.7f, kBoardZ}})
        .Rod({0.9f, 1.4f, kBoardZ}, {0.95f, 2, kBoardZ}, 0.015f, kWhite, {.sides = 4, .mirror = true})
        .Ball(0.36f, kYellow,
              {.at = {0.95f, 2.35f, kBoardZ}, .scale = {1, 1.15f, 1}, .sides = Shapes::kMedium, .mirror = true});
    return hoop;
}

Model Raft() {
    const float top = kRaftSize.y / 2;
    return Model(Shapes::kHigh)
        .Box(kRaftSize, kYellow, {.round = 0.4f})
        .Capsule(0.3f, kRaftSize.z, kOrange,
                 {.at = {kRaftSize.x / 2 - 0.25f, top + 0.1f, 0}, .angles = {90, 0, 0}, .mirror = true})
        .Add(FinishLine(2.8f, 1.6f), {.at = kUp * top})
        .Extrude(Outlines::Star(0.34f, 0.16f), 0.1f, kWhite, {.at = {0, 0.15f, -kRaftSize.z / 2}})
        .Add(Flag(kMint), {.at = {0.9f, top, kRaftSize.z / 2 - 0.2f}});
}

// The face looks towards negative z. The white balls are centred about 0.9 from the middle, just
// inside the 0.95 radius, so they are partly sunk; the ink ones sit at about 0.96 and show in
// front of them.
Model Balloon() {
    return Model(Shapes::kHigh)
        .Ball(kBalloonRadius, kRed)
        .Cone(0.16f, 0.04f, 0.2f, kRed, {.at = kDown * (kBalloonRadius + 0.06f), .sides = Shapes::kLow})
        .Ball(0.19f, kWhite,
              {.at = {0.3f, 0.12f, -0.84f}, .scale = {1, 1.1f, 0.5f}, .sides = Shapes::kMedium, .mirror = true})
        .Ball(0.1f, kInk, {.at = {0.27f, 0.09f, -0.92f}, .scale = {1, 1, 0.5f}, .sides = Shapes::kLow, .mirror = true})
        .Rod({0.1f, 0.26f, -0.92f}, {0.48f, 0.42f, -0.74f}, 0.05f, kInk, {.mirror = true})
        .Tube(Shapes::Curve({{0, -1.1f, 0}, {0.1f, -1.4f, 0}, {-0.08f, -1.7f, 0}, {0.04f, -2, 0}}), {0.018f}, kWhite,
              {.sides = 4});
}

/// Nothing of it is solid, so there is nowhere on it to get stuck.
void AddHoop(Object& layout, const Course& course) {
    // The zero position is a placeholder, since Shuttle::OnCreate moves the hoop to the start of
    // its course.
    Object& hoop = Place(layout, MeshOf<Hoop>(), kZero, 0, 1, {.glow = 0.15f});
    hoop.name = "Hoop";
    hoop.tag = "Finish";
    hoop.Add<Body>().SetKinematic();
    hoop.Add<SphereCollider>(kRimRadius).SetTrigger();
    hoop.Add<Shuttle>(course);
    hoop.AddChild("Target", kUp * 0.5f);
    // Turning a vector of rim length keeps it on the rim, here on the side away from the board, at
    // z of about -0.55.
    hoop.AddChild("TargetHand", Euler(0, 40, 0) * kBack * kRimRadius);
}

void AddRaft(Object& layout, float x) {
    // The centre is at -3 + 0.45 = -2.55. With a height of 1.5 the raft reaches from -3.3 to -1.8,
    // so 0.3 of it is under water.
    Object& raft = Place(layout, MeshOf<Raft>(), {x, kWaterLevel + 0.45f, 0}, 0, 1, {.glow = 0.15f});
    raft.name = "Raft";
    raft.tag = "Finish";
    raft.Add<BoxCollider>(kRaftSize).SetFriction(1.5f);
    // Walls along both edges, matching the orange capsules of the model. Each spans x 1.45 to 1.95
    // and rises 0.4 above the deck, the same as a capsule of radius 0.3 centred 0.1 above it.
    for (const float side : {-1.0f, 1.0f}) {
        raft.Add<BoxCollider>(Vec3{0.5f, 0.8f, kRaftSize.z},
                              Vec3{side * (kRaftSize.x / 2 - 0.25f), kRaftSize.y / 2, 0});
    }
    raft.Add<SoundOnContact>(Sounds::Thud(), 14);
}

/// Slippery, so that the ragdoll cannot stay on top.
void AddBalloon(Object& layout, const Course& course) {
    Object& balloon = Place(layout, MeshOf<Balloon>(), kZero, 0, 1, {.glow = 0.15f, .gloss = 0.9f});
    balloon.name = "Balloon";
    balloon.Add<Body>().SetKinematic();
    // Takes its radius from the constant that sizes the mesh, so what is seen and what is hit stay
    // the same.
    balloon.Add<SphereCollider>(kBalloonRadius).SetFriction(0).SetBounciness(0.6f);
    balloon.Add<Shuttle>(course);
    balloon.Add<SoundOnContact>(Sounds::Boing(), 8);
}

}  // namespace

Layout ReadLayout(const Json& json) {
    Layout layout;
    if (json.Has("hoop")) layout.hoop = ReadCourse(json["hoop"]);
    if (json.Has("raft")) layout.raftX = json["raft"].Float();
    // The two flags are equal when both are given and also when neither is, so one comparison
    // catches both mistakes.
    if (layout.hoop.has_value() == layout.raftX.has_value()) json.Reject("a layout has either a hoop or a raft");
    for (const Json& balloon : json["balloons"].Items()) layout.balloons.push_back(ReadCourse(balloon));
    return layout;
}

Object& AddLayout(const Layout& layout) {
    Object& object = Scene::AddTemplate("Layout");
    if (layout.hoop) AddHoop(object, *layout.hoop);
    if (layout.raftX) AddRaft(object, *layout.raftX);
    for (const Course& course : layout.balloons) AddBalloon(object, course);
    return object;
}

}  // namespace DunkGame
