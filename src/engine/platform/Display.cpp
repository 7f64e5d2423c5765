/*
 * Starts an SDL video driver, makes a window with an OpenGL ES 3 context in it and passes draw
 * lists to a Renderer there. Open and OpenOffscreen differ in driver, size and window flags, but
 * both call StartVideo and then CreateContext, which needs the video to be running. What has been
 * made so far is recorded in the members, so the destructor undoes just that much.
 */
#include "engine/platform/Display.h"

#include <SDL.h>

#include "engine/core/Error.h"
#include "engine/core/Screen.h"

#ifdef __SANITIZE_ADDRESS__
// Graphics drivers stay loaded, or the leak check would report all that their globals hold.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// SDL leaves D-Bus running, since other libraries may be using it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace Tarvo {
namespace {

constexpr float kShareOfDesktop = 0.88f;
constexpr const char* kDriverAdvice = "install a graphics driver (Debian: libgles2 libegl-mesa0 libgl1-mesa-dri)";

std::string Variable(const char* name) {
    const char* value = SDL_getenv(name);
    return value ? value : "";
}

/// Left to itself, SDL would end up with a driver that shows nothing, and the game would run unseen.
std::string DesktopDrivers() {
    // A driver chosen in the environment wins. Otherwise SDL tries the list from left to right:
    // with both display variables set it is "x11,wayland,kmsdrm", with neither just "kmsdrm".
    if (std::string chosen = Variable("SDL_VIDEODRIVER"); !chosen.empty()) return chosen;
    std::string drivers;
    if (!Variable("DISPLAY").empty()) drivers += "x11,";
    if (!Variable("WAYLAND_DISPLAY").empty()) drivers += "wayland,";
    return drivers + "kmsdrm";
}

glm::ivec2 SizeForDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::Size() * 0.5f;
    // The tighter direction decides, which keeps the screen's shape. If the screen were 1000 by
    // 2000 and the usable desktop 1920 by 1000, room would be about (1.69, 0.44) and the window
    // 440 by 880.
    const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / Screen::Size();
    return glm::round(Screen::Size() * std::min(room.x, room.y));
}

}  // namespace

std::unique_ptr<Display> Display::Open(const std::string& title, glm::ivec2 size) {
    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<Display> display(new Display);
    if (!display->StartVideo(DesktopDrivers())) {
        Fail("no display to open a window on ({}); run this on a desktop, or use playtest, which needs none",
             SDL_GetError());
    }
    // If either side is zero or less, both are chosen to suit the desktop.
    display->CreateContext(title, size.x > 0 && size.y > 0 ? size : SizeForDesktop(),
                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    return display;
}

std::unique_ptr<Display> Display::OpenOffscreen() {
    // SDL would turn an interrupt into a quit event, which nobody reads here.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<Display> display(new Display);
    if (!display->StartVideo("offscreen")) Fail("cannot draw without a window ({}); {}", SDL_GetError(), kDriverAdvice);
    display->CreateContext("", {1, 1}, SDL_WINDOW_HIDDEN);
    return display;
}

Display::~Display() {
    if (context_) {
        // The renderer's OpenGL objects can be freed only while their context exists and is
        // current, so the renderer goes first, then the context, the window and the video.
        SDL_GL_MakeCurrent(window_, context_);
        renderer_.reset();
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const Canvas& Display::Draw(const DrawList& list, glm::ivec2 size) {
    SDL_GL_MakeCurrent(window_, context_);
    return renderer_->Draw(list, size);
}

bool Display::StartVideo(const std::string& drivers) {
    // The override priority makes this list win over SDL_VIDEODRIVER, which DesktopDrivers has
    // already taken into account and which must not replace the offscreen driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    return videoStarted_;
}

void Display::CreateContext(const std::string& title, glm::ivec2 size, unsigned flags) {
    // SDL applies these attributes to windows and contexts made afterwards, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The renderer has its own.

    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Without a window context_ stays null, so this one test catches either failure.
    if (!context_) Fail("OpenGL ES 3 is not available ({}); {}", SDL_GetError(), kDriverAdvice);
    // Made last, because SDL_GL_CreateContext has by now made the context current.
    renderer_ = std::make_unique<Renderer>();
}

}  // namespace Tarvo
