#include "games/vantile/VantileGameManager.h"

#include "engine/render/MeshView.h"
#include "engine/tweens/Tween.h"
#include "framework/TimeManager.h"

namespace Tarvo {

void VantileGameManager::GenerateLevel() {
    MiniGame::GenerateLevel();
    goal = CurrentLayout().ChildCount();
}

Routine VantileGameManager::GameEndCO() {
    co_await Seconds(1);
    if (Won()) {
        co_await Seconds(1);
        PlayConfetti();
        co_await RealSeconds(2);
        TimeManager::ResetTimeScale();
    }
    ShowResult();
}

Routine VantileGameManager::ShowModelCO(Ref<Object> t) {
    const Vec3 home = t->Position();
    const Vec3 homeAngles = t->Angles();
    co_await Seconds(0.5f);

    t->GetBelow<MeshView>()->material = material;
    Object& stand = *t->Parent()->Parent();
    Tween::Sequence(stand).Then(Tween::Scale(stand, 0.1f, 0.25f)).Then(Tween::Scale(stand, 1, 0.25f));
    Tween::TurnAboutSelf(stand, {0, 720, 0}, 0.5f);
    co_await Seconds(1);

    t->SetRotation(posModel->Rotation()).SetParent(levelHolder);
    Tween::Move(*t, posModel->Position(), 0.5f);
    co_await Seconds(0.5f);

    posModel->SetActive(true);
    co_await Seconds(2);

    Tween::Move(*t, home, 0.5f);
    Tween::Rotate(*t, homeAngles, 0.5f);
    co_await Seconds(1);

    posModel->SetActive(false);
    SwitchCamera(0);
}

}  // namespace Tarvo
