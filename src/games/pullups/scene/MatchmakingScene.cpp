/*
 * Builds the matchmaking screen round one LoadingUI, which is created first and then handed the
 * objects it drives. The rival waits as an inactive template behind a question mark. When
 * LoadingUI activates it, the entrance effects play and the mark goes.
 */
#include "art/Cues.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/motion/Idle.h"
#include "art/motion/PopIn.h"
#include "art/panels/Panels.h"
#include "engine/render/CameraRig.h"
#include "games/pullups/LoadingUI.h"
#include "games/pullups/scene/Beach.h"
#include "games/pullups/scene/Moves.h"
#include "games/pullups/scene/PullupsScene.h"
#include "games/pullups/scene/Wardrobe.h"

namespace PullupsGame {
namespace {

void AddRival(LoadingUI& screen) {
    Object& rival = Scene::AddTemplate("Rival");
    screen.opponent = rival;
    // LoadingUI later reads the drawn outfit from this component, so it must be the one that
    // dresses the figure shown.
    screen.RandomCloth = AddDressedFigure(rival, Side::Rival, FlexingMachine()).Owner().Get<RandomCloth>();
    rival.Add<Art::PopIn>();
    rival.Add<Art::SoundOnEnable>(Art::Sounds::PowerUp());
    Art::AddTwinkle(rival.AddChild("Entrance", kUp)).options.playOnEnable = true;

    Object& mystery = Scene::Add("Mystery", {0, 0.95f, 0});
    mystery.Add<WorldLabel>("?", 1.7f, TextStyle{.color = Art::kCoral});
    mystery.Add<Art::Idle>(Art::IdleMotion{.drift = {0, 0.06f, 0}, .swell = 0.06f, .seconds = 0.75f});
    // The value goes from 0 to 1 when the rival is activated, and that rise hides the mark.
    // LoadingUI therefore need not know of it.
    mystery.Add<Art::OnRise>([shown = Ref(rival)] { return shown->IsActive() ? 1.0f : 0.0f; },
                             [mark = Ref(mystery)](float) { mark->SetActive(false); });

    // Empty only until LoadingUI starts, which writes the name before its first wait.
    screen.textName = Scene::Add("Name", {0, 2.5f, 0}).Add<WorldLabel>("", 0.32f);
}

}  // namespace

void BuildMatchmakingScene() {
    auto& screen = Scene::Add("LoadingUI").Add<LoadingUI>();
    AddBeach();
    AddRival(screen);
    Scene::Add("Camera", {0, 2.3f, -7.6f}).LookAt({0, 1.35f, 0}).Add<CameraRig>().fieldOfView = 40;

    Object& canvas = Art::AddCanvas();
    Ui::AddLabel(canvas, Art::Top(Screen::Height() * 0.15f), "Your rival", {.size = 130, .color = Art::kTitleColor});
    // One dot, to match the count LoadingUI starts from. Left alignment keeps the word still while
    // dots come and go.
    screen.textLoading = Ui::AddLabel(canvas, Art::Bottom(190, -190), "Loading.", {.size = 84, .align = Align::Left});
}

}  // namespace PullupsGame
