/*
 * Runs the same three checks on each game in the catalogue, so a new entry is covered as soon as
 * it is listed. Each check plays the game in a Session of its own: one looks at a drawn frame, one
 * at reloading, one at odd stored levels.
 */
#include "app/Catalog.h"

#include <set>

#include "engine/platform/Photographer.h"
#include "engine/render/BuildDrawList.h"
#include "support/Playtest.h"

namespace Tarvo::Playtest {
namespace {

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const CatalogEntry& entry : Catalog()) names.push_back(entry.name);
    return names;
}

class EveryEntry : public testing::TestWithParam<std::string> {};

TEST_P(EveryEntry, DrawsAWorldWithinTheBudgetAndSaysSomething) {
    Session game(GetParam());
    game.RunFor(0.5f);
    DrawList list;
    BuildDrawList(list);
    EXPECT_GT(list.Stats().triangles, 0);
    EXPECT_LE(list.Stats().triangles, 150'000);
    EXPECT_LE(list.Stats().drawCalls, 150);
    EXPECT_FALSE(Ui::VisibleTexts().empty());

    // Coarse colours, so that a dithered sky alone does not count as a picture.
    std::set<int> colors;
    for (const Color8 pixel : Photographer().Take(list).pixels)
        colors.insert(pixel.r / 32 * 64 + pixel.g / 32 * 8 + pixel.b / 32);
    EXPECT_GT(colors.size(), 30U);
}

TEST_P(EveryEntry, ComesBackTheSameSizeFromEveryReload) {
    Session game(GetParam());
    game.Step(2);
    const int objects = Scene::ObjectCount();
    for (int i = 0; i < 3; ++i) {
        Scene::Reload();
        // The same seed before each rebuild keeps chance out of the comparison.
        SeedRandom(1);
        game.Step(3);
    }
    // Allows a tenth more, rounded down, so 45 objects may become 49. Something left behind by
    // each reload would add up over the three rounds.
    EXPECT_LE(Scene::ObjectCount(), objects + objects / 10);
}

TEST_P(EveryEntry, StartsFromAnyStoredLevel) {
    // Zero, a negative number and both ends of the range, where adding to or negating a level
    // would overflow.
    for (const int level : {0, -7, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_THAT(Session(GetParam(), {.level = level}).Play(Intent::Random, 4.0f), EndedAsMeant());
    }
}

INSTANTIATE_TEST_SUITE_P(Catalog, EveryEntry, testing::ValuesIn(Names()), [](const auto& entry) {
    std::string name = entry.param;
    // GoogleTest accepts only letters, digits and underscores in these names.
    std::ranges::replace(name, '-', '_');
    return name;
});

}  // namespace
}  // namespace Tarvo::Playtest
