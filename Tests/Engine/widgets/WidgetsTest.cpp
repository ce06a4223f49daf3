/*
 * Checks text layout and particle systems by their measured boxes, counts and lifetimes. Sizes are
 * compared with a line measured at run time rather than with fixed numbers, so the font's exact
 * metrics do not matter.
 */
#include "Engine/EngineTest.h"

namespace engine {
namespace {

using namespace testing;
using WidgetsTest = EngineTest;

TEST_F(WidgetsTest, ALabelIsRasterisedAtTheContentScaleAndWrapsInItsBox)
{
    const Size line = Label::create("candy", "Arial", 20)->size();
    director().setContentScale(2);
    // Drawn at twice the resolution, the text must still measure the same in points, give or take
    // rounding.
    EXPECT_NEAR(Label::create("candy", "Arial", 20)->width(), line.width, 2);
    EXPECT_NEAR(Label::create("candy\ncandy", "Arial", 20)->height(), 2 * line.height, 2);

    // A line of 2.5 words holds two, so five words wrap into three lines.
    const TextBox box{{line.width * 2.5f, 150}, Align::Left, VerticalAlign::Top};
    Label* label = stage->place(Label::create("", "Arial", 20, kWhite, box), kCenter);
    label->setText("candy candy candy candy candy");
    const Rect text = boxOf(label->text());
    EXPECT_EQ(label->size(), box.size);
    EXPECT_NEAR(text.size.height, 3 * line.height, 3);
    // The box is 150 high and centred at 100, so its top edge is 25 from the top of the window,
    // and top-aligned text starts there.
    EXPECT_THAT(text.origin, IsNear({200 - box.size.width / 2, 25}));
}

TEST_F(WidgetsTest, ParticlesFlyAsTheirListSaysAndABurstClearsItselfAway)
{
    writePicture("spark.png", 8, 8);
    writeList("jet.plist", "<key>texture</key><string>spark.png</string><key>duration</key><real>-1</real>"
                           "<key>rate</key><real>30</real><key>life</key><real>1</real>"
                           "<key>angle</key><real>90</real><key>speed</key><real>100</real>"
                           "<key>startSize</key><real>4</real>");
    ParticleSystem* jet = stage->add(ParticleSystem::create("jet.plist"), {50, 0});
    jet->setParticleColor({1, 2, 3});
    stage->add(ParticleSystem::createBurst("jet.plist", 0.5), {300, 0});
    // The burst emits for half a second and its last particle lives one more, so it is still there
    // at 1.2 and gone by 2.
    wait(1.2);
    EXPECT_EQ(stage->children().size(), 2u);
    wait(0.8);
    EXPECT_EQ(stage->children().size(), 1u);
    // 30 particles a second, each living one second, level off at 30.
    EXPECT_NEAR(jet->particleCount(), 30, 1);
    // The oldest particle is drawn first. Near the end of its life it has climbed about 100 points
    // at speed 100.
    const Quad oldest = runtime().compose().front();
    EXPECT_THAT(Rect::around(oldest.corners).center(), IsNear(pixelAt(50, 100), 4));
    EXPECT_EQ(oldest.color, (Color{1, 2, 3}));

    jet->stopEmitting();
    // Just over one lifetime, so the particles already in flight have died as well.
    wait(1.1);
    EXPECT_THAT(particles(), IsEmpty());
}

} // namespace
} // namespace engine
