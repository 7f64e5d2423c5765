/*
 * Carries a face through a clip as an event at time 0 whose name ends in one digit, and builds the
 * state machine of stock clips. WithFace writes the event name and FaceOfEvent reads it back, so
 * the two must agree on the prefix and the digit.
 */
#include "art/figure/Clips.h"

namespace Tarvo::Art {
namespace {

constexpr std::string_view kFaceEvent = "Face ";

}  // namespace

Clip WithFace(const Clip& clip, Face face) {
    // One character holds the face, so its enum value must stay within 0 to 9: value 3 gives "Face
    // 3".
    return clip.WithEvent(0, std::string(kFaceEvent) + static_cast<char>('0' + static_cast<int>(face)));
}

std::optional<Face> FaceOfEvent(std::string_view event) {
    if (!event.starts_with(kFaceEvent)) return std::nullopt;
    // Only the last character is read, so no other event may start with the prefix.
    return static_cast<Face>(event.back() - '0');
}

std::vector<std::string> UpperBody() {
    return {"Chest", "Head", "ArmR", "ForearmR", "HandR", "ArmL", "ForearmL", "HandL"};
}

StateMachinePtr StockMachine() {
    using namespace Clips;
    // Built on the first call and shared by later ones.
    static const StateMachinePtr machine = StateMachine("Idle", Idle())
                                               .While("Walk", Walk())
                                               .While("Run", Run())
                                               .While("Aim", Aim())
                                               .While("Sit", Sit())
                                               .Once("Jump", Jump())
                                               .Once("Shoot", Shoot())
                                               .Once("Throw", Throw())
                                               .Once("Punch", Punch())
                                               .Once("Hurt", Hurt())
                                               .Hold("Die", Die())
                                               .Hold("Cheer", Cheer())
                                               .Hold("Cheer2", Cheer2())
                                               .Hold("Dance", Dance())
                                               .Hold("Sulk", Sulk())
                                               .GoFromAny("Idle", {.when = {When::Fired("Idle")}})
                                               .Build();
    return machine;
}

}  // namespace Tarvo::Art
