/*
 * Bakes small SVG sheets into PNG files and checks the pixels, the packed frames and the reports.
 * The fixture writes sheets whose pictures are 4 by 4 pixels unless a test says otherwise, and Png
 * reads the results back. Several tests bake repeatedly into one package, where what a bake does
 * depends on what the earlier ones left there, so the order of their steps matters.
 */
#include "BakerFixture.h"

#include <cairo.h>
#include <fmt/format.h>

namespace lolly::baker {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Laid out as cairo keeps a 32-bit pixel: alpha in the top byte, then red, green and blue.
constexpr std::uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff;

class Png {
public:
    // Cairo reports a failed read through the surface's status and never returns null, so the
    // status has to be asked. The surface is already owned by then and is released even when this
    // throws.
    explicit Png(const fs::path& file)
        : surface(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy)
    {
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
            throw BakeError("cannot read " + file.string());
    }

    int width() const { return cairo_image_surface_get_width(surface.get()); }
    int height() const { return cairo_image_surface_get_height(surface.get()); }
    bool hasAlpha() const { return cairo_image_surface_get_format(surface.get()) == CAIRO_FORMAT_ARGB32; }
    // Cairo's 32-bit formats have rows of exactly four bytes a pixel, so the width serves as the
    // stride: at a width of 8, pixel (3, 3) is element 27.
    std::uint32_t at(int x, int y) const
    {
        return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()))[y * width() + x];
    }

private:
    std::shared_ptr<cairo_surface_t> surface;
};

class BakedPictures : public BakerFixture {
protected:
    void sheet(const std::string& name, const std::string& body) const
    {
        // The root tag adds no line break, so line numbers in the body are those of the file.
        write("art/" + name, R"(<svg xmlns="http://www.w3.org/2000/svg">)" + body + "</svg>");
    }

    /// A picture of 4 by 4 pixels.
    static std::string picture(const std::string& path, const std::string& body = square(""))
    {
        return fmt::format(R"(<svg data-export="{}" width="4" height="4">{}</svg>)", path, body);
    }

    static std::string square(const std::string& attributes)
    {
        return fmt::format(R"(<rect width="4" height="4" {}/>)", attributes);
    }
};

// The symbol is 2 by 1 units in a box of 8 by 4 pixels, a scale of 4, so its square covers x from
// 0 to 3 and leaves 4 onwards clear. The big rectangle behind it must not show through, the
// group's shift must not move it, and its blue comes from the group's color.
TEST_F(BakedPictures, AnElementIsCutOutAtItsOwnBoxWithThePaintItInherits)
{
    sheet("a.svg",
          R"-(<symbol id="half" viewBox="0 0 2 1"><rect width="1" height="1" fill="currentColor"/></symbol>
        <rect width="99" height="99"/>
        <g color="#00f" transform="translate(7 7)">
          <use data-export="Images/half.png" href="#half" x="30" y="20" width="8" height="4"/>
        </g>)-" +
              picture("full.png"));
    ASSERT_THAT(baked(), ElementsAre("Images/half.png", "full.png"));

    const Png half(package / "Images/half.png");
    ASSERT_EQ(std::pair(half.width(), half.height()), std::pair(8, 4));
    EXPECT_EQ(half.at(3, 3), kBlue);
    EXPECT_EQ(half.at(4, 0), 0u);
    EXPECT_FALSE(Png(package / "full.png").hasAlpha());
}

// Both sheets have a "paint", red in one and green in the other, so the color tells which was
// found. A bare id is looked up in the sheet that wrote it: the square borrowed from b.svg stays
// green inside a.svg. The imported style sheet and the borrowed element's class work across sheets
// in the same way.
TEST_F(BakedPictures, ReferencesCrossSheetsAndIdsStayLocal)
{
    write("art/pen.css", ".shared { fill: url(b.svg#paint) }");
    sheet("b.svg", R"(<style>.own { fill: #00f }</style>
        <linearGradient id="paint"><stop stop-color="#0f0"/></linearGradient>)" +
                       square(R"-(id="painted" fill="url(#paint)")-") +
                       square(R"(id="classed" class="own")"));
    const std::pair<std::string, std::uint32_t> cases[] = {
        {square(R"-(fill="url(#paint)")-"), kRed},
        {square(R"-(fill="url(#paint)")-") + R"(<use href="b.svg#painted"/>)", kGreen},
        {square(R"-(style="fill: url('b.svg#paint')")-"), kGreen},
        {square(R"(class="shared")"), kGreen},
        {R"(<use xmlns:xlink="http://www.w3.org/1999/xlink" xlink:href="b.svg#classed"/>)", kBlue},
    };
    for (const auto& [body, color] : cases) {
        sheet("a.svg", R"(<style>@import "pen.css";</style>
            <linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>)" +
                           picture("p.png", body));
        // Three cases in a row come out green, and each is still baked again because its source
        // changed.
        ASSERT_THAT(baked(), ElementsAre("p.png")) << body;
        EXPECT_EQ(Png(package / "p.png").at(1, 1), color) << body;
    }
}

TEST_F(BakedPictures, OnlyWhatChangedIsBakedAgain)
{
    const std::string user = picture("user.png", R"(<use href="b.svg#part"/>)");
    sheet("a.svg", user + picture("other.png"));
    sheet("b.svg", square(R"(id="part" fill="#f00")"));
    // The sheet names user.png first, so this also shows that the list comes back sorted.
    EXPECT_THAT(baked(), ElementsAre("other.png", "user.png"));
    EXPECT_THAT(baked(), IsEmpty());

    // What counts is the element that is used, not the file around it: an unrelated addition to
    // b.svg bakes nothing, while a new color for "part" bakes its user, though a.svg is untouched.
    sheet("b.svg", square(R"(id="part" fill="#f00")") + square(R"(id="unused")"));
    EXPECT_THAT(baked(), IsEmpty());
    sheet("b.svg", square(R"(id="part" fill="#00f")"));
    EXPECT_THAT(baked(), ElementsAre("user.png"));
    // A picture that has gone from the package is made again even though its source is the same.
    fs::remove(package / "other.png");
    EXPECT_THAT(baked(), ElementsAre("other.png"));

    // A sheet that can't be read doesn't tell which pictures it still wants, so none may be
    // removed. Otherwise a slip in typing would cost good output.
    write("art/a.svg", "<svg>");
    EXPECT_THAT(bakeAll().removed, IsEmpty());
    // Now the sheet is readable and no longer names other.png, so that goes. A file the bake
    // didn't make stays.
    sheet("a.svg", user);
    writeFile(package / "not ours.png", "");
    EXPECT_THAT(bakeAll().removed, ElementsAre("other.png"));
    EXPECT_FALSE(fs::exists(package / "other.png"));
    EXPECT_TRUE(fs::exists(package / "not ours.png"));
}

// Three frames of different heights share one texture, and the plist tells where each one lies.
TEST_F(BakedPictures, FramesArePackedApartWithTheirEdgesRepeated)
{
    const std::tuple<std::string, int, std::uint32_t> frames[] = {
        {"red", 6, kRed}, {"lime", 10, kGreen}, {"blue", 8, kBlue}};
    std::string body;
    for (const auto& [name, height, color] : frames)
        body += fmt::format(R"(<svg data-sheet="Hud/all.plist" data-frame="{0}" width="9" height="{1}">
            <rect width="9" height="{1}" fill="{0}"/></svg>)",
                            name, height);
    sheet("a.svg", body);
    ASSERT_THAT(baked(), ElementsAre("Hud/all.plist", "Hud/all.png"));

    const auto plist = parseXml(readFile(package / "Hud/all.plist"));
    EXPECT_STREQ(plist.select_node("/plist/dict/string").node().text().get(), "all.png");
    const Png texture(package / "Hud/all.png");
    for (const auto& [name, height, color] : frames) {
        // Plists pair a key with the element after it. The path goes from the frame's name to its
        // dictionary, then from the field's name to its value. A missing field reads as 0, which
        // the size check below catches.
        const auto field = [&, frame = name](const char* key) {
            const auto path = fmt::format("//key[.='{}']/{next}/key[.='{}']/{next}", frame, key,
                                          fmt::arg("next", "following-sibling::*[1]"));
            return plist.select_node(path.c_str()).node().text().as_int();
        };
        ASSERT_EQ(std::pair(field("width"), field("height")), std::pair(9, height));
        // The walk goes one pixel beyond the frame on every side. That border must repeat the
        // frame's color, so that smoothing at the edges never mixes in a neighbour.
        for (int y = -1; y <= height; ++y)
            for (int x = -1; x <= 9; ++x)
                ASSERT_EQ(texture.at(field("x") + x, field("y") + y), color) << name;
    }
}

TEST_F(BakedPictures, ABrokenSheetIsNamedWithItsReasonAndTheRestIsBaked)
{
    const std::string frame =
        R"(<svg data-sheet="s.plist" data-frame="f" width="4" height="4">)" + square("") + "</svg>";
    const std::pair<std::string, const char*> cases[] = {
        {"\n<g>", "bad XML on line 2"},
        {picture("p.png", R"(<use href="#nowhere"/>)"), "unknown reference \"#nowhere\""},
        {picture("p.png", square(R"-(fill="url(gone.svg#x)")-")), "unknown reference \"gone.svg#x\""},
        {picture("p.png", R"(<g id="a"><use href="#b"/></g><use id="b" href="#a"/>)"), "cycle"},
        {picture("good.png"), "already made by"},
        {frame + frame, "already has a frame"},
        {R"(<g id="x"/><g id="x"/>)", "used twice"},
        {R"(<svg data-export="p.png" width="4"/>)", "\"height\""},
        {R"(<svg data-export="p.png" width="4.5" height="4"/>)", "\"width\""},
        {R"(<filter><feDropShadow/></filter>)", "feDropShadow"},
        {picture("p.png", square(R"(x="4")")), "empty"},
        {picture("Images/../../p.png"), "inside the package"},
        {picture(folder.file("p.png")), "inside the package"},
        {R"(<style>@import "gone.css";</style>)", "gone.css"},
    };
    sheet("a.svg", picture("good.png"));
    for (const auto& [body, reason] : cases) {
        // Removing the good picture forces each round to make it again, which shows that the fault
        // next door didn't stop it.
        fs::remove(package / "good.png");
        sheet("broken.svg", body);
        const auto fault = ElementsAre(AllOf(HasSubstr("broken.svg"), HasSubstr(reason)));
        const Report report = bakeAll();
        EXPECT_THAT(report.errors, fault);
        EXPECT_THAT(report.baked, Contains("good.png")) << reason;
        EXPECT_THAT(bakeAll().errors, fault) << "a second bake must not forget the fault";
    }
    // Both paths that leave the package, the climbing one and the absolute one, lead to this file.
    EXPECT_FALSE(fs::exists(folder.file("p.png")));
}

} // namespace
} // namespace lolly::baker
