/*
 * Loops over frames: waits for the limiter, polls events, then gives the engine the frame's length
 * and a callback that builds the draw list and shows it.
 */
#include "engine/platform/RunInWindow.h"

#include "engine/platform/FrameLimiter.h"
#include "engine/render/BuildDrawList.h"

namespace Tarvo {

void RunInWindow(Engine& engine, const WindowOptions& options) {
    Window window(options);
    DrawList list;
    FrameLimiter limiter;
    const std::function<void()> draw = [&] {
        BuildDrawList(list);
        window.Show(list);
    };

    for (int framesLeft = options.frames; options.frames == 0 || framesLeft > 0;) {
        const float seconds = limiter.Wait();
        window.PollEvents();
        if (window.IsClosed()) return;
        if (window.IsHidden()) {
            // Hidden frames are neither run nor counted. A fresh limiter starts its schedule now,
            // so the time spent hidden does not reach the engine as one long frame.
            limiter = FrameLimiter();
            continue;
        }
        engine.RunFrame(seconds, draw);
        if (framesLeft > 0) --framesLeft;
    }
}

}  // namespace Tarvo
