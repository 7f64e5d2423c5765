/*
 * Keeps a list of handlers for each event in one shared instance and calls them in turn.
 */
#include "samples/turning/GUIEventDispatcher.h"

#include <algorithm>

#include "engine/core/Service.h"

namespace TurningSample {

GUIEventDispatcher& GUIEventDispatcher::Instance() {
    return Service<GUIEventDispatcher>();
}

void GUIEventDispatcher::RegisterEvent(GUIEventID id, const EventHandler& handler) {
    allCallbacks_[id].push_back(handler);
}

void GUIEventDispatcher::RemoveEvent(GUIEventID id, const EventHandler& handler) {
    const auto entry = allCallbacks_.find(id);
    if (entry == allCallbacks_.end()) return;
    std::vector<EventHandler>& handlers = entry->second;
    const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
    // A reverse iterator's base is one past its element, hence the step back: removing a from {a,
    // b, a} erases index 2.
    if (last != handlers.rend()) handlers.erase(std::prev(last.base()));
    if (handlers.empty()) allCallbacks_.erase(entry);
}

void GUIEventDispatcher::NotifyEvent(GUIEventID id, const EventParam& param) {
    const auto entry = allCallbacks_.find(id);
    if (entry == allCallbacks_.end()) return;
    // Copied, because a handler may register or remove others and so invalidate the list during
    // the loop.
    const std::vector<EventHandler> handlers = entry->second;
    for (const EventHandler& handler : handlers) {
        if (handler.target) handler.run(*handler.target, param);
    }
}

}  // namespace TurningSample
