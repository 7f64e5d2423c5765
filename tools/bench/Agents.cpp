// 100 agents that chase a moving point among pillars, and what it costs to bake their yard.
#include <benchmark/benchmark.h>

#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace Tarvo {
namespace {

Object& BuildYard() {
    for (int i = 0; i < 36; ++i) {
        // A 6 by 6 grid, 9 apart: pillar 7 stands at (-13, 2, -13). Half its height of 4 is 2, so
        // its foot is at height 0, level with the floor's top.
        Scene::Add("Pillar", Vec3(i % 6 * 9 - 22, 2, i / 6 * 9 - 22)).Add<BoxCollider>(Vec3(3, 4, 3));
    }
    return Scene::Add("Floor", kDown * 0.5f).Add<BoxCollider>(Vec3(60, 1, 60)).Owner();
}

struct Chaser : Component {
    void OnFrame() override {
        // The goal circles at radius 20 by 15 degrees a second, one round in 24 seconds; the 1800
        // frames last 30.
        Owner().As<NavigationAgent>()->SetDestination(AngleAxis(15 * Time::Now(), kUp) * kForward * 20.0f);
    }
};

void Chase(benchmark::State& state) {
    Engine engine;
    BuildYard();
    Navigation::Bake();
    for (int i = 0; i < 100; ++i) {
        Object& chaser = Scene::Add("Chaser", Vec3(i % 10 * 5 - 25, 0, i / 10 * 5 - 25));
        chaser.Add<NavigationAgent>();
        chaser.Add<Chaser>();
    }
    for ([[maybe_unused]] auto frame : state) engine.RunFrame(1.0f / 60);
}

void Bake(benchmark::State& state, bool changed) {
    Engine engine;
    Object& floor = BuildYard();
    // Baked once before timing, so that the unchanged case measures a repeat from its first
    // iteration on.
    Navigation::Bake();
    for ([[maybe_unused]] auto bake : state) {
        // A slight shift makes the yard differ from the last bake, so that its result no longer
        // fits.
        if (changed) floor.Move(kRight * 0.01f);
        Navigation::Bake();
    }
}

BENCHMARK(Chase)->Name("agents/chase")->Iterations(1800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Bake, fresh, true)->Name("agents/bake")->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Bake, known, false)->Name("agents/rebake")->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tarvo
