/*
 * Judges a piece's landing by its first contact alone, and reports it to the manager only if that
 * contact joins the top two pieces.
 */
#include "games/pancake/Sanwich.h"

#include "engine/core/Log.h"
#include "engine/physics/Contact.h"
#include "games/pancake/PancakeGameManager.h"

namespace Tarvo {

void Sanwich::OnContactBegin(const Contact& contact) {
    // exchange returns the flag's old value, so a second contact stops here.
    if (std::exchange(isCollide, true)) return;
    SetEnabled(false);
    Log::Debug("{}", contact.Other().name);

    PancakeGameManager& manager = PancakeGameManager::Instance();
    if (manager.pancakes.size() < 2) return;
    const Object& top = *manager.pancakes.back();
    const Object& below = *manager.pancakes[manager.pancakes.size() - 2];
    Log::Debug("{} {}", top.name, below.name);
    if (&Owner() == &top && &contact.Other() == &below) manager.OnSanwichCollide();
}

}  // namespace Tarvo
