// Twenty brushes that plough through fresh ground at once: a physics step of cuts, with meshes and triggers rebuilt.
#include <benchmark/benchmark.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "gameplay/terrain/CircleBrush.h"

namespace Tarvo {
namespace {

constexpr int kBrushes = 20;
constexpr float kLaneWidth = 2, kSpeed = 4;
/// As many as it takes to cross the field.
constexpr int kSteps = 480;

struct Plough : CircleBrush {
    void OnPhysicsStep() override {
        Owner().Move(Vec3(0.4f * std::cos(Owner().Position().z), 0, 1) * (kSpeed * Time::Delta()));
        Clip();
    }
};

DestructibleTerrain& AddField() {
    auto& field = Scene::Add("Field").SetAngles(DestructibleTerrain::kLyingFlat).Add<DestructibleTerrain>();
    field.blockSize = 0.5f;
    field.resolutionX = field.resolutionY = 80;
    field.Initialize();
    return field;
}

void TwentyBrushes(benchmark::State& state) {
    Engine engine;
    DestructibleTerrain& field = AddField();
    for (int i = 0; i < kBrushes; ++i) {
        const auto lane = static_cast<float>(i);
        Scene::Add("Brush", {(lane + 0.5f) * kLaneWidth, 0, lane * 0.07f}).Add<Plough>().terrain = field;
    }
    engine.RunFrame(Time::FixedStep());
    for ([[maybe_unused]] auto step : state) engine.RunFrame(Time::FixedStep());
}

void BuildField(benchmark::State& state) {
    for ([[maybe_unused]] auto build : state) {
        Engine engine;
        AddField();
        engine.RunFrame(Time::FixedStep());
    }
}

BENCHMARK(TwentyBrushes)->Name("digging/brushes")->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildField)->Name("digging/build")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tarvo
