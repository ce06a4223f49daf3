/*
 * Loads small tile maps written on the spot and checks the quads, objects and errors they produce.
 * load() wraps the given layer data in a fixed map and tileset, so a test varies only the
 * encoding, the objects or the damage.
 */
#include "widgets/TileMap.h"

#include "Engine/EngineTest.h"

namespace engine {
namespace {

using namespace testing;

class TileMapTest : public EngineTest {
protected:
    /// A map of three tiles by two, of 16 pixels.
    TileMap* load(const std::string& data, const std::string& more = "")
    {
        writePicture("maps/tiles.png", 32, 16);
        package.write("maps/set.tsx",
                      R"(<tileset tilewidth="16" tileheight="16"><image source="tiles.png"/></tileset>)");
        package.write("maps/a.tmx", R"(<map width="3" height="2" tilewidth="16" tileheight="16">
            <tileset firstgid="1" source="set.tsx"/><layer name="ground">)" +
                                        data + "</layer>" + more + "</map>");
        return TileMap::create("maps/a.tmx");
    }
};

// 0 is an empty cell, 1 the left tile and 2 the right one. 2147483650 is 2 with the top bit set,
// which in this format means flipped across.
constexpr auto kCsv = R"(<data encoding="csv">1,0,0,
0,2147483650,2</data>)";

TEST_F(TileMapTest, EveryEncodingGivesTheSameTiles)
{
    for (const char* data :
         {kCsv, R"(<data encoding="base64">AQAAAAAAAAAAAAAAAAAAAAIAAIACAAAA</data>)",
          R"(<data encoding="base64" compression="zlib">eJxjZEAFTAwMDUDMAAACyACG</data>)",
          R"(<data encoding="base64" compression="gzip">H4sIAAAAAAACA2NkQAVMDAwNQMwAAGPQLnsYAAAA</data>)"}) {
        SCOPED_TRACE(data);
        // Clears the map of the previous round, whose quads would be counted too.
        stage->removeAllChildren();
        TileMap* map = load(data);
        ASSERT_TRUE(map);
        stage->add(map);
        const DrawList quads = runtime().compose();
        // Three of the six cells hold a tile. An assertion, because the lines below index the
        // list.
        ASSERT_EQ(quads.size(), 3u);
        // The map is 32 high and its first row is the top one, so that row's tiles start at y 16.
        EXPECT_THAT(quads[0].corners[0], IsNear(pixelAt(0, 16)));
        EXPECT_THAT(quads[2].corners[0], IsNear(pixelAt(32, 0)));
        // The second tile starts halfway across the picture; flipped, the same corner takes the
        // right edge. The margin has room for an inset of half a texel, 0.5 / 16 = 0.031.
        EXPECT_THAT(quads[2].texturePoints[0], IsNear({0.5, 1}, 0.04f));
        EXPECT_THAT(quads[1].texturePoints[0], IsNear({1, 1}, 0.04f)) << "flipped across";
    }
    stage->setCamera({200, 0});
    // The map is 48 wide, so the camera leaves all of it behind. The check demands only that at
    // least one tile is dropped.
    EXPECT_THAT(runtime().compose(), SizeIs(Le(2))) << "tiles far out of view are skipped";
}

TEST_F(TileMapTest, ObjectsCountTheirYFromTheBottomAndKeepTheirProperties)
{
    const TileMap* map = load(kCsv, R"(<objectgroup><object class="Key" x="8" y="8">
        <properties><property name="ID" value="2"/></properties></object>
        <object x="0" y="4" width="5" height="10"/></objectgroup>)");
    const std::vector<Value>& objects = map->objectGroups().at(0).objects;
    EXPECT_EQ(objects.at(0)["type"].text(), "Key");
    EXPECT_EQ(objects.at(0)["ID"].text(), "2");
    // The file measures y down from the top, the engine up from the bottom: 32 - 8 = 24. With a
    // height the lower edge counts: 32 - 4 - 10 = 18.
    EXPECT_EQ(objects.at(0)["y"].toFloat(), 24);
    EXPECT_EQ(objects.at(1)["y"].toFloat(), 18);
    EXPECT_TRUE(objects.at(1)["type"].isNull());
}

TEST_F(TileMapTest, AMalformedMapIsNamedInAnError)
{
    // Among these are too few cells, a cell that is no number, a compression that is not
    // supported, a broken tag and a layer without data.
    for (const char* data :
         {R"(<data encoding="csv">1,0,0</data>)", R"(<data encoding="csv">1,0,0,0,x,0</data>)",
          R"(<data encoding="base64" compression="zlib">eJxjZGBg</data>)",
          R"(<data encoding="base64" compression="zstd">AAAA</data>)", "<data", ""}) {
        EXPECT_FALSE(load(data)) << data;
        // Taking the errors empties the list, so each round sees just its own.
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("maps/a.tmx"))) << data;
    }
}

} // namespace
} // namespace engine
