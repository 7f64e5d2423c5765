#include "games/snake/scene/SnakeScene.h"

#include "art/Cues.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/panels/Panels.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Engine.h"
#include "engine/tweens/Tween.h"
#include "framework/GoPool.h"
#include "games/snake/SnakeGameManager.h"
#include "games/snake/SnakeMove.h"
#include "games/snake/scene/Block.h"
#include "games/snake/scene/Orchard.h"
#include "games/snake/scene/Snake.h"

namespace SnakeGame {
namespace {

constexpr float kSpeed = 3.9f;
/// Half a tile: an edge turn drops one unit, and so ends over the middle of the next face's first tile.
constexpr float kHeight = 0.5f;
static_assert(kSpeed * Engine::kLongestFrame < kApron && kApron < kHeight);

Object& PlayedOnEnable(Object& effect) {
    for (const Ref<Particles>& emitter : effect.GetAllBelow<Particles>()) emitter->options.playOnEnable = true;
    return effect;
}

void AddPool() {
    Object& touch = Scene::AddTemplate("Touch");
    Art::AddTwinkle(touch).SetScale(1.2f);
    Object& cut = Scene::AddTemplate("Cut");
    Art::AddSplat(cut, Art::kBlue);
    Art::AddPuff(cut).SetScale(0.7f);
    cut.Add<Art::SoundOnEnable>(Art::Sounds::Slice());
    Scene::Add("GoPool")
        .Add<GoPool>()
        .Stock(SnakeMove::kTouchEffect, PlayedOnEnable(touch), 3)
        .Stock(SnakeMove::kCutEffect, PlayedOnEnable(cut), 2);
}

SnakeMove& AddSnake(const Tile& start) {
    Object& controller = Scene::Add("Snake", start.center + kUp * kHeight);
    controller.Add<SphereCollider>(0.35f).SetTrigger();
    auto& snake = controller.Add<SnakeMove>();
    snake.moveSpeed = kSpeed;
    snake.height = kHeight;
    snake.minDistance = 20;
    snake.rotateDura = 0.28f;  // About the time that a tile takes, so that the body keeps its spacing over an edge.
    snake.gap = 0.14f;
    snake.punchDelay = 0.08f;
    snake.punchDura = 0.5f;
    snake.scaleFactor = 0.3f;
    snake.cameraHeight = 18;  // More than any block is across, so that the camera cannot get inside.
    snake.maxCameraOffset = 70;
    snake.damp = 0.06f;
    snake.paintMat = {.color = Color::Hex(0xFFDD55), .glow = 0.3f, .gloss = 0.5f};
    snake.psRightClick = Art::AddShockWave(controller).SetScale(0.6f);
    Outfit(snake);
    return snake;
}

void AddSounds(SnakeMove& snake) {
    const auto eaten = [] { return static_cast<float>(SnakeGameManager::Instance().score); };
    snake.Owner().Add<Art::OnRise>(eaten,
                                   [eaten](float) { Audio::Play(Art::Sounds::Pop(), 1, 0.9f + 0.05f * eaten()); });
    snake.Owner().Add<Art::OnRise>([snake = Ref(snake)] { return snake->isRotating ? 1.0f : 0.0f; },
                                   [](float) { Audio::Play(Art::Sounds::Whoosh(), 0.35f); });
    GameManager::Subscribe(snake, [](GamePhase, GamePhase phase) {
        if (phase == GamePhase::SUCCESS) Audio::Play(Art::Sounds::Chime());
        if (phase == GamePhase::FAILURE) Audio::Play(Art::Sounds::Clang());
    });
}

/// Once the attempt is over the view draws back, and lifts the snake clear of the result card.
void AddCameras(SnakeGameManager& manager, Object& vcam) {
    auto& closing = vcam.AddChild("ClosingCamera", {0, -1.7f, -5}).Add<CameraRig>();
    closing.fieldOfView = vcam.Get<CameraRig>()->fieldOfView;
    closing.blendSeconds = 1.5f;
    closing.SetEnabled(false);
    manager.vcams = {vcam.Get<CameraRig>(), closing};
    GameManager::Subscribe(closing, [](GamePhase, GamePhase phase) {
        if (phase == GamePhase::SUCCESS || phase == GamePhase::FAILURE) SnakeGameManager::Instance().SwitchCamera(1);
    });
}

/// The apple count shows in the menu too, where its usual place is the title's.
void KeepCountClearOfTitle(Label& count) {
    const Vec3 usualPlace = count.Owner().Position();
    count.Owner().SetPosition({Screen::Center() + Art::Bottom(350), 0});
    GameManager::Subscribe(count, [label = Ref(count.Owner()), usualPlace](GamePhase, GamePhase phase) {
        if (phase == GamePhase::GAME) Tween::Move(*label, usualPlace, 0.3f);
    });
}

}  // namespace

void BuildScene() {
    auto& manager = Scene::Add("SnakeGameManager").Add<SnakeGameManager>();
    AddPool();

    // Hundreds of tiles each: only the block that will show is filled in.
    const std::vector<Layout> layouts = LoadLayouts();
    for (const Layout& layout : layouts) manager.LevelPrefabs.emplace_back(Scene::AddTemplate(layout.name));
    const int shown = GameManager::LevelIndex(Count(layouts));
    BuildBlock(*manager.LevelPrefabs[shown], layouts[shown]);

    SnakeMove& snake = AddSnake(layouts[shown].start);
    AddSounds(snake);
    AddCameras(manager, *snake.vcam);
    manager.skyGradients = Skies();
    manager.confettiPs = Art::AddConfetti(AddOrchard(*snake.vcam));

    const Art::Panels panels = Art::AddPanels({.title = "Snake",
                                               .hint = "Drag and hold to crawl. Eat every apple!",
                                               .gesture = "up",
                                               .handAt = {0.8f, 0.27f}});
    KeepCountClearOfTitle(*panels.hud._scoreText);
    // Apples are counted in the HUD's score label, but there are no points for the result screen to show.
    Art::Hidden(*panels.result._score);
}

}  // namespace SnakeGame
