/*
 * Presents an object through a fixed timetable of tweens and waits. The tweens are not awaited, so
 * a longer one needs a longer wait after it.
 */
#include "framework/ShowcaseGame.h"

#include "engine/render/MeshView.h"
#include "engine/tweens/Tween.h"

namespace Tarvo {

void ShowcaseGame::Twirl(Object& object, float degrees) {
    Tween::Sequence(object).Then(Tween::Scale(object, 0.1f, 0.25f)).Then(Tween::Scale(object, 1, 0.25f));
    Tween::TurnAboutSelf(object, {0, degrees, 0}, 0.5f);
}

Routine ShowcaseGame::ShowModelCO(Ref<Object> t) {
    // The way back uses these values, so they are taken before the object is turned, reparented
    // and moved.
    const Vec3 home = t->Position();
    const Vec3 homeAngles = t->Angles();
    co_await Seconds(0.5f);

    t->GetBelow<MeshView>()->material = material;
    Twirl(*t->Parent()->Parent(), 720);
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
