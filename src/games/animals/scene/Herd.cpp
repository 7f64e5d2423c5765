/*
 * Builds the meshes of five animals and hangs them all, as separate looks, under one animal
 * object. AddLooks walks a table that pairs a body mesh with a leg colour and a leg count, places
 * the body, and then hangs the legs from it as objects of their own so that clips can swing them.
 * The looks share one state machine. Its postures find the parts by name, so the names given to
 * body and legs must match those in Gaits.
 */
#include "games/animals/scene/Herd.h"

#include "art/Props.h"
#include "engine/animation/Animator.h"
#include "games/animals/Animal.h"

namespace AnimalsGame {
namespace {

using namespace Tarvo;
using namespace Art;

constexpr float kHipHeight = 0.38f;
constexpr Color kSlate = Color::Hex(0x565068);
constexpr Color kPigPink = Color::Hex(0xFFA9BE);
constexpr Color kFur = Color::Hex(0xD9A06E);
constexpr int kTiny = 8;

// One position off the centre line serves both eyes, since both balls are mirrored. The pupil
// reaches 0.045 + 0.048 = 0.093 forward against 0.075 for the white, so it stands out by 0.018 and
// is not buried. Callers return the result by value, which copies the model before their local one
// goes away.
Model& AddEyes(Model& model, Vec3 at) {
    return model.Ball(0.075f, kWhite, {.at = at, .sides = kTiny, .mirror = true})
        .Ball(0.048f, kInk, {.at = at + Vec3(0.008f, 0.005f, 0.045f), .sides = kTiny, .mirror = true});
}

Model Sheep() {
    Model sheep(12);
    sheep.Ball(0.4f, kWhite, {.at = {0, 0.66f, -0.05f}, .scale = {1, 0.9f, 1.3f}});
    // Mirroring turns these three places into six tufts, three on a side.
    for (const Vec3& tuft : {Vec3(0.24f, 0.82f, 0.16f), Vec3(0.25f, 0.8f, -0.26f), Vec3(0.28f, 0.56f, -0.05f)}) {
        sheep.Ball(0.23f, kWhite, {.at = tuft, .sides = Shapes::kLow, .mirror = true});
    }
    sheep.Ball(0.24f, kWhite, {.at = {0, 0.9f, -0.06f}, .sides = Shapes::kLow})
        .Ball(0.13f, kWhite, {.at = {0, 0.76f, -0.6f}, .sides = kTiny})
        .Ball(0.25f, kSlate, {.at = {0, 0.9f, 0.52f}, .scale = {1, 1, 1.15f}})
        .Ball(0.17f, kWhite, {.at = {0, 1.13f, 0.48f}, .sides = Shapes::kLow})
        .Ball(0.14f, kSlate,
              {.at = {0.32f, 0.96f, 0.46f},
               .angles = {0, 0, -20},
               .scale = {1, 0.5f, 0.6f},
               .sides = kTiny,
               .mirror = true});
    return AddEyes(sheep, {0.11f, 0.97f, 0.72f});
}

Model Pig() {
    Model pig(14);
    pig.Ball(0.42f, kPigPink, {.at = {0, 0.64f, -0.08f}, .scale = {1, 0.92f, 1.25f}})
        .Ball(0.32f, kPigPink, {.at = {0, 0.84f, 0.42f}})
        .Cylinder(0.15f, 0.16f, kCoral.Lighter(0.25f), {.at = {0, 0.78f, 0.73f}, .angles = {90, 0, 0}})
        .Ball(0.03f, kInk, {.at = {0.055f, 0.78f, 0.8f}, .sides = 6, .mirror = true})
        .Cone(0.13f, 0.02f, 0.24f, kCoral.Lighter(0.25f),
              {.at = {0.21f, 1.16f, 0.42f}, .angles = {15, 0, -28}, .sides = kTiny, .mirror = true})
        .Arc(0.08f, 0.03f, 300, kCoral.Lighter(0.25f),
             {.at = {0, 0.84f, -0.6f}, .angles = {70, 0, 0}, .sides = Shapes::kLow});
    return AddEyes(pig, {0.14f, 0.97f, 0.65f});
}

Model Cow() {
    Model cow(12);
    // The patches are balls sunk in the rounded box and show only where they break its surface.
    // They are not mirrored, so the cow's two sides differ.
    cow.Box({0.76f, 0.64f, 1.05f}, kCream, {.at = {0, 0.66f, -0.08f}, .round = 0.26f})
        .Ball(0.22f, kSlate, {.at = {0.16f, 0.84f, -0.28f}, .scale = {1, 0.7f, 1.1f}})
        .Ball(0.2f, kSlate, {.at = {-0.21f, 0.8f, 0.06f}, .scale = {0.9f, 0.9f, 1.1f}})
        .Box({0.52f, 0.5f, 0.46f}, kCream, {.at = {0, 0.96f, 0.48f}, .round = 0.18f})
        .Box({0.48f, 0.26f, 0.24f}, kPigPink, {.at = {0, 0.84f, 0.7f}, .round = 0.11f})
        .Cone(0.055f, 0.015f, 0.2f, kYellow,
              {.at = {0.18f, 1.27f, 0.46f}, .angles = {0, 0, -22}, .sides = kTiny, .mirror = true})
        .Ball(0.13f, kSlate, {.at = {0.35f, 1.06f, 0.42f}, .scale = {1, 0.55f, 0.5f}, .sides = kTiny, .mirror = true})
        .Rod({0, 0.86f, -0.6f}, {0, 0.52f, -0.72f}, 0.035f, kSlate);
    return AddEyes(cow, {0.13f, 1.06f, 0.68f});
}

Model Duck() {
    Model duck(14);
    duck.Ball(0.38f, kYellow, {.at = {0, 0.62f, -0.05f}, .scale = {1, 0.88f, 1.25f}})
        .Cone(0.2f, 0.03f, 0.34f, kYellow, {.at = {0, 0.8f, -0.52f}, .angles = {-50, 0, 0}})
        .Ball(0.27f, kGold,
              {.at = {0.34f, 0.66f, -0.1f}, .scale = {0.35f, 0.7f, 1.1f}, .sides = Shapes::kLow, .mirror = true})
        .Ball(0.28f, kYellow, {.at = {0, 1.08f, 0.3f}})
        .Ball(0.17f, kOrange, {.at = {0, 1.02f, 0.59f}, .scale = {1, 0.4f, 1}, .sides = Shapes::kLow});
    return AddEyes(duck, {0.13f, 1.17f, 0.49f});
}

Model Rabbit() {
    Model rabbit(14);
    // The pink of the ear shares the ear's angles and must keep them if those change. It sits 0.04
    // further forward and is thinner, reaching 0.04 + 0.03 = 0.07 against 0.06, so it just comes
    // through the front. At 0.06 * 3.6 = 0.216 against 0.3 it is also shorter, which leaves a rim
    // of fur.
    rabbit.Ball(0.37f, kFur, {.at = {0, 0.6f, -0.1f}, .scale = {1, 0.95f, 1.2f}})
        .Ball(0.15f, kWhite, {.at = {0, 0.68f, -0.57f}, .sides = Shapes::kLow})
        .Ball(0.28f, kFur, {.at = {0, 0.9f, 0.36f}})
        .Ball(0.09f, kWhite, {.at = {0.06f, 0.82f, 0.57f}, .sides = kTiny, .mirror = true})
        .Ball(0.045f, kCoral, {.at = {0, 0.89f, 0.64f}, .sides = 6})
        .Ball(0.1f, kFur,
              {.at = {0.15f, 1.36f, 0.26f},
               .angles = {-14, 0, -12},
               .scale = {1, 3, 0.6f},
               .sides = Shapes::kLow,
               .mirror = true})
        .Ball(0.06f, kPigPink,
              {.at = {0.15f, 1.37f, 0.3f},
               .angles = {-14, 0, -12},
               .scale = {1, 3.6f, 0.5f},
               .sides = kTiny,
               .mirror = true});
    return AddEyes(rabbit, {0.12f, 0.99f, 0.55f});
}

/// Hangs from its origin.
Model Leg() {
    // The rod ends 0.29 below the hip, at 0.38 - 0.29 = 0.09 above the ground, which is its own
    // radius. White lets the colour given in AddLegs come out unchanged.
    return Model(kTiny).Rod(kUp * 0.05f, kDown * (kHipHeight - 0.09f), 0.09f, kWhite);
}

struct Species {
    const char* name;
    // A function rather than a mesh, so that the table can be constexpr and a mesh is asked for
    // only when AddLooks runs.
    const MeshPtr& (*body)();
    Color legs;
    bool fourLegged = true;
};

constexpr Species kSpecies[] = {
    {"Sheep", MeshOf<Sheep>, kSlate},       {"Pig", MeshOf<Pig>, kPigPink},   {"Cow", MeshOf<Cow>, kCream},
    {"Duck", MeshOf<Duck>, kOrange, false}, {"Rabbit", MeshOf<Rabbit>, kFur},
};

/// Until it is told otherwise an animal hops, which suits a stray that waits as well as one that is carried along.
StateMachinePtr Gaits() {
    // Legs on a diagonal swing together: ForeR goes with HindL, and ForeL with HindR. The duck has
    // no Fore parts, so those entries have nothing to move on it.
    const Posture reach{{"ForeR", {-50, 0, 0}},
                        {"ForeL", {50, 0, 0}},
                        {"HindR", {50, 0, 0}},
                        {"HindL", {-50, 0, 0}},
                        {"Body", {3, 0, 4}}};
    // Lifting the body lifts the legs too, since they are its children.
    const Posture bound{{"Body", {-4, 0, 0}, {0, 0.13f, 0}}};
    // Squashed in height and widened to make up for it: 1.08 * 0.88 * 1.04 is about 0.99, so the
    // bulk seems to stay the same.
    const Posture crouch{{"Body", {4, 0, 0}, kZero, {1.08f, 0.88f, 1.04f}}};
    const Posture leap =
        Posture{{"ForeR", {-45, 0, 0}}, {"HindR", {45, 0, 0}}, {"Body", {-8, 0, 0}, {0, 0.32f, 0}}}.BothSides();
    const Posture sway{{"Body", {0, 7, 3}}};
    // The leap falls at 0.25, halfway through the hop, and the bound at 0.095, a quarter of the
    // way through the 0.38 stride. Changing a length means moving its keys as well.
    return StateMachine("Hop", Clip::Loop(0.5f, {{0, crouch}, {0.25f, leap}}))
        .While(When::Equals("animation", Animal::kRunning), "Run", Clip::Stride(0.38f, {{0, reach}, {0.095f, bound}}))
        .While(When::Equals("animation", Animal::kStopped), "Stand", Clip::Stride(1.8f, {{0, sway}}))
        .Build();
}

// Appends the side to the pair, so "Hind" gives "HindL" and "HindR", the names the postures use.
// The right leg is the one at positive x.
void AddLegs(Object& body, std::string_view pair, float z, Color color) {
    for (const auto& [side, x] : {std::pair("L", -0.2f), std::pair("R", 0.2f)}) {
        Place(body, MeshOf<Leg>(), {x, kHipHeight, z}, 0, 1, {.color = color}).name = std::string(pair) + side;
    }
}

}  // namespace

void AddLooks(Object& animal) {
    // Built at the first call and then shared by the animators of all animals.
    static const StateMachinePtr gaits = Gaits();
    for (const Species& species : kSpecies) {
        Object& look = animal.AddChild(species.name).SetLocalScale(1.15f);
        // The animator sits on the look, one level above the body, so a clip can move "Body"
        // without touching the look's own scale.
        look.Add<Animator>(gaits);
        Object& body = Place(look, species.body(), kZero, 0, 1, {.glow = 0.12f});
        body.name = "Body";
        // The duck's single pair goes under its middle, at z 0.
        AddLegs(body, "Hind", species.fourLegged ? -0.32f : 0, species.legs);
        if (species.fourLegged) AddLegs(body, "Fore", 0.2f, species.legs);
    }
}

}  // namespace AnimalsGame
