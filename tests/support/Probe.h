/*
 * Forwards an object's lifecycle callbacks to functions that a test assigns, so that it can watch
 * or act at a chosen moment without a component type of its own.
 */
#pragma once

#include <functional>

#include "engine/scene/Object.h"

namespace Tarvo {

/// A component whose callbacks a test fills in.
class Probe final : public Component {
public:
    std::function<void()> create, start, step, frame, late, destroy;

private:
    static void Call(const std::function<void()>& callback) {
        // Calling an empty std::function throws, so unset callbacks are skipped.
        if (callback) callback();
    }

    void OnCreate() override { Call(create); }
    void OnStart() override { Call(start); }
    void OnPhysicsStep() override { Call(step); }
    void OnFrame() override { Call(frame); }
    void OnLateFrame() override { Call(late); }
    void OnDestroy() override { Call(destroy); }
};

}  // namespace Tarvo
