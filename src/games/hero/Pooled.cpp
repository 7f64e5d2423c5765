/*
 * Takes a popup from its pool, writes the text on its label, then swells it to 1.5 in 0.3 seconds
 * and shrinks it to 0.1 in 0.5.
 */
#include "games/hero/Pooled.h"

#include "engine/tweens/Tween.h"
#include "engine/ui/WorldLabel.h"

namespace HeroGame {

Object& ShowPopup(PoolIndex index, Vec3 position, std::string_view text) {
    Object& popup = GoPool::Instance().GetGO(index, true).SetPosition(position);
    popup.GetBelow<WorldLabel>()->SetText(text);
    Tween::Sequence(popup).Then(Tween::Scale(popup, 1.5f, 0.3f)).Then(Tween::Scale(popup, 0.1f, 0.5f));
    return popup;
}

}  // namespace HeroGame
