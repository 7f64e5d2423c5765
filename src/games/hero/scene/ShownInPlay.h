#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Fade.h"
#include "framework/GameManager.h"

namespace HeroGame {

/// Hides its object's widgets in the menu and after the end.
class ShownInPlay final : public Tarvo::Component {
public:
    void OnCreate() override { fade_ = Owner().Add<Tarvo::Fade>(); }
    void OnLateFrame() override { fade_->opacity = Tarvo::GameManager::IsPhase(Tarvo::GamePhase::GAME) ? 1 : 0; }

private:
    Tarvo::Ref<Tarvo::Fade> fade_;
};

}  // namespace HeroGame
