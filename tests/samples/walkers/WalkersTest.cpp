/*
 * Holds keys for a second, then the pointer, and compares how far each of the three figures has
 * come along z.
 */
#include "support/Playtest.h"

namespace Tarvo::Playtest {

TEST(WalkersSample, TheKeysDriveTwoAndThePointerTheThird) {
    Session game("walkers");
    game.RunFor(0.5f);
    const Ref<Object> drone = Scene::Find("Drone"), walker = Scene::Find("Walker"), dasher = Scene::Find("Dasher");
    // Taken from the walker but used for the others too, so the three must begin at the same z.
    const float start = walker->Position().z;

    InputFeed::KeyDown(Key::W);
    InputFeed::KeyDown(Key::Space);
    PressKey(game, Key::Z);
    game.RunFor(1);
    InputFeed::ReleaseAll();
    EXPECT_NEAR(walker->Position().z - start, 3, 0.3f);
    EXPECT_NEAR(drone->Position().z - start, 3, 0.3f);
    EXPECT_GT(drone->Position().y, 1);
    EXPECT_NEAR(dasher->Position().z, start, 0.01f);
    EXPECT_TRUE(Scene::Find("Sphere"));

    InputFeed::Down(Screen::Center());
    game.RunFor(1);
    EXPECT_GT(dasher->Position().z - start, 3);
}

}  // namespace Tarvo::Playtest
