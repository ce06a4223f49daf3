/*
 * Checks how assets are found and how property lists are read. The tests write small files into
 * the package, load them through the engine's usual calls and compare the values or the reports
 * that come back.
 */
#include "Engine/EngineTest.h"

#include "audio/Audio.h"
#include "files/PropertyList.h"

namespace engine {
namespace {

using namespace testing;
using FilesTest = EngineTest;

TEST_F(FilesTest, TheResourceDirectoryComesBeforeTheRootAndAMissingAssetIsReportedOnce)
{
    writePicture("Images/both.png", 2, 2);
    writePicture("both.png", 4, 4);
    writePicture("root.png", 6, 6);
    files().setResourceDirectory("Images");
    // The width tells which file was taken: both.png is 2 wide in Images and 4 in the root.
    EXPECT_EQ(Sprite::create("both.png")->width(), 2);
    EXPECT_EQ(Sprite::create("root.png")->width(), 6);

    // The second round asks for the same four files again and must add nothing to the report.
    for (int attempt = 0; attempt < 2; ++attempt) {
        stage->place("gone.png", kCenter);
        stage->add(Label::create("text", "gone.ttf", 10));
        stage->add(ParticleSystem::create("gone.plist"));
        audio().playEffect("gone.wav");
    }
    wait(0.1);
    EXPECT_THAT(drawn(), IsEmpty());
    EXPECT_THAT(takeMissingAssets(), ElementsAre("gone.png", "gone.ttf", "gone.plist", "gone.wav"));
}

TEST_F(FilesTest, APropertyListKeepsFileOrderAndGivesEveryScalarAsText)
{
    // The keys are out of alphabetical order on purpose, so a reader that sorted them would fail.
    writeList("a.plist", "<key>z</key><integer>12</integer><key>m</key><array><real>0.5</real><true/></array>"
                         "<key>a</key><string>x &amp; y</string>");
    const Value list = loadPropertyList("a.plist");
    EXPECT_THAT(list.dictionary(), ElementsAre(testing::Key("z"), testing::Key("m"), testing::Key("a")));
    EXPECT_EQ(list["z"].text(), "12");
    EXPECT_EQ(list["m"].array().at(0).toFloat(), 0.5);
    EXPECT_EQ(list["m"].array().at(1).text(), "true");
    EXPECT_EQ(list["a"].text(), "x & y");
    // Looking inside a missing value gives the null value again, so a chain of keys needs no
    // checks on the way.
    EXPECT_TRUE(list["none"]["deeper"].isNull());
}

TEST_F(FilesTest, AMalformedPropertyListIsNamedInAnError)
{
    // The tags match, but 100,000 levels of nesting must end in an error and not exhaust the
    // stack.
    std::string deep = "<plist>";
    for (const char* tag : {"<array>", "</array>"})
        for (int level = 0; level < 100'000; ++level)
            deep += tag;
    for (const std::string& content : std::vector<std::string>{
             "", "<plist><dict><key>a</key><stri", "<plist><dict><key>a</key></dict></plist>",
             "<plist><dict><string>a</string></dict></plist>", "<svg/>", deep + "</plist>"}) {
        package.write("bad.plist", content);
        EXPECT_TRUE(loadPropertyList("bad.plist").isNull());
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("bad.plist"))) << content.substr(0, 50);
    }
}

} // namespace
} // namespace engine
