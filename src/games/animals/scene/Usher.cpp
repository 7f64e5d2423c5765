#include "games/animals/scene/Usher.h"

#include "engine/input/Input.h"
#include "framework/GameManager.h"
#include "framework/ui/TutorialUI.h"
#include "games/animals/Animals.h"

namespace AnimalsGame {
namespace {

constexpr float kBannerSeconds = 3.5f;
/// The camera takes only part of the leader's swerves, so that both edges of the track stay in view.
constexpr float kSwerveShare = 0.4f;

}  // namespace

void Usher::OnStart() {
    GameManager::Subscribe(*this, [this](GamePhase, GamePhase phase) { OnGamePhaseChanged(phase); });
    GameManager::ChangePhase(GamePhase::MAIN_MENU);
}

void Usher::OnFrame() {
    if (GameManager::IsPhase(GamePhase::MAIN_MENU) && Pointer::Pressed()) GameManager::ChangePhase(GamePhase::GAME);

    Animals& line = Animals::Instance();
    if (line.IsWin || !line.Head() || line.Head()->Owner().Position().z < finishZ) return;
    line.IsWin = true;
    for (int i = 1; i < Count(line.animals); ++i) line.animals[i]->Stop();
    confetti->Play();
}

void Usher::OnLateFrame() {
    const Ref<Animal> head = Animals::Instance().Head();
    if (!head) return;
    // A new leader starts from behind; the camera waits for it rather than going back.
    const Vec3 at = head->Owner().DrawPosition();
    Owner().SetPosition({at.x * kSwerveShare, 0, std::max(at.z, Owner().Position().z)});
}

void Usher::OnGamePhaseChanged(GamePhase phase) {
    if (phase == GamePhase::GAME) {
        TutorialUI::Instance().Owner().SetActive(false);
        Animals::Instance().GameBegin();
    } else if (phase == GamePhase::COMPLETE || phase == GamePhase::FAILURE) {
        (phase == GamePhase::COMPLETE ? wonBanner : lostBanner)->SetActive(true);
        if (phase == GamePhase::COMPLETE) confetti->Play();
        After(kBannerSeconds, Scene::Reload);
    }
}

}  // namespace AnimalsGame
