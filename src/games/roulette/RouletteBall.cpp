/*
 * Throws a ball parallel to the line from the camera through the aim point, at a speed that does
 * not depend on the distance. It passes through its owner and is used up on another player.
 */
#include "games/roulette/RouletteBall.h"

#include "engine/render/Camera.h"
#include "games/roulette/RouletteAim.h"

namespace RouletteGame {

void RouletteBall::Shoot() const {
    const Vec3 sight = RouletteAim::Instance().Owner().Position() - Camera::Main().Owner().Position();
    Owner().Get<Body>()->SetKinematic(false).SetVelocity(Normalized(sight) * speed);
}

void RouletteBall::OnTriggerBegin(Collider& other) {
    const Ref<RoulettePlayer> player = other.Owner().Get<RoulettePlayer>();
    if (other.Owner().tag != "Player" || !player || player == owner) return;
    player->OnHit(Owner().Get<Body>()->Velocity());
    Owner().Destroy();
}

}  // namespace RouletteGame
