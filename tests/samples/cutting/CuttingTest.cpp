/*
 * Chops twice at the same spot and follows the pieces. Both halves keep the name Fruit, so
 * counting objects of that name tells how often it was cut.
 */
#include "samples/cutting/CuttableObject.h"
#include "support/Playtest.h"

namespace CuttingSample {

using namespace Playtest;

TEST(CuttingSample, AChopCutsOnceWhereItFallsAndTheHalvesPart) {
    Session game("cutting");
    const auto fruit = [] { return Scene::FindAll([](const Object& object) { return object.name == "Fruit"; }); };
    game.RunFor(0.5f);
    for (int chop = 0; chop < 2; ++chop) {
        Tap(game, {640, 900});
        game.RunFor(1);
    }
    const std::vector<Ref<Object>> halves = fruit();
    ASSERT_EQ(halves.size(), 2U);
    // Measured in each mesh's own space, so the cut shows at the same x, about 0.22, on both
    // halves however far they have moved apart.
    const auto bounds = [&](int half) { return halves[half]->Get<MeshView>()->mesh->LocalBounds(); };
    EXPECT_NEAR(bounds(0).max.x, 0.22f, 0.04f);
    EXPECT_NEAR(bounds(1).min.x, 0.22f, 0.04f);
    EXPECT_GT(halves[1]->Position().x - halves[0]->Position().x, 0.3f);

    game.RunFor(2);
    EXPECT_EQ(fruit().size(), 1U);
}

}  // namespace CuttingSample
