/*
 * Swipes across a fruit at two speeds and checks that just the fast one cuts it. Both swipes cover
 * the same path, so speed is the only difference.
 */
#include "engine/render/Camera.h"
#include "samples/fruit-blade/Fruit.h"
#include "support/Playtest.h"

namespace FruitBladeSample {

using namespace Playtest;

TEST(FruitBlade, OnlyAFastSwipeHalvesAFruit) {
    for (const auto& [pixelsPerFrame, cuts] : {std::pair(3.0f, false), std::pair(40.0f, true)}) {
        Session game("fruit-blade");
        game.RunFor(0.7f);
        const Ref<Object> fruit = Scene::Find("Fruit");
        // Held in place, since the slow swipe takes 134 frames and a falling fruit would have left
        // the path by then.
        fruit->Get<Body>()->SetKinematic();
        const Vec2 middle(Camera::Main().WorldToScreen(fruit->Position()));

        InputFeed::Down(middle - Vec2(200, 0));
        // At 40 pixels a frame this makes 10 moves, from 200 left of the fruit to 160 right of it.
        for (int frame = 0; static_cast<float>(frame) * pixelsPerFrame < 400; ++frame) {
            InputFeed::Move(middle + Vec2(static_cast<float>(frame) * pixelsPerFrame - 200, 0));
            game.Step();
        }
        EXPECT_EQ(!fruit, cuts);
        EXPECT_EQ(Scene::FindAll([](const Object& object) { return object.name == "Half"; }).size(), cuts ? 2U : 0U);
    }
}

}  // namespace FruitBladeSample
