#pragma once

#include "art/figure/Figure.h"
#include "engine/core/Random.h"
#include "games/draw/DrawShooter.h"

namespace DrawShooterGame {

/// Brings a gunman's figure to life while the duel has his animator off: his arm follows the gun, he sways and rocks
/// with the recoil, and in the end he cries or cheers.
class Actor final : public Component {
public:
    Ref<DrawShooter> gunman;
    Ref<Art::Figure> figure;
    Ref<Object> sight;  ///< Shows during the duel.
    bool leftHanded = false;

    Object& GunSide(Art::Bone right) const { return figure->BoneAt(leftHanded ? Art::LeftOf(right) : right); }

    void OnLateFrame() override;

private:
    void Sway();
    void ReachForGun() const;
    void Fall();
    void Cheer() const;

    Generator chance_;
    float lean_ = 0;  ///< Degrees forward.
    bool done_ = false;
};

}  // namespace DrawShooterGame
