/*
 * Keeps the live drawables in one unordered list, where each knows its slot and can be removed
 * without a search.
 */
#include "engine/render/Drawable.h"

#include "engine/core/Service.h"

namespace Tarvo {
namespace {

struct LiveDrawables : std::vector<Drawable*> {};

}  // namespace

void Drawable::OnEnable() {
    auto& live = Service<LiveDrawables>();
    slot_ = Count(live);
    live.push_back(this);
}

void Drawable::OnDisable() {
    auto& live = Service<LiveDrawables>();
    // Makes a repeated OnDisable harmless: the slot is stale by then.
    if (slot_ >= Count(live) || live[slot_] != this) return;
    // The last one fills the gap: removing A from A, B, C leaves C, B.
    live.back()->slot_ = slot_;
    live[slot_] = live.back();
    live.pop_back();
}

const std::vector<Drawable*>& Drawable::All() {
    return Service<LiveDrawables>();
}

}  // namespace Tarvo
