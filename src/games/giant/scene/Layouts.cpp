/*
 * Reads the layouts from giant/layouts.json, with ReadLayout turning one entry into a Layout.
 * Values are checked as they are read, and a saw is also checked against what the layout already
 * holds, so the order of reading matters.
 */
#include "games/giant/scene/Layouts.h"

#include "art/Skies.h"
#include "engine/storage/Assets.h"

namespace GiantGame {
namespace {

/// A saw that reached a parked car would hurt the player from afar.
constexpr float kSawClearance = 4;

Environment ReadSky(const Json& sky) {
    if (sky.Text() == "day") return Art::DaySky();
    if (sky.Text() == "sunset") return Art::SunsetSky();
    if (sky.Text() == "candy") return Art::CandySky();
    sky.Reject("expected day, sunset or candy");
}

Saw ReadSaw(const Json& json, const Layout& layout) {
    const Saw saw{json["z"].Float(), json["speed"].Float()};
    // The distance to the nearest slot line, counted from the run-up's end. A saw at z = 50 is 5
    // past the line at 45, as 7.5 - |5 - 7.5| = 5, and passes; at z = 48 only 3 remain and it is
    // rejected.
    float room = kSlotSpacing / 2 - std::abs(Wrap(saw.z - kRunUp, kSlotSpacing) - kSlotSpacing / 2);
    for (const Vec2& car : layout.parked) room = std::min(room, std::abs(car.y - saw.z));
    if (room < kSawClearance) json.Reject("a saw must keep clear of the slots and of parked cars");
    return saw;
}

Layout ReadLayout(const Json& json) {
    Layout layout;
    layout.name = json["name"].Text();
    layout.sky = ReadSky(json["sky"]);
    layout.voxels = json["giant"].Text() == "ape";
    if (!layout.voxels && json["giant"].Text() != "robot") json["giant"].Reject("expected robot or ape");
    layout.intro = json.Has("intro") && json["intro"].Bool();
    for (const Json& color : json["colors"].Items()) layout.colors.push_back(color.Color());
    if (layout.colors.empty()) json["colors"].Reject("a giant needs a colour");
    layout.slots = json["slots"].Int();
    if (layout.slots < 1 || layout.slots > 20) json["slots"].Reject("expected 1 to 20");
    // Parked cars come before the saws, because ReadSaw measures its clearance against this list.
    for (const Json& car : json["parked"].Items()) layout.parked.push_back(car.Vec2());
    for (const Json& saw : json["saws"].Items()) layout.saws.push_back(ReadSaw(saw, layout));
    return layout;
}

}  // namespace

std::vector<Layout> LoadLayouts() {
    return Assets::LoadList("giant/layouts.json", ReadLayout);
}

}  // namespace GiantGame
