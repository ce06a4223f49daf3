/*
 * Checks that the message and the pause layer report their end exactly once, after their closing
 * animation, and leave nothing behind on the layer below.
 */
#include "screens/MessageLayer.h"
#include "screens/PauseLayer.h"
#include "support/GameTest.h"

namespace lolly {
namespace {

using namespace testing;

using Overlays = GameTest;

constexpr char kOk[] = "Dailog/button_ok.png";

TEST_F(Overlays, AMessageShrinksAwayAndThenReportsOnce)
{
    Layer& below = launchPlain();
    int reports = 0;
    MessageLayer::create("Hello", [&] { ++reports; })->showOn(&below, 1);
    EXPECT_THAT(texts(), ElementsAre("Hello"));

    tapOn(kOk);
    // The second tap meets a message that is already shrinking and must add neither click nor
    // report.
    tapOn(kOk);
    EXPECT_EQ(reports, 0);
    wait(0.3);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(recorded.timesPlayed("Sounds/click.wav"), 1);
    EXPECT_THAT(below.children(), IsEmpty());
}

TEST_F(Overlays, ThePauseLayerCarriesItsButtonsInAndTakesNoTapsOnItsWayOut)
{
    Layer& below = launchPlain();
    int reports = 0;
    int taps = 0;
    PauseLayer* pause = below.add(PauseLayer::create([&] { ++reports; }));
    pause->add(Menu::create({makeButton(kOk, pause->center(), [&] {
        // Counts the taps that get through: the first starts the way out, the second must not
        // arrive. The report comes between 0.9 s and 1.1 s later.
        ++taps;
        pause->onCrossButtonClicked();
    })}));
    EXPECT_FALSE(sees(kOk));
    wait(2.1);
    EXPECT_THAT(centerOf(kOk), IsNear({640, 360}));

    tapOn(kOk);
    tapOn(kOk);
    wait(0.9);
    EXPECT_EQ(reports, 0);
    wait(0.2);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(below.children(), IsEmpty());
}

} // namespace

} // namespace lolly
