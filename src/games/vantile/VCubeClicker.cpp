/*
 * Turns a press into at most one move. One ray from the camera finds what was tapped and a second
 * along its arrow looks for a blocker; only if that path is clear do chains matter. A released
 * cube scores a point, and the point that reaches the goal wins.
 */
#include "games/vantile/VCubeClicker.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tweens/Tween.h"
#include "games/vantile/VantileGameManager.h"

namespace Tarvo {

using VantileGame::VCube;

void VCubeClicker::OnFrame() {
    if (!Pointer::Pressed()) return;
    if (const auto hit = Physics::Raycast(Camera::Main().ScreenRay(Pointer::Position()))) Tap(hit->collider->Owner());
}

void VCubeClicker::Tap(Object& tapped) {
    const Ref<VCube> cube = tapped.Get<VCube>();
    // A cube in flight still has its collider, and must not count twice.
    if (cube && cube->HasLeft()) return;

    if (const auto blocker = Physics::Raycast({tapped.Position(), tapped.Up()})) {
        // A collider that belongs to a body is marked at the body's position, not at its own.
        const Ref<Body> body = blocker->collider->AttachedBody();
        selectBox->SetPosition((body ? body->Owner() : blocker->collider->Owner()).Position());
        StartRoutine(HighlightCO());
    } else if (cube && !cube->IsLocked()) {
        Release(*cube);
    }
}

void VCubeClicker::Release(VCube& cube) {
    Object& object = cube.Owner();
    // This comes first: it sets the flag that makes Tap ignore the cube during its second of
    // flight.
    cube.TapAway();
    Tween::Move(object, object.Position() + object.Up() * 10.0f, 1);
    object.Destroy(1);

    GameManager::AddScore(1);
    if (GameManager::Score() == static_cast<float>(VantileGameManager::Instance().goal)) {
        GameManager::ChangePhase(GamePhase::SUCCESS);
    }
}

Routine VCubeClicker::HighlightCO() const {
    selectBox->SetActive(true);
    co_await Seconds(1);
    selectBox->SetActive(false);
}

Routine VCubeClicker::MoveBackCO(Ref<VCube> cube) const {
    const Vec3 home = cube->Owner().Position();
    Tween::Move(cube->Owner(), home + cube->Owner().Up() * 2.0f, outDura);
    co_await Seconds(outDura);
    // The cube may have been destroyed during the wait.
    if (cube) Tween::Move(cube->Owner(), home, backDura);
}

}  // namespace Tarvo
