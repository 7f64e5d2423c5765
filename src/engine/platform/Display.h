#pragma once

#include <memory>
#include <string>

#include "engine/gl/Renderer.h"

struct SDL_Window;

namespace Tarvo {

/// What Window and Photographer share: SDL's video, a window in it, an OpenGL ES 3 context and a Renderer. SDL runs one
/// video driver at a time, so a program has one kind or the other.
class Display {
public:
    /// On the desktop. A zero size is chosen to suit it.
    static std::unique_ptr<Display> Open(const std::string& title, glm::ivec2 size);
    static std::unique_ptr<Display> OpenOffscreen();

    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    SDL_Window* Handle() const { return window_; }
    const Canvas& Draw(const DrawList& list, glm::ivec2 size);

private:
    Display() = default;

    bool StartVideo(const std::string& drivers);
    void CreateContext(const std::string& title, glm::ivec2 size, unsigned flags);

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace Tarvo
