/*
 * Checks the saved player record and the data that the turning sample is built from. The record
 * tests write text into a temporary data folder, load it through the level manager and compare the
 * values, the files left behind and the number of log lines. The other tests compute points and
 * meshes that can be worked out by hand.
 */
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "samples/turning/LevelManager.h"
#include "samples/turning/Path.h"
#include "samples/turning/PatternShape.h"
#include "samples/turning/Tables.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace TurningSample {
namespace {

constexpr std::string_view kFile = "player_data.txt";

class TurningRecordTest : public EngineTest {
protected:
    TurningRecordTest() {
        DataFolder::Use(folder.Path());
        // Counts lines of any level, so a count of 0 means that nothing at all was logged.
        Log::SetSink([this](Log::Level, std::string_view) { ++warnings; });
    }

    // Returns the manager's own record, not a copy, so assigning to it changes what the manager
    // holds.
    static PlayerData& Load() {
        LevelManager::Instance().Load(true);
        return LevelManager::Instance().playerData;
    }

    TempFolder folder;
    int warnings = 0;
};

TEST_F(TurningRecordTest, IsCompactJsonThatReplacesTheWholeFile) {
    PlayerData& record = Load();
    // Loading without a file creates an empty one; file_size would throw if there were none.
    EXPECT_EQ(std::filesystem::file_size(folder / kFile), 0U);
    record = {10, 123456};
    record.Save();
    EXPECT_EQ(folder.Read(kFile), R"({"levelIndex":10,"moneyScore":123456})");
    // This text is six characters shorter than the last, so a save that didn't replace the whole
    // file would leave a tail behind.
    PlayerData().Save();
    EXPECT_EQ(folder.Read(kFile), R"({"levelIndex":1,"moneyScore":0})");
    EXPECT_EQ(warnings, 0);
}

TEST_F(TurningRecordTest, ASaveThatFailsLeavesTheOldRecord) {
    folder.Write(kFile, R"({"levelIndex":4,"moneyScore":9})");
    // A directory with the name of the temporary file keeps the save from writing it, so the old
    // record is never replaced.
    std::filesystem::create_directory(folder / "player_data.txt.new");
    Load();
    PlayerData().Save();
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(Load().levelIndex, 4);
}

TEST_F(TurningRecordTest, LevelsOutOfRangeReadAsOneAndEachHasItsPattern) {
    for (int stored = -1; stored <= 11; ++stored) {
        folder.Write(kFile, fmt::format(R"({{"levelIndex":{},"moneyScore":7}})", stored));
        // Of the 13 values, -1, 0 and 11 are out of range and read as 1. The money beside them is
        // kept.
        const int level = stored >= 1 && stored <= 10 ? stored : 1;
        EXPECT_EQ(Load().levelIndex, level);
        EXPECT_EQ(Load().moneyScore, 7);
        const PatternShape expected = PatternShape::Load(fmt::format("Patterns/{}", level)).value_or(PatternShape{});
        // Two missing patterns would compare equal as empty ones, so this has to be checked first.
        EXPECT_FALSE(expected.points.empty());
        EXPECT_EQ(PatternShape::Current().value_or(PatternShape{}).points, expected.points);
    }
    folder.Write(kFile, R"({"levelIndex":5})");
    // Without reading the file, the level stays 1 although 5 is stored.
    LevelManager::Instance().Load(false);
    EXPECT_EQ(LevelManager::Instance().playerData.levelIndex, 1);
}

TEST_F(TurningRecordTest, ADamagedOneIsSetAside) {
    // Cut off in the middle, an array instead of an object, and a value of the wrong type. Each is
    // kept word for word under another name and logs one line.
    for (const char* text : {R"({"levelIndex":3,"mon)", "[3]", R"({"levelIndex":3,"moneyScore":"x"})"}) {
        folder.Write(kFile, text);
        EXPECT_EQ(Load().levelIndex, 1);
        EXPECT_EQ(folder.Read("player_data.txt.damaged"), text);
    }
    EXPECT_EQ(warnings, 3);
}

using TurningDataTest = EngineTest;

TEST_F(TurningDataTest, APathIsSampledOpenOrClosed) {
    Woodturning::Path path(4);
    path.SetClosed(true);
    const std::vector<Vec3> points = path.GetPoints(10);
    // Two points don't make a closed path: ten steps along their single segment give 11 points,
    // with the end included.
    ASSERT_EQ(points.size(), 11U);
    // At t = 0.2, x is -2 + 4 * (3 * 0.04 - 2 * 0.008) = -1.584. The controls, 1 above the start
    // and 1 below the end, give y = 0.384 - 0.096 = 0.288.
    EXPECT_THAT(points[2], IsAt({-1.584f, 0.288f, 0}));
    EXPECT_THAT(points.back(), IsAt({2, 0, 0}));
    path[0].fixedControlA = true;
    // Halfway, both controls weigh 0.375. Fixing the first takes away its share, which leaves
    // -0.375 from the second.
    EXPECT_THAT(path.GetPoints(2)[1], IsAt({0, -0.375f, 0}));

    path.Insert({kUp, 1, 1, 0}, 0);
    path.SetClosed(true);
    // Three points do close: three segments of ten steps, without repeating the start. Zero steps
    // give just the points themselves.
    EXPECT_EQ(path.GetPoints(10).size(), 30U);
    EXPECT_THAT(path.GetPoints(0), testing::ElementsAre(IsAt({-2, 0, 0}), IsAt(kUp), IsAt({2, 0, 0})));
    // Back to two points, the path has to open by itself.
    path.Remove(1);
    EXPECT_FALSE(path.Closed());
}

TEST_F(TurningDataTest, APatternsMeshIsItsMirroredProfile) {
    const MeshPtr mesh =
        PatternShape::BuildMeshFromShape({.offset = {1, 1}, .scale = {2, 3}, .points = {{0, 1}, {1, 2}}});
    // Each point yields a vertex and its mirror image, so vertex 3 mirrors the second point: x = 1
    // + 1 * 2 = 3 and y = -(1 + 2 * 3) = -7. The indices join the two pairs into two triangles.
    EXPECT_THAT(mesh->Data().vertices[3].position, IsAt({3, -7, 0}));
    EXPECT_THAT(mesh->Data().indices, testing::ElementsAre(0, 2, 1, 1, 2, 3));
}

TEST_F(TurningDataTest, TablesAreSearchedByExactName) {
    const ColorTable colors = ColorTable::Load();
    // Compares addresses: the search must return the table's own entry, not an equal copy.
    EXPECT_EQ(colors.FindColorWithName("Orange"), &colors.GetColorInfo(1));
    EXPECT_EQ(colors.FindColorWithName("orange"), nullptr);
    EXPECT_THROW(colors.GetColorInfo(colors.Count()), Error);
}

}  // namespace
}  // namespace TurningSample
