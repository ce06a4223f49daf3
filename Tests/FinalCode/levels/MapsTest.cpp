/*
 * Proves every numbered level sound in two ways. MapPlay launches a level, lets the Pilot win it
 * and then reads the clock, the recorded sounds and the stars. MapFile plays nothing: it loads the
 * same level's map file, checks its walls and objects, and has an outside program draw it. Both
 * suites take their level numbers from kLevelCount, so a new level is covered once that number
 * grows.
 */
#include "core/GameManager.h"
#include "files/Files.h"
#include "files/TmxFile.h"
#include "support/GameTest.h"
#include "support/Pilot.h"

#include <fmt/core.h>

#include <cstdlib>

namespace lolly {
namespace {

using namespace testing;

constexpr int kLevelCount = 22;

class MapPlay : public GameTest, public WithParamInterface<std::tuple<int, Size>> {};

TEST_P(MapPlay, IsWonByTouchWithAQuarterOfTheTimeToSpare)
{
    const auto [level, frame] = GetParam();
    options.frameSize = frame;
    launchAt("LevelLayer", {}, level);
    const double start = clock.steadySeconds();

    ASSERT_TRUE(Pilot(*this).win());

    const double seconds = clock.steadySeconds() - start;
    // The countdown begins at one minute, so 45 seconds leave the quarter to spare. Level 1 has to
    // be won in 15.
    EXPECT_LT(seconds, level == 1 ? 15 : 45);
    EXPECT_EQ(recorded.timesPlayed("Sounds/Key_Collect.wav"), 3);
    EXPECT_GE(gameManager().selectedLevel->starsCount, 3) << "Stars lead the way";
}

// Range leaves out its end, hence the + 1. With two frame sizes this makes 22 * 2 = 44 cases.
INSTANTIATE_TEST_SUITE_P(Every, MapPlay, Combine(Range(1, kLevelCount + 1), Values(kPhone, kTablet)),
                         [](const auto& info) {
                             return fmt::format("Level{}{}", std::get<0>(info.param),
                                                std::get<1>(info.param) == kPhone ? "Phone" : "Tablet");
                         });

class MapFile : public DrivenTest, public WithParamInterface<int> {
protected:
    void SetUp() override { start(); }
    const std::string path = fmt::format("Levels/Level_{}.tmx", GetParam());
};

TEST_P(MapFile, IsWalledInAndHoldsWhatALevelNeeds)
{
    const TmxFile map = TmxFile::load(path).value();
    // The first layer whose "solid" property is 1 counts as the ground. The assertion after it has
    // to stop the test when there is none, because the loop dereferences the iterator.
    const auto ground = std::ranges::find_if(
        map.layers, [](const TmxLayer& layer) { return layer.properties["solid"].toInt() == 1; });
    ASSERT_NE(ground, map.layers.end());
    for (int cell = 0; cell < map.columns * map.rows; ++cell) {
        // Cells are stored row by row: with 20 columns, cell 43 is column 3 of row 2.
        const int column = cell % map.columns;
        const int row = cell / map.columns;
        const bool isRim = column == 0 || row == 0 || column == map.columns - 1 || row == map.rows - 1;
        EXPECT_TRUE(!isRim || ground->cells[cell]) << "A hole at " << column << ", " << row;
    }
    EXPECT_GE(map.columns, 18) << "It must fill a phone's width";
    EXPECT_GE(map.rows, 12) << "It must fill a tablet's height";

    std::map<std::string, std::vector<std::string>> ids;
    std::vector<std::string> exits;
    for (const auto& object : map.objectGroups.at(0).objects) {
        // Keys are checked by ID and portals by SelfID, so the two are joined and one table serves
        // both.
        ids[object["type"].text()].push_back(object["ID"].text() + object["SelfID"].text());
        if (object["type"].text() == "Portal")
            exits.push_back(object["ExitID"].text());
    }
    EXPECT_THAT(ids["Player"], SizeIs(1));
    EXPECT_THAT(ids["Chest"], SizeIs(1));
    EXPECT_THAT(ids["Key"], UnorderedElementsAre("0", "1", "2"));
    // Holds for a map without portals too, since Each accepts an empty list.
    EXPECT_THAT(exits, Each(AnyOfArray(ids["Portal"])));
}

TEST_P(MapFile, IsRenderedByTiled)
{
    const std::string picture = temporary.path() + "/map.png";
    // The offscreen platform lets the Qt program run without a display, and the quotes keep paths
    // with spaces whole.
    const std::string command = fmt::format("QT_QPA_PLATFORM=offscreen tmxrasterizer --tilesize 16 '{}' '{}'",
                                            files().find(path).value(), picture);
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Where Tiled cannot find a tile's picture it draws a red cross on dark grey.
    const Bitmap rendered = Bitmap::load(picture);
    // With 16-pixel tiles, x = 8 and 4 pixels from the end fall inside a corner tile of the rim,
    // which has to be filled.
    const Color ground = rendered.colorAt(8, rendered.height - 4);
    EXPECT_TRUE(ground.r > 150 && ground.g > 100) << ground;
}

INSTANTIATE_TEST_SUITE_P(Every, MapFile, Range(1, kLevelCount + 1), PrintToStringParamName());

} // namespace
} // namespace lolly
