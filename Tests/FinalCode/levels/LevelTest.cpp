/*
 * Turns maps drawn as text into files the game can load, and starts and steers levels on them.
 * play() skips the tutorial, launches the level and, while it is being prepared, has writeMap()
 * write the file and points the first level at it. writeMap() keeps the ground as tiles and gets
 * the other things from objectElement(). Maps and profiles go into the test's temporary directory
 * under fixed names, so a later one replaces an earlier one.
 */
#include "LevelTest.h"

#include "core/MissionManager.h"
#include "core/MissionSimpleCounter.h"
#include "files/Files.h"

#include <fstream>

namespace lolly {
namespace {

std::string objectElement(char cell, std::size_t column, std::size_t row)
{
    static const std::map<char, std::string> types{
        {'P', "Player"}, {'C', "Chest"}, {'*', "Star"},   {'~', "Lava"},   {'0', "Key"},    {'1', "Key"},
        {'2', "Key"},    {'K', "Key"},   {'a', "Portal"}, {'b', "Portal"}, {'x', "Portal"}, {'?', "Dragon"}};
    // Ground and empty cells yield no object, so the caller can append the result for every cell.
    if (!types.contains(cell))
        return {};
    const auto property = [](const char* name, char value) {
        return fmt::format(R"(<property name="{}" value="{}"/>)", name, value);
    };
    // Only digits get an ID, which leaves K a key without one. Portals a and b name each other as
    // exit, while x gets no properties and so leads nowhere.
    std::string properties = std::isdigit(cell) ? property("ID", cell) : "";
    if (cell == 'a' || cell == 'b')
        properties = property("SelfID", cell) + property("ExitID", cell == 'a' ? 'b' : 'a');
    // Objects sit in the middle of their cell: column 2 gives an x of 2 * 64 + 32 = 160.
    return fmt::format(R"(<object type="{}" x="{}" y="{}"><properties>{}</properties></object>)",
                       types.at(cell), column * 64 + 32, row * 64 + 32, properties);
}

} // namespace

const LevelTest::Rows LevelTest::kMeadow{
    "#                                                          #",
    "#                   P                                      #",
    "#                                                          #",
    "############################################################",
};

std::string LevelTest::writeMap(const Rows& rows) const
{
    std::string cells;
    std::string objects;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            cells += rows[row][column] == '#' ? "1," : "0,";
            objects += objectElement(rows[row][column], column, row);
        }
    }
    // Drops the comma after the last cell. This needs at least one cell, and since the width comes
    // from the first row, the rows must be equally long.
    cells.pop_back();
    std::string path = temporary.path() + "/map.tmx";
    // The unnamed stream closes at the end of the statement, so the file is complete before its
    // path is returned.
    std::ofstream(path) << fmt::format(
        R"(<map orientation="orthogonal" width="{0}" height="{1}" tilewidth="64" tileheight="64">
             <properties>{2}</properties><tileset firstgid="1" source="{3}"/>
             <layer width="{0}" height="{1}"><properties>{4}</properties><data encoding="csv">{5}</data></layer>
             <objectgroup>{6}</objectgroup>
           </map>)",
        rows[0].size(), rows.size(), mapProperties, files().find("Levels/tiles.tsx").value(), layerProperties,
        cells, objects);
    return path;
}

std::string LevelTest::writeProfile(const std::string& body) const
{
    // The returned name lacks the ending " profile.plist", which belongs to the file alone.
    std::string name = temporary.path() + "/Test";
    std::ofstream(name + " profile.plist") << "<plist><dict>" << body << "</dict></plist>";
    return name;
}

void LevelTest::play(const Rows& rows, const std::function<void()>& prepare)
{
    skipTutorial();
    launchAt("LevelLayer", [&] {
        gameManager().isTitleShown = true;
        // Written before `prepare` runs, so a test can still change the level's data there.
        gameManager().levelsInfo[0].mapFile = writeMap(rows);
        if (prepare)
            prepare();
    });
    // The controls are deaf for the first second, and touches made before this wait is over would
    // be lost.
    wait(1.1);
}

const Mission& LevelTest::watch(const std::string& eventName)
{
    // The goal of 1000 is far above what the tests count, so the mission stays unfinished. The
    // list of active missions shares ownership, which keeps the returned reference valid while the
    // mission is in it.
    const auto mission = std::make_shared<MissionSimpleCounter>(1000, eventName, "");
    mission->reward.candy = &gameManager().candies.front();
    missionManager().getCurrentActiveMissions().front().catagory->activeMissions.push_back(mission);
    return *mission;
}

void LevelTest::steer(float share)
{
    // The finger stays down, so the player keeps running until the test lifts it.
    down(Pilot::dragStart());
    move(Pilot::dragStart() + options.frameSize.at(share, 0));
}

bool LevelTest::hasLost() const
{
    return std::ranges::count(drawn(), "Layers/LevelEnd/level_failed.png", &Drawn::picture) > 0;
}

} // namespace lolly
