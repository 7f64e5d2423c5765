#pragma once

#include <cstdint>
#include <map>

#include "engine/math/Vector.h"

struct SDL_TouchFingerEvent;
struct SDL_Window;
union SDL_Event;

namespace Tarvo {

/// Translates a window's events for InputFeed.
class EventPump {
public:
    explicit EventPump(SDL_Window* window);

    void Poll();
    bool QuitRequested() const { return quit_; }

private:
    void Handle(const SDL_Event& event);
    void HandleButton(int button, bool down, Vec2 position);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    int FreeFinger() const;
    /// From a share of the window's size.
    Vec2 FingerToScreen(Vec2 place) const;
    /// From window coordinates, which on a dense display are not pixels.
    Vec2 MouseToScreen(int x, int y) const;

    SDL_Window* window_;
    std::map<std::int64_t, int> fingers_;  ///< Our numbers for SDL's, of those that are down.
    bool quit_ = false;
};

}  // namespace Tarvo
