/*
 * Joins a Display and an EventPump. Show draws the list at the largest size that fits the window,
 * copies it to the middle and swaps. The pump uses the display's window, so display_ is declared
 * first and destroyed last.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/core/Time.h"
#include "engine/platform/Display.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Letterbox.h"

namespace Tarvo {
namespace {

constexpr int kHiddenWaitMilliseconds = 100;

/// Waiting for the monitor prevents tearing, but a slower monitor must not hold the game back.
void ChooseSwapInterval(SDL_Window* window) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    // The 1 allows for rates that are rounded down: for a target of 60, a monitor reported as 59
    // is still waited for, but one of 30 is not.
    const int interval = mode.refresh_rate + 1 >= Time::TargetFrameRate() ? 1 : 0;
    SDL_GL_SetSwapInterval(interval);
}

}  // namespace

Window::Window(const WindowOptions& options)
    : display_(Display::Open(options.title, options.size)), events_(std::make_unique<EventPump>(display_->Handle())) {}

Window::~Window() = default;

void Window::PollEvents() {
    // With a null event SDL leaves what arrives in the queue, for Poll to handle.
    if (IsHidden()) SDL_WaitEventTimeout(nullptr, kHiddenWaitMilliseconds);
    events_->Poll();
}

bool Window::IsClosed() const {
    return events_->QuitRequested();
}

bool Window::IsHidden() const {
    return (SDL_GetWindowFlags(display_->Handle()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

void Window::Show(const DrawList& list) {
    SDL_Window* window = display_->Handle();
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    const Letterbox box(pixels);
    display_->Draw(list, box.size).CopyToWindow(box.lowerLeft);
    // pacedRate_ starts at 0, so the first Show chooses an interval; later ones do so when the
    // target has changed.
    if (pacedRate_ != Time::TargetFrameRate()) ChooseSwapInterval(window);
    pacedRate_ = Time::TargetFrameRate();
    SDL_GL_SwapWindow(window);
}

}  // namespace Tarvo
