/*
 * Keeps the animals in order and moves the followers behind the leader. The leader runs by its
 * body's velocity; late in the frame the others are set one gap apart, easing sideways toward the
 * one in front. A crash passes the lead on, or ends the game once the line is empty.
 */
#include "games/animals/Animals.h"

#include "engine/core/Log.h"
#include "engine/feedback/Haptics.h"
#include "engine/input/Input.h"
#include "engine/tweens/Tween.h"
#include "framework/GameManager.h"

namespace Tarvo {

void Animals::OnStart() {
    // At least one animal is needed, as the first is made leader without a check.
    for (int i = 0; i < count; ++i) {
        Object& object = animalPrefab->Spawn(Owner()).SetLocalPosition({0, 0, initZ - gap * static_cast<float>(i)});
        animals.emplace_back(object.Get<Animal>())->IsWild = false;
    }
    Head()->SetHead();
}

void Animals::GameBegin() const {
    for (const Ref<Animal>& animal : animals) animal->Run();
}

void Animals::OnFrame() {
    if (Keys::Pressed(Key::W) && Head()) Head()->Run();
}

// The leader moves in physics steps. Following where it is drawn, not where it is, keeps the line from juddering.
void Animals::OnLateFrame() {
    if (IsWin || !Head()) return;
    Vec3 ahead = Head()->Owner().DrawPosition();
    for (int i = 1; i < Count(animals); ++i) {
        Object& follower = animals[i]->Owner();
        const Vec3 position = follower.Position();
        // Each follower aims at the place just given to the one before it, so a swerve travels
        // down the line with a delay, while z is exact: a leader at 20 with a gap of 1.9 puts them
        // at 18.1 and 16.2.
        ahead = {Animal::EaseToward(position.x, ahead.x, followSpeed, minDist), position.y, ahead.z - gap};
        follower.SetPosition(ahead);
    }
}

// The place is measured from the last animal before the newcomer joins the list. The line must not
// be empty.
void Animals::AddAnimal(Animal& animal) {
    animal.IsWild = false;
    animal.Owner()
        .SetLocalRotation(kNoRotation)
        .SetPosition(animals.back()->Owner().Position() + kBack * gap)
        .SkipSmoothing();
    animals.emplace_back(animal);
}

void Animals::RemoveAnimal() {
    Animal& leader = *Head();
    // Removed before OnDead, so that Head() is already the successor below. The reference stays
    // good because OnDead destroys the object with a delay.
    animals.erase(animals.begin());
    leader.OnDead();

    if (animals.empty()) {
        Haptics::Pulse(IsWin ? Haptic::Success : Haptic::Failure);
        GameManager::ChangePhase(IsWin ? GamePhase::COMPLETE : GamePhase::FAILURE);
        return;
    }
    const Vec3 place = leader.Owner().Position();
    // SetHead comes before Run, which gives a velocity to the head alone.
    Head()->SetHead();
    Head()->Run();
    // The time a runner needs for one gap: 1.9 / 6.5 is about 0.29.
    Tween::MoveBody(Head()->Owner(), place, gap / walkSpeed);
    Log::Debug("({}, {}, {})", place.x, place.y, place.z);
}

}  // namespace Tarvo
