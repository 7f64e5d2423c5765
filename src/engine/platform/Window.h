#pragma once

#include <memory>
#include <string>

#include "engine/render/DrawList.h"

namespace Tarvo {

class Display;
class EventPump;

struct WindowOptions {
    std::string title = "Tarvo";
    glm::ivec2 size{0, 0};  ///< Zero: the screen's shape, as large as suits the desktop.
    int frames = 0;         ///< RunInWindow stops after this many drawn frames; 0 is no limit.
};

/// A resizable window that shows the screen between black bars and passes its events to InputFeed.
class Window {
public:
    /// Fails when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Feeds the events that have come in. While the window is hidden it first waits a moment for one.
    void PollEvents();
    bool IsClosed() const;
    bool IsHidden() const;

    void Show(const DrawList& list);

private:
    std::unique_ptr<Display> display_;
    std::unique_ptr<EventPump> events_;
    int pacedRate_ = 0;  ///< The frame rate for which the swap interval was chosen.
};

}  // namespace Tarvo
