/*
 * Runs the clock and the fixed order of work within a frame. RunFrame advances time, runs the
 * physics steps that are owed, lets components, routines and systems act, draws, and then frees
 * what is over. A scene requested during a frame is loaded only at its end, when the frame's other
 * work is done.
 */
#include "engine/scene/Engine.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace Tarvo {
namespace {

using Detail::RunSystems;

/// A machine that needs more steps than this in a frame would only fall further behind; it slows down instead.
constexpr double kMostStepsPerFrame = 12;

void AdvanceTime(float realSeconds) {
    auto& time = Service<Detail::TimeState>();
    ++time.frame;
    time.realDelta = realSeconds;
    time.delta = realSeconds * time.scale;
    time.realNow += time.realDelta;
    time.now += time.delta;
    // The debt is counted in steps. With a fixed step of 0.02, a delta of 0.05 adds 2.5: two steps
    // run now and half a one is carried over.
    time.stepDebt = std::min(time.stepDebt + time.delta / time.fixedStep, kMostStepsPerFrame);
}

void RunPhysicsSteps() {
    auto& time = Service<Detail::TimeState>();
    // The tolerance lets a debt that rounding left just under 1 count as a whole step.
    while (time.stepDebt >= 1 - 1e-4) {
        time.stepDebt -= 1;
        ++time.step;
        time.inPhysicsStep = true;
        RunSystems(Stage::StepBegin);
        World::Current().RunPhysicsStep();
        RunSystems(Stage::Simulate);
        Service<RoutineScheduler>().ResumeWaitingFor(Wait::Kind::PhysicsStep);
        time.inPhysicsStep = false;
    }
}

void LoadRequestedScene() {
    World& world = World::Current();
    const int index = world.requestedScene.value_or(0);
    // What was set up before the first scene is the caller's, and stays.
    if (world.loadCount > 0) {
        world.Unload(true);
        Service<RoutineScheduler>().Sweep();
        RunSystems(Stage::SceneUnloaded);
    }
    // Cleared only now, so a request made while the old scene unloads is dropped.
    world.requestedScene.reset();
    world.buildIndex = index;
    ++world.loadCount;
    world.Assemble(world.scenes[index]);
}

}  // namespace

Engine::Engine(std::uint64_t seed) {
    Detail::DestroyServices();
    SeedRandom(seed);
}

Engine::~Engine() {
    // An exception that leaves a destructor ends the program, so it is caught here and the cleanup
    // below still runs.
    try {
        World::Current().Unload(false);
    } catch (const std::exception& error) {
        Log::Debug("while shutting down: {}", error.what());
    }
    World::Current().Abandon();
    Detail::DestroyServices();
}

void Engine::Start(std::vector<SceneBuilder> scenes) {
    World::Current().scenes = std::move(scenes);
    Scene::Load(0);
    LoadRequestedScene();
    justLoaded_ = true;
}

void Engine::RunFrame(float realSeconds, const std::function<void()>& draw) {
    World& world = World::Current();
    auto& routines = Service<RoutineScheduler>();
    // The time that a load took is not the game's.
    const float longest = justLoaded_ ? 1.0f / static_cast<float>(Time::TargetFrameRate()) : kLongestFrame;
    AdvanceTime(Clamp(realSeconds, 0, longest));

    RunSystems(Stage::FrameBegin);
    world.RunStarts();
    RunPhysicsSteps();
    RunSystems(Stage::Interface);
    world.RunFrame();
    routines.ResumeTimed();
    RunSystems(Stage::Tweens);
    RunSystems(Stage::Navigation);
    RunSystems(Stage::Animation);
    world.MarkForEasing();
    world.RunLateFrame();
    RunSystems(Stage::Cameras);
    RunSystems(Stage::Effects);
    if (draw) draw();
    routines.ResumeWaitingFor(Wait::Kind::EndOfFrame);
    world.DestroyDoomed();
    // Comes after the destruction, to free the routines whose hosts have just gone, and outside
    // any routine, as Sweep requires.
    routines.Sweep();

    // Read before LoadRequestedScene clears the request, because the next frame's time limit
    // depends on it.
    justLoaded_ = world.requestedScene.has_value();
    if (justLoaded_) LoadRequestedScene();
}

}  // namespace Tarvo
