#include "games/pingpong/scene/PingpongScene.h"

#include "art/Cues.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/figure/Figure.h"
#include "art/motion/PopIn.h"
#include "art/panels/Panels.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Emoji.h"
#include "framework/GoPool.h"
#include "games/pingpong/PingpongBall.h"
#include "games/pingpong/PingpongGameManager.h"
#include "games/pingpong/scene/Athlete.h"
#include "games/pingpong/scene/BallShow.h"
#include "games/pingpong/scene/Court.h"
#include "games/pingpong/scene/Strokes.h"

namespace PingpongGame {
namespace {

/// The |x| of the two lines along which balls arrive.
constexpr float kLane = 1.15f;

constexpr std::array kFlags{"🇧🇷", "🇨🇦", "🇨🇳", "🇩🇪", "🇪🇸", "🇫🇷", "🇬🇧", "🇮🇳", "🇮🇹", "🇯🇵", "🇰🇪", "🇰🇷", "🇲🇽", "🇸🇪", "🇺🇸"};
/// Three for a lost point, then three for a won one.
constexpr std::array kEmotes{"😭", "😡", "😱", "😎", "😄", "🤩"};

void AddEmotes() {
    auto& pool = Scene::Add("GoPool").Add<GoPool>();
    pool.dura = 1.6f;
    for (int i = 0; i < Count(kEmotes); ++i) {
        Object& emote = Scene::AddTemplate("Emote");
        // Beside the head, and clear of the name above it.
        Object& face = emote.AddChild("Face", {2.1f, -0.9f, -0.6f});
        face.Add<Sprite>(EmojiTexture(kEmotes[i]), Vec2{1.25f, 1.25f}).facesCamera = true;
        face.Add<Art::PopIn>();
        pool.Stock(PingpongPlayer::kSadEmotes + i, emote, 1);
    }
}

/// `end` is -1 for the near end and 1 for the far one.
PingpongPlayer& AddPlayer(std::string name, float end, const Art::Outfit& outfit) {
    Object& object = Scene::Add(std::move(name), {-end * kLane / 2, 0, end * kBaseline});
    auto& player = object.SetLocalAngles({0, end > 0 ? 180 : 0, 0}).Add<PingpongPlayer>();
    player.serveDelay = kTossAt;
    player.serveDelay2 = kTossToSwing;
    player.shootDelay = kContactAt;
    for (const float x : {kLane, -kLane}) {
        player.targetPos.emplace_back(Scene::Add("AimPoint", {x, kHitHeight, -end * kBaseline}));
    }
    const Vec3 feet = Athlete::Embody(player, outfit).Owner().LocalPosition();
    // The name starts left of the head as the camera sees it, and the flag goes before it.
    Object& label = object.AddChild("Name", {feet.x + end * 0.6f, 3.15f, feet.z}).SetRotation(kNoRotation);
    player.textName = label.Add<WorldLabel>("", 0.62f, TextStyle{.align = Align::Left});
    return player;
}

PingpongPlayer& AddHuman() {
    PingpongPlayer& human = AddPlayer("Human", -1, {.pants = Art::Pants::Shorts, .hair = Art::Hair::Spiky});
    human.isAI = false;
    human.minDist = 1.35f;  // Some 0.15 s either way on the first level, and 0.11 s at the fastest.
    return human;
}

PingpongPlayer& AddComputer() {
    constexpr std::array kHairs{Art::Hair::Spiky, Art::Hair::Ponytail, Art::Hair::Curly, Art::Hair::Buns};
    const int look = GameManager::LevelIndex(Count(kHairs));
    PingpongPlayer& computer = AddPlayer("Computer", 1,
                                         {.topColor = Art::kRed,
                                          .pants = Art::Pants::Shorts,
                                          .pantsColor = Art::kCream,
                                          .hair = kHairs[look],
                                          .hairColor = Art::kInk,
                                          .skin = Art::kSkinTones[(look + 1) % Art::kSkinTones.size()],
                                          .brows = Art::Brows::Stern});
    computer.isServing = false;
    computer.textName->onTop = true;  // A winner leaps higher than its name.
    // The ball covers this in about half of `aiReaction`, so a mistimed swing misses about every other time.
    computer.minDist = 1;

    computer.flagRenderer =
        computer.textName->Owner().AddChild("Flag", {-0.62f, 0, 0}).Add<Sprite>(nullptr, Vec2{1, 1});
    computer.flagRenderer->facesCamera = true;
    for (const char* flag : kFlags) computer.flags.push_back(EmojiTexture(flag));

    // The start screen's title and hint stand where the name does.
    computer.textName->Owner().SetActive(false);
    GameManager::Subscribe(computer, [name = computer.textName](GamePhase, GamePhase phase) {
        if (phase == GamePhase::GAME) name->Owner().SetActive(true);
    });
    return computer;
}

void AddBall(const PingpongGameManager& manager) {
    Object& object = manager.Players[PingpongGameManager::kHuman]->shootPos->AddChild("Ball");
    object.Add<Body>().SetKinematic();
    object.Add<SphereCollider>(kBallRadius);
    auto& ball = object.Add<PingpongBall>();
    object.Add<BallShow>();
    ball.targetPlayers = manager.Players;
    ball.Spindra = Scene::Add("BallPath").Add<Spindra>();

    // A tap leads the ball by 0.4 s, and a person needs the rest of the flight to see it coming.
    ball.normalSpeed = 1.1f;
    ball.maxSpeed = 0.8f;
    ball.slowSpeed = 1.35f;
    ball.anchorDist = 1.3f;
    ball.board = 9;
    // The toss is back at the height of the hand as the racket comes through.
    ball.throwSpeed = Length(Physics::kDefaultGravity) * (kTossToSwing + kContactAt) / 2 + 0.2f;

    Object& effects = Scene::Add("BallEffects");
    ball.psShoot = Art::AddSparks(effects).SetScale(0.8f);
    ball.psSlam = Art::AddShockWave(effects).SetScale(0.4f);
}

void AddCameras(PingpongGameManager& manager) {
    Object& human = manager.Players[PingpongGameManager::kHuman]->Owner();
    // It drifts after the human too slowly to disturb the timing.
    auto& play = Scene::Add("PlayCamera").SetLocalAngles({34.2f, 0, 0}).Add<CameraRig>();
    play.follow = human;
    play.offset = {-0.35f, 12.6f, -11.6f};
    play.damping = Vec3(4);
    play.fieldOfView = 44;

    auto& end = Scene::Add("EndCamera").SetLocalAngles({16.5f, -12, 0}).Add<CameraRig>();
    end.follow = human;
    end.offset = {2.5f, 4.7f, -15};
    end.fieldOfView = 52;
    end.SetEnabled(false);
    manager.vcams = {play, end};
}

/// Only the first serve waits for a tap, and nothing else on the screen says so.
void AddServePrompt(Object& panel, const Ref<PingpongPlayer>& human) {
    const Ref<Object> prompt = Art::AddBanner(panel, {0, -40}, "Tap to serve", Art::kBlue);
    panel.Add<Art::OnRise>([human] { return human->activated && human->isServing && !human->isShooting ? 1.f : 0.f; },
                           [prompt](float) { prompt->SetActive(true); });
    panel.Add<Art::OnRise>([human] { return human->isShooting ? 1.f : 0.f; },
                           [prompt](float) { prompt->SetActive(false); });
}

void AddPointSound(PingpongPlayer& player, const AudioClip& sound) {
    player.Owner().Add<Art::OnRise>(
        [scorer = Ref<PingpongPlayer>(player)] { return static_cast<float>(scorer->score); },
        [sound](float) { Audio::Play(sound); });
}

}  // namespace

void BuildScene() {
    auto& manager = Scene::Add("PingpongGameManager").Add<PingpongGameManager>();
    manager.matchPoint = 3;
    manager.confettiPs = Art::AddConfetti(manager.Owner());
    AddEmotes();

    const Ref<PingpongPlayer> human = AddHuman(), computer = AddComputer();
    manager.Players = {human, computer};
    AddPointSound(*human, Art::Sounds::Chime());
    AddPointSound(*computer, Art::Sounds::Wrong());
    AddBall(manager);
    AddCourt([human, computer] { return static_cast<float>(human->score + computer->score); });
    AddCameras(manager);

    const Art::Panels panels = Art::AddPanels({.title = "Pingpong",
                                               .hint = "Tap just before the ball bounces",
                                               .handAt = {0.8f, 0.25f},
                                               .startButton = true,
                                               .showsScore = false});
    // The label holds the points of the match; the result screen has no score to show.
    panels.hud._scoreText->Owner().Parent()->SetActive(true);
    AddServePrompt(panels.own, human);
}

}  // namespace PingpongGame
