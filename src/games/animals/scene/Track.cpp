/*
 * Reads a level's rows from JSON and lays them out along z as hurdles, strays, a finish gate and
 * walls of presents. ReadTrack checks the shape of the rows, and AddTrack depends on that when it
 * indexes the lanes. Hurdles and walls are both obstacles from AddObstacle: a trigger with a
 * Breakable, whose children are the visible pieces.
 */
#include "games/animals/scene/Track.h"

#include "art/Props.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Scene.h"
#include "games/animals/Animal.h"

namespace AnimalsGame {
namespace {

constexpr float kWallSpacing = 3.2f;

/// Goes to pieces when the leader hits it. One that stayed would take each new leader as it slid into the place.
class Breakable final : public Component {
public:
    Breakable(Color debris, AudioClip sound) : debris_(debris), sound_(std::move(sound)) {}

    void OnTriggerBegin(Collider& other) override {
        const Ref<Animal> animal = other.Owner().Get<Animal>();
        // Animals behind the leader pass through without effect.
        if (!animal || !animal->IsHead) return;
        Audio::Play(sound_);
        // Walks a copy of the child list, because AddDebris is handed the same object and could
        // change the list on the way. A hurdle gives one burst, a wall five. Destroy comes last,
        // since the positions are read from the children.
        for (const Object* piece : std::vector(Owner().Children())) {
            Art::PlayOnceAt(Art::AddDebris(Owner(), debris_, 0.5f), piece->Position() + kUp * 0.5f);
        }
        Owner().Destroy();
    }

private:
    Color debris_;
    AudioClip sound_;
};

Model Hurdle() {
    return Art::Hurdle(kLaneWidth - 0.3f);
}
Model Gate() {
    return Art::FinishGate(kTrackWidth, 5.2f).Add(Art::FinishLine(kTrackWidth));
}

/// White, to be tinted; the ribbon is merely lighter.
Model Present() {
    // The ribbon is 0.04 larger in height and depth, so it stands 0.02 proud of the box. Level
    // faces would flicker.
    return Model(Shapes::kLow)
        .Box({1.3f, 1, 1.1f}, kWhite.Darker(0.12f), {.at = kUp * 0.5f})
        .Box({0.26f, 1.04f, 1.14f}, kWhite, {.at = kUp * 0.5f, .round = 0})
        .Torus(0.17f, 0.06f, kWhite, {.at = {0.2f, 1.14f, 0}, .angles = {90, 0, 0}, .sides = 8, .mirror = true});
}

// The middle lane is at 0, so lanes 0 to 4 lie at -4, -2, 0, 2 and 4.
float LaneX(int lane) {
    return kLaneWidth * static_cast<float>(lane - kMiddleLane);
}

Object& AddObstacle(Object& parent, Vec3 at, float width, Color debris, const AudioClip& sound) {
    Object& obstacle = parent.AddChild("Obstacle", at);
    obstacle.tag = "Player";
    obstacle.Add<BoxCollider>(Vec3{width, 1.2f, 0.4f}, kUp * 0.6f).SetTrigger();
    obstacle.Add<Breakable>(debris, sound);
    return obstacle;
}

}  // namespace

Track ReadTrack(const Json& json) {
    Track track;
    for (const Json& item : json.Items()) {
        const std::string& row = track.rows.emplace_back(item.Text());
        // The length matters as much as the letters: AddTrack reads five characters of a row
        // without checking.
        const bool hurdles = Count(row) == kLanes && row.find_first_not_of("X.") == std::string::npos;
        if (!hurdles && row != Track::kStray) item.Reject("a row is \"?\" or five of \"X\" and \".\"");
    }
    return track;
}

float AddTrack(const Track& track, const Object& animalTemplate, int lineAtStart) {
    Object& course = Scene::Add("Track");
    // Strays choose a local x of 1, 3, 5, 7 or 9.
    Object& strays = course.AddChild("Strays", kLeft * (kTrackWidth / 2));
    for (int row = 0; row < Count(track.rows); ++row) {
        const float z = Track::RowZ(row);
        if (track.rows[row] == Track::kStray) {
            // Turned to face the oncoming line, 30 degrees to one side or the other: rows 0, 4, 8
            // and so on get 150, the rest 210.
            animalTemplate.SpawnAt(kForward * z, Euler(0, row % 4 == 0 ? 150 : 210, 0), strays);
            continue;
        }
        for (int lane = 0; lane < kLanes; ++lane) {
            if (track.rows[row][lane] != 'X') continue;
            // The trigger is 1.3 wide and the hurdle 1.7, so grazing its end does not count as a
            // hit.
            Art::Place(AddObstacle(course, {LaneX(lane), 0, z}, kLaneWidth - 0.7f, Art::kRed, Art::Sounds::Hit()),
                       MeshOf<Hurdle>());
        }
    }

    Art::Place(course, MeshOf<Gate>(), kForward * track.FinishZ());
    float z = track.FinishZ() + 5;
    // With one animal at the start and four strays there are five walls, and the last stands 5 + 5
    // * 3.2 = 21 past the finish.
    for (int wall = 0; wall < lineAtStart + strays.ChildCount(); ++wall) {
        z += kWallSpacing;
        const Color color = Art::kToyColors.at(wall % Art::kToyColors.size());
        // One trigger spans the track, so the five presents burst together whichever lane is hit.
        Object& obstacle = AddObstacle(course, kForward * z, kTrackWidth, color, Art::Sounds::Chime());
        for (int lane = 0; lane < kLanes; ++lane) {
            Art::Place(obstacle, MeshOf<Present>(), kRight * LaneX(lane), 0, 1,
                       {.color = color.Lighter(0.15f), .glow = 0.2f});
        }
    }
    return z;
}

}  // namespace AnimalsGame
