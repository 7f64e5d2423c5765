/*
 * Turns the JSON list of levels into Layout values, and rejects bad numbers and names at the entry
 * that holds them, so that the code which builds levels need not check again. The checks count on
 * Reject not returning.
 */
#include "games/slice/scene/Layouts.h"

#include <fmt/format.h>

#include "engine/storage/Assets.h"

namespace SliceGame {
namespace {

/// The blender needs 10, and a level cannot be lost: it must be won even if every piece misses the gates.
constexpr float kLeastFruit = 11;
constexpr int kLargestMultiplier = 5;

float Positive(const Json& json) {
    if (json.Float() <= 0) json.Reject("must be above 0");
    return json.Float();
}

// The start is always the first point, so a tour is never empty. Without "to" it keeps one point
// and speed 0, which means standing still; with "to" a speed above 0 is required.
Tour ReadTour(const Json& json) {
    Tour tour{{Vec3(json["at"].Vec2(), 0)}};
    if (!json.Has("to")) return tour;
    for (const Json& point : json["to"].Items()) tour.points.emplace_back(point.Vec2(), 0);
    tour.speed = Positive(json["speed"]);
    return tour;
}

Layout::Fruit ReadFruit(const Json& json) {
    const auto kind = std::ranges::find(FruitKinds(), json["kind"].Text(), &FruitKind::name);
    if (kind == FruitKinds().end()) json["kind"].Reject("there is no such fruit");
    // The pointer leads into the static list of FruitKinds, so it outlives the layout.
    return {&*kind, Positive(json["area"]), json.Has("turn") ? json["turn"].Float() : 0, ReadTour(json)};
}

Layout::Gate ReadGate(const Json& json) {
    const int value = json["value"].Int();
    if (value < 2 || value > kLargestMultiplier)
        json["value"].Reject(fmt::format("must be 2 to {}", kLargestMultiplier));
    return {value, Positive(json["width"]), ReadTour(json)};
}

}  // namespace

Layout ReadLayout(const Json& json) {
    Layout layout{json["name"].Text(), json["juice"].Color()};
    float area = 0;
    // Sums while reading: areas 6 and 4.5 give 10.5 and are rejected, 6 and 5 just pass.
    for (const Json& fruit : json["fruits"].Items()) area += layout.fruits.emplace_back(ReadFruit(fruit)).area;
    if (area < kLeastFruit) json["fruits"].Reject(fmt::format("the areas must add up to {} or more", kLeastFruit));
    for (const Json& gate : json["gates"].Items()) layout.gates.push_back(ReadGate(gate));
    for (const Json& bumper : json["bumpers"].Items()) layout.bumpers.push_back(ReadTour(bumper));
    return layout;
}

std::vector<Layout> LoadLayouts() {
    return Assets::LoadList("slice/layouts.json", ReadLayout);
}

}  // namespace SliceGame
