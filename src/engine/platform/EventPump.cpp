/*
 * Empties SDL's event queue and turns mouse, touch, key and focus events into calls to InputFeed.
 * Mouse positions are first turned into shares of the window, so that they take the same way
 * through the Letterbox as fingers do. A finger gets a small number when it goes down, keeps it
 * while it moves and gives it back when it is lifted.
 */
#include "engine/platform/EventPump.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Letterbox.h"

namespace Tarvo {
namespace {

std::optional<Key> KeyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        case SDLK_KP_ENTER: return Key::Return;
        // Other keys are looked up by SDL's name for them; FeedKey ignores a key that yields no
        // value.
        default: return KeyNamed(SDL_GetKeyName(code));
    }
}

void FeedKey(std::optional<Key> key, bool down) {
    if (key) down ? InputFeed::KeyDown(*key) : InputFeed::KeyUp(*key);
}

}  // namespace

EventPump::EventPump(SDL_Window* window) : window_(window) {
    // Fingers are fed as they are, so SDL need not make a mouse of them too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as input.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
}

void EventPump::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_MOUSEMOTION: InputFeed::Move(MouseToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: InputFeed::Scroll(event.wheel.preciseY); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleButton(event.button.button, event.type == SDL_MOUSEBUTTONDOWN,
                         MouseToScreen(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends repeated key-down events; feeding them would look like new presses.
            if (event.key.repeat == 0) FeedKey(KeyFor(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
            // The releases may go to another window, so everything is let go now. Fingers still
            // down are forgotten, and HandleFinger ignores them until they are pressed again.
            fingers_.clear();
            InputFeed::ReleaseAll();
            break;
        default: break;
    }
}

void EventPump::HandleButton(int button, bool down, Vec2 position) {
    if (button == SDL_BUTTON_RIGHT) FeedKey(Key::RightButton, down);
    if (button == SDL_BUTTON_MIDDLE) FeedKey(Key::MiddleButton, down);
    if (button == SDL_BUTTON_LEFT) down ? InputFeed::Down(position) : InputFeed::Up();
}

void EventPump::HandleFinger(const SDL_TouchFingerEvent& event) {
    // A trackpad reports fingers too, but at places on the pad.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 position = FingerToScreen({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) {
        // If this finger is already known, try_emplace keeps the number it has.
        InputFeed::Down(position, fingers_.try_emplace(event.fingerId, FreeFinger()).first->second);
        return;
    }
    const auto finger = fingers_.find(event.fingerId);
    // The press was not fed, or the finger was forgotten when the window lost focus.
    if (finger == fingers_.end()) return;
    // A release carries a position too, so the finger is moved there before it goes up.
    InputFeed::Move(position, finger->second);
    if (event.type == SDL_FINGERUP) {
        InputFeed::Up(finger->second);
        fingers_.erase(finger);
    }
}

// Finds the lowest number not in use: with 0 and 2 taken it is 1. Numbers therefore stay small,
// whatever ids SDL gives.
int EventPump::FreeFinger() const {
    int number = 0;
    while (std::ranges::any_of(fingers_, [number](const auto& finger) { return finger.second == number; })) ++number;
    return number;
}

Vec2 EventPump::FingerToScreen(Vec2 place) const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    return Letterbox(pixels).ToScreen(place);
}

Vec2 EventPump::MouseToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    // The half aims at the middle of the unit the mouse is on: x = 0 in a window 100 wide becomes
    // 0.005. The divisor must be the window's size, not its pixels, to match the units of x and y.
    return FingerToScreen((Vec2(x, y) + 0.5f) / Vec2(size));
}

}  // namespace Tarvo
