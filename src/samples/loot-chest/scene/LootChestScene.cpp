/*
 * Sets out three chests, each opened in a different way, and a player who walks up to them. AddBox
 * joins a chest model with a LootBox and hooks ShowPrizes to its opening, so the drawn prizes rise
 * from the chest that was opened. The player object carries the body and does the moving, while
 * Stride turns and animates only the figure on it.
 */
#include "samples/loot-chest/scene/LootChestScene.h"

#include "art/Playground.h"
#include "art/Props.h"
#include "art/Sounds.h"
#include "art/figure/Figure.h"
#include "art/motion/Idle.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/Colliders.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tween.h"
#include "samples/loot-chest/LootBox.h"
#include "samples/loot-chest/TestPlayer.h"
#include "samples/loot-chest/scene/Chest.h"

namespace LootChestSample {
namespace {

/// The player's object never turns, so the figure turns by itself toward where the keys lead.
class Stride final : public Component {
public:
    // Uses the same reversed axes as TestPlayer, so the figure faces the way it walks. Without
    // input it keeps its last direction, as a zero vector has none to look along. At 720 degrees a
    // second, a half turn takes 0.25 s.
    void OnFrame() override {
        const Vec3 way{-Input::Axis("Horizontal"), 0, -Input::Axis("Vertical")};
        Owner().Get<Animator>()->SetBool("Run", way != kZero);
        if (way != kZero) Owner().SetRotation(RotateToward(Owner().Rotation(), LookRotation(way), 720 * Time::Delta()));
    }
};

// The mesh sits on a child that spins by itself, leaving the prize's own object free for the
// tweens.
Object& AddPrize(std::string name, const MeshPtr& mesh) {
    Object& prize = Scene::AddTemplate(std::move(name));
    Art::Place(prize, mesh, kZero, 0, 1, {.glow = 0.3f}).Add<Art::Idle>(Art::IdleMotion{.spin = {0, 160, 0}});
    return prize;
}

/// The prizes rise out of the chest side by side, and go again.
void ShowPrizes(const Object& chest, const std::vector<Ref<Object>>& prizes) {
    // An empty list, as from a chest opened again, gets only a knock.
    Audio::Play(prizes.empty() ? Art::Sounds::Knock() : Art::Sounds::PowerUp());
    for (int i = 0; i < Count(prizes); ++i) {
        Object& shown = prizes[i]->SpawnAt(chest.Position() + kUp * 0.6f).SetLocalScale(0.1f);
        // Centres the row over the chest: three prizes stand at -0.7, 0 and 0.7, two at -0.35 and
        // 0.35, a single one in the middle.
        const Vec3 spot = chest.Position() +
                          Vec3(0.7f * (static_cast<float>(i) - static_cast<float>(Count(prizes) - 1) / 2), 1.9f, 0);
        // Takes 3.6 s in all, growing while it rises. Only the spawned copy is destroyed at the
        // end; the template stays for other chests.
        Tween::Sequence(shown)
            .Wait(0.3f)
            .Then(Tween::Move(shown, spot, 0.5f))
            .With(Tween::Scale(shown, 0.65f, 0.5f))
            .Wait(2.5f)
            .Then(Tween::Scale(shown, 0, 0.3f))
            .OnComplete([shown = Ref(shown)] { shown->Destroy(); });
    }
}

void AddBox(Vec3 at, Color paint, OpeningMethods method, std::string_view sign, const std::vector<Loot>& contents) {
    Object& chest = AddChest(at, paint);
    chest.AddChild("Sign", {0, 0.3f, 1.2f}).Add<WorldLabel>(sign, 0.36f);
    auto& box = chest.Add<LootBox>();
    box.openingMethod = method;
    // Only the chest opened by bumping shuts again when contact ends.
    box.closeOnExit = method == OpeningMethods::OpenOnCollision;
    // Each box holds its own copy of the list, so opening one does not empty the others.
    box.boxContents = contents;
    box.OnBoxOpen.emplace_back(
        [chest = Ref(chest)](const std::vector<Ref<Object>>& prizes) { ShowPrizes(*chest, prizes); });
}

}  // namespace

void BuildScene() {
    // The player's axes are reversed, so the scene is seen from +z, which puts them right.
    Art::AddPlayground({7.5f, 10}).SetAngles({0, 180, 0});
    // Turns the sunlight half around the vertical axis like the playground, so it falls the same
    // way as seen from the camera.
    Environment::Current().sunDirection *= Vec3(-1, 1, -1);
    Scene::Add("Camera", {0, 11.5f, 13.5f}).SetAngles({37, 180, 0}).Add<CameraRig>().fieldOfView = 46;

    // One set of templates serves all three chests, and each chest rolls for itself. The star has
    // a chance of 1, so a first opening yields at least that.
    const std::vector<Loot> contents{{AddPrize("Star", MeshOf<Art::Star>()), 1},
                                     {AddPrize("Heart", MeshOf<Art::Heart>()), 0.7f},
                                     {AddPrize("Gem", MeshOf<Art::Gem>()), 0.4f}};
    AddBox({2.3f, 0, -1.6f}, Art::kCoral, OpeningMethods::OpenOnCollision, "Bump", contents);
    AddBox({0, 0, -2.8f}, Art::kViolet, OpeningMethods::OpenOnKeyPress, "Bump + Space", contents);
    AddBox({-2.3f, 0, -1.6f}, Art::kMint, OpeningMethods::OpenOnTouch, "Tap", contents);

    Object& player = Scene::Add("Player", {0, 0, 2.5f});
    // Matches LootBox's default playerTag; without it, contact would not open a chest or arm its
    // key.
    player.tag = "Player";
    // Rotation is frozen so bumps cannot tip the player or turn the axes it walks along.
    player.Add<Body>().FreezeRotation().SetDrag(8).SetCanSleep(false);
    // Centred at half its height, which puts the feet at the object's origin.
    player.Add<CapsuleCollider>(0.35f, 1.8f, kUp * 0.9f);
    player.Add<TestPlayer>();
    // Stride goes on the figure's object, not the player's, whose rotation steers the walking.
    Art::AddFigure(player).Owner().Add<Stride>();
    Art::AddCaption("Loot chests", "Walk with the arrow keys and open all three");
}

}  // namespace LootChestSample
