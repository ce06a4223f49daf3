/*
 * Bakes one folder of files that are copied, not drawn, among them a torn plist and a font that
 * isn't there, and checks that the good ones arrive while each bad one is reported.
 */
#include "BakerFixture.h"

namespace lolly::baker {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using BakedCopies = BakerFixture;

TEST_F(BakedCopies, ReachTheirFoldersUnlessBroken)
{
    write("profiles/Key profile.plist", "<plist/>");
    write("particles/Character/glow.plist", "<plist/>");
    write("particles/torn.plist", "<plist>");
    // The image path leads out of the sources to the built texture, and must come out relative to
    // the packaged file beside it.
    write("levels/tiles.tsx", R"(<tileset><image source="../../build/assets/Levels/tiles.png"/></tileset>)");
    write("Face.ttf", "glyphs");
    write("fonts/files.txt", "# A remark\n" + (sources / "Face.ttf").string() + "\n/nowhere/Gone.ttf\n");

    const Report report = bakeAll();
    EXPECT_THAT(report.baked, ElementsAre("Character/glow.plist", "Fonts/Face.ttf", "Key profile.plist",
                                          "Levels/tiles.tsx"));
    EXPECT_THAT(report.errors, ElementsAre(HasSubstr("Gone.ttf"), HasSubstr("torn.plist: bad XML")));
    EXPECT_THAT(readFile(package / "Levels/tiles.tsx"), HasSubstr(R"(source="tiles.png")"));
    // Unchanged copies are not made again, even after a bake that had errors.
    EXPECT_THAT(bakeAll().baked, testing::IsEmpty());
}

} // namespace
} // namespace lolly::baker
