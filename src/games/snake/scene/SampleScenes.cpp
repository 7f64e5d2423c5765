/*
 * Builds two separate scenes: a crawler on a giant melon, and a spring of rings that hops over a
 * mat of pads. Each builder lays the ground first, then adds the moving object with its settings,
 * and finishes with the surroundings and a caption. The helpers above them make the models and the
 * garden.
 */
#include "art/Cues.h"
#include "art/Playground.h"
#include "art/Props.h"
#include "art/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scene.h"
#include "games/snake/MagneticMove.h"
#include "games/snake/Slinky.h"
#include "games/snake/scene/Block.h"
#include "games/snake/scene/Orchard.h"
#include "games/snake/scene/Snake.h"
#include "games/snake/scene/SnakeScene.h"

namespace SnakeGame {
namespace {

using namespace Art;

// The length includes both round ends, which leaves 9 - 2 * 3.3 = 2.4 for the straight part. The
// collider takes the same two numbers, so changing them here keeps shape and collider together.
constexpr float kMelonRadius = 3.3f, kMelonLength = 9;

/// Its axis is y.
Model Melon() {
    // The stripes are painted on vertices, so the sides must be many: 180 gives 20 to each of the
    // 9 stripes.
    constexpr int kSides = 180, kStripes = 9;
    const auto rind = [](const Vertex& vertex) {
        const Vec3 at = vertex.position;
        // The number of stripes must be whole, or the pattern would break where atan2 jumps from
        // 180 to -180 degrees. The inner sine makes the stripes waver along the melon.
        const float wave = std::sin(kStripes * std::atan2(at.z, at.x) + 0.5f * std::sin(3.5f * at.y));
        // The factor goes from 0 to 1 while the wave goes from about -0.31 to 0.31, so the blend
        // between two stripes is narrow.
        return Lerp(Color::Hex(0x35B566), Color::Hex(0xB9F08C), 0.5f + 1.6f * wave);
    };
    std::vector<Vec2> profile;
    // Steps of 4 go from -2 to 2 and miss 0, where the sign would pick neither end. The straight
    // wall lies between those two points.
    for (int degrees = -90; degrees <= 90; degrees += 4) {
        const auto angle = static_cast<float>(degrees);
        const float end = Sign(angle) * (kMelonLength / 2 - kMelonRadius);
        // The cosine of 90 degrees can come out slightly below zero, and a radius must not.
        profile.emplace_back(std::max(kMelonRadius * CosDeg(angle), 0.0f), kMelonRadius * SinDeg(angle) + end);
    }
    const float tip = kMelonLength / 2;
    return Model()
        .Lathe(profile, kWhite, {.sides = kSides})
        .Paint(rind)
        .Tube(Shapes::Curve({{0, tip - 0.1f, 0}, {0.1f, tip + 0.5f, 0}, {0.6f, tip + 0.8f, 0}}), {0.24f, 0.12f}, kBark);
}

/// One pad to each landing place, as far apart as a hop is long.
void AddPlayMat(Object& garden) {
    static const MeshPtr pad = Model().Box({1.92f, 0.4f, 1.92f}, kWhite, {.round = 0.14f}).Build();
    for (int x = -1; x <= 1; ++x) {
        for (int z = -2; z <= 2; ++z) {
            // A negative odd sum leaves -1, not 1, so the test is against 0.
            const Color color = (x + z) % 2 == 0 ? kCream : kSand;
            Place(garden, pad, Vec3(2 * x, -0.3f, 2 * z), 0, 1, {.color = color})
                .SetLayer(kGroundLayer)
                .Add<BoxCollider>();
        }
    }
}

void AddLawn(Object& garden) {
    static const MeshPtr lawn = Model().Add(Shapes::Disc(150), kGrass).Build();
    // The pads reach from y = -0.5 to -0.1, so they are sunk 0.1 into the lawn.
    constexpr float kLevel = -0.4f;
    Place(garden, lawn, {0, kLevel, 0}, 0, 1, {.gloss = 0, .castsShadow = false});
    Scatter(garden, {MeshOf<Tree>(), MeshOf<BlossomTree>(), MeshOf<Bush>()},
            {.count = 14, .area = {{-9, kLevel, 8}, {9, kLevel, 20}}, .spacing = 3});
    Scatter(garden, {MeshOf<Flowers>(), MeshOf<GrassTuft>()},
            {.count = 40, .area = {{-6, kLevel, -10}, {6, kLevel, 9}}, .keepClear = [](Vec3 at) {
                 // The mat reaches 2.96 in x and 4.96 in z, so this leaves a margin of 0.44 round
                 // it.
                 return std::abs(at.x) < 3.4f && std::abs(at.z) < 5.4f;
             }});
}

Model Ring() {
    return Model().Torus(0.52f, 0.045f, kWhite, {.angles = {90, 0, 0}});
}

/// Colours the rings once the spring has made them.
class Rainbow final : public Component {
public:
    void OnStart() override {
        const std::vector<Ref<MeshView>> rings = Owner().GetAllBelow<MeshView>();
        for (int i = 0; i < Count(rings); ++i) {
            // The hues stop short of a full circle, so the last ring does not come back to the
            // first one's red: of 22 rings, it gets about 277.
            const float hue = 290 * static_cast<float>(i) / static_cast<float>(Count(rings));
            rings[i]->material.color = Color::Hsv(hue, 0.72f, 1);
        }
    }
};

}  // namespace

void BuildMagneticScene() {
    // Turned by 90 degrees, the melon lies along z, and its top is at y = 3.3, just below the
    // snake's starting place.
    Object& melon = Scene::Add("Melon").SetAngles({90, 0, 0}).SetLayer(kGroundLayer);
    melon.Add<MeshView>(MeshOf<Melon>(), Material{.gloss = 0.5f});
    melon.Add<CapsuleCollider>(kMelonRadius, kMelonLength);

    Object& controller = Scene::Add("Snake", {0, kMelonRadius + 0.6f, 0});
    auto& snake = controller.Add<MagneticMove>();
    snake.collider = controller.Add<CapsuleCollider>(0.2f, 0.6f);
    snake.moveSpeed = 4;
    snake.height = 0.6f;  // Measured along a slanting probe, which makes it about half a unit.
    snake.count = 6;
    snake.gap = 0.18f;
    // Must be set before Outfit, which uses it at once to place the camera. Outfit also makes the
    // vcam and bodyParts that are used below.
    snake.cameraHeight = 17;
    Outfit(snake);
    // Nothing picks a look for this crawler's segments.
    snake.bodyParts.front()->Child(1).SetActive(true);

    AddOrchard(*snake.vcam);
    Environment::Current().sky = Skies().back();
    AddCaption("Magnetic snake", "Drag and hold to crawl round the melon");
}

void BuildSpringScene() {
    Object& garden = Scene::Add("Garden");
    AddPlayMat(garden);
    AddLawn(garden);

    Object& toy = Scene::Add("Spring");
    toy.Add<Spindra>();
    auto& spring = toy.Add<Slinky>();
    spring.prefab = Scene::AddTemplate("Ring");
    spring.prefab->Add<MeshView>(MeshOf<Ring>(), Material{.glow = 0.2f, .gloss = 0.9f});
    spring.count = 22;
    spring.gap = 0.03f;
    spring.speed = 4.5f;
    spring.lerpValue = 0.48f;
    spring.groudLayer = Physics::LayerBits(kGroundLayer);
    toy.Add<Rainbow>();
    // The first ring's distance falls back whenever a new hop begins.
    toy.Add<OnRise>([spring = Ref(spring)] { return -spring->dists.front(); },
                    [](float) { Audio::Play(Sounds::Boing(), 0.5f); });

    Scene::Add("Camera", {0, 11.5f, -15}).LookAt({0, 0.6f, 0}).Add<CameraRig>().fieldOfView = 42;
    // The far edge of the mat is about 23 units from the camera, well within this.
    Environment::Current().shadowDistance = 36;
    AddCaption("Toy spring", "It hops by itself. Press M for a new hop");
}

}  // namespace SnakeGame
