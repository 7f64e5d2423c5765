/*
 * Turns one JSON entry into a checked course, then lays that course out as objects in the scene.
 * ReadCourse rejects bad values where they stand in the JSON, so LayCourse indexes lanes and
 * formation slots without checking again. Rows run away from the start along z, the two finishes
 * follow them, and the weeds wait in the arena behind.
 */
#include "games/plant/scene/Course.h"

#include "engine/physics/Physics.h"
#include "games/plant/scene/Cast.h"
#include "games/plant/scene/Fixtures.h"

namespace PlantGame {
namespace {

constexpr int kMostRows = 12;
constexpr float kFirstRowZ = 8, kRowSpacing = 5.4f;
constexpr int kFollowersFinishLayer = 9;

Object& AddFinish(Object& layout, float fromZ, float toZ) {
    Object& finish = layout.AddChild("Finish", kForward * ((fromZ + toZ) / 2));
    finish.tag = "Finish";
    finish.Add<BoxCollider>(Vec3{10, 4, toZ - fromZ}).SetTrigger();
    return finish;
}

/// The battle begins when the player finishes, so its followers get an earlier finish that only they can touch. That
/// one is deep, because each arrival makes the rest of the line jump up behind the player.
void AddFinishes(Object& layout) {
    // The followers' finish is 3.5 deep and ends at kFinishZ. The player's own begins 0.4 further
    // on.
    AddFinish(layout, kFinishZ - 3.5f, kFinishZ).SetLayer(kFollowersFinishLayer);
    Physics::SetLayersCollide(kPlayerLayer, kFollowersFinishLayer, false);
    AddFinish(layout, kFinishZ + 0.4f, kFinishZ + 8);
}

}  // namespace

Course ReadCourse(const Json& json) {
    Course course{.rows = {}, .weeds = json["weeds"].Int(), .weedHitPoints = json["weedHitPoints"].Int()};
    // Each weed takes a slot of kFormation, so a higher count would run past the array in
    // LayCourse.
    if (course.weeds < 1 || course.weeds > Count(kFormation)) json["weeds"].Reject("the arena holds 1 to 7 weeds");
    if (course.weedHitPoints < 1) json["weedHitPoints"].Reject("a weed needs at least one");
    for (const Json& item : json["rows"].Items()) {
        const std::string& row = course.rows.emplace_back(item.Text());
        if (Count(row) != kLanes || row.find_first_not_of("o~X.") != std::string::npos) {
            item.Reject("a row is three of \"o\", \"~\", \"X\" and \".\"");
        }
        if (Count(course.rows) > kMostRows) item.Reject("this row would lie beyond the finish");
    }
    return course;
}

std::vector<Ref<PlantEnemy>> LayCourse(Object& layout, const Course& course, Object& bullet) {
    for (int row = 0; row < Count(course.rows); ++row) {
        for (int lane = 0; lane < kLanes; ++lane) {
            // Lanes 0, 1 and 2 lie at x = -2, 0 and 2. Row 2 lies at z = 8 + 2 * 5.4 = 18.8.
            const Vec3 at{kLaneWidth * static_cast<float>(lane - 1), 0,
                          kFirstRowZ + kRowSpacing * static_cast<float>(row)};
            switch (course.rows[row][lane]) {
                case Course::kPlant: AddLoosePlant(layout, at, bullet); break;
                case Course::kWater: AddWater(layout, at); break;
                case Course::kTrap: AddTrap(layout, at); break;
                default: break;
            }
        }
    }
    AddFinishes(layout);

    std::vector<Ref<PlantEnemy>> weeds;
    weeds.reserve(course.weeds);
    for (int i = 0; i < course.weeds; ++i) {
        // Flipping z mirrors the slot across the arena's centre: slot 0 at z = -3.8 puts its weed
        // at +3.8, facing the fighter with the same index.
        weeds.emplace_back(AddWeed(layout, kArenaCenter + kFormation.at(i) * Vec3(1, 1, -1), course.weedHitPoints));
    }
    return weeds;
}

}  // namespace PlantGame
