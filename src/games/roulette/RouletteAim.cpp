#include "games/roulette/RouletteAim.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/GameManager.h"

namespace RouletteGame {

void RouletteAim::OnFrame() {
    aimUI->SetActive(activated && GameManager::IsPhase(GamePhase::GAME));
    if (!aimUI->IsActive()) return;

    // A finger that has been down since the walk-in counts as coming down now.
    if (Pointer::Pressed() || (Pointer::Held() && !lastPos_)) {
        lastPos_ = Pointer::Position();
        initPos_ = aimUI->Position();
    } else if (Pointer::Held() && lastPos_) {
        aimUI->SetPosition(initPos_ + Vec3(Pointer::Position() - *lastPos_, 0) * scale);
    }
    Owner().SetPosition(Camera::Main().ScreenToWorld(WithZ(aimUI->Position(), kDepth)));
}

}  // namespace RouletteGame
