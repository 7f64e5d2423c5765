/*
 * Turns contacts with loose pieces into coins, remembering each paid piece so that bouncing earns
 * nothing more.
 */
#include "games/crusher/CrushGround.h"

#include <algorithm>

#include "engine/fracture/Shard.h"
#include "engine/physics/Contact.h"
#include "framework/GameManager.h"
#include "framework/ui/InGameUI.h"

namespace Tarvo {

void CrushGround::OnContactBegin(const Contact& contact) {
    const Ref<Object> piece = contact.Other();
    if (piece->tag != "Item" || std::ranges::find(pieces, piece) != pieces.end()) return;
    const Ref<Shard> shard = piece->Get<Shard>();
    // A piece that is still fixed is not recorded, so it can earn its coin on a later contact.
    if (!shard || !shard->IsDynamic()) return;

    GameManager::AddCoins(1);
    InGameUI::Instance().ShowCoinAnimation(piece->Position(), true);
    pieces.push_back(piece);
}

}  // namespace Tarvo
