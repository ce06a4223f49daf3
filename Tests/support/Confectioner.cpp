/*
 * Plays the candy-making screens by touch on behalf of a test. From the flavor choice on, it asks
 * for the current screen, makes the gesture that screen needs, waits for the next button and
 * leaves by it, until the topping screen is reached. That button is the sign that a step is
 * complete, both for ending a rub and for moving on.
 */
#include "support/Confectioner.h"

#include "Engine.h"

namespace lolly {
namespace {

constexpr double kEntranceSeconds = 1.6;
constexpr char kBowl[] = "4_IngredientScene/bowl.png";

} // namespace

void Confectioner::makeUpToDecoration(int flavor)
{
    test.waitForScreen("FlavorSelection");
    test.wait(kEntranceSeconds);
    leaveBy(fmt::format("3_FlavorSelection/flavor_{}.png", flavor));
    while (!Driver::screen().ends_with("ToppingScene")) {
        finishStep();
        leaveBy(kNextButton);
    }
}

void Confectioner::collect()
{
    test.tapOn("Common/collect_candy.png");
    test.wait(kEntranceSeconds);
}

void Confectioner::openLuckyBox()
{
    test.tapOn("RestaurantScene/Popup/Success/Reward_2/box.png");
    test.waitForScreen("MainMenuScene");
}

// A screen without a branch gets no gesture and is just waited out. In the partial names, a
// leading slash ties the match to the start of a file name.
void Confectioner::finishStep()
{
    const std::string step = Driver::screen();
    if (step == "IngredientScene")
        pourIngredients();
    else if (step == "BeatingScene")
        rubUntilDone("beater.png", kBowl);
    else if (step == "FreezingScene" || step == "BakingScene")
        test.tapOn("8_BakingScene/button_off.png");
    else if (step == "BallMakingScene")
        rubUntilDone("/spray_", "6_BallMakingScene/base.png");
    else if (step == "SugarScene")
        test.tapOn("12_SugarScene/sugar/sugar_4.png");
    else if (step == "RotateScene")
        rubUntilDone("rotate_handle.png", "13_RotateScene/machine.png");
    else if (step == "RollingScene")
        rubUntilDone("roller.png", "6_RollingScene/belt.png");
    else if (step == "CuttingScene")
        cutCircles();
    else if (step == "PolishScene")
        rubUntilDone("/spray.png", pictureWith("/candy.png"));
    test.waitFor(kNextButton);
}

void Confectioner::leaveBy(const std::string& button)
{
    test.tapOn(button);
    // The loop in makeUpToDecoration asks for the screen right after this, and must not do so in
    // the middle of a change.
    test.waitUntil([] { return !director().isChangingScene(); });
}

// Waits for the entrance to finish before measuring where the picture is. The finger stays down,
// so the caller has to lift it.
void Confectioner::take(const std::string& picture)
{
    test.wait(kEntranceSeconds);
    test.down(test.centerOf(pictureWith(picture)));
}

void Confectioner::rub(Point pixel, int moves)
{
    // Alternates between 4 left and 4 right of the point, so every move after the first covers 8.
    for (int move = 0; move < moves; ++move)
        test.move(pixel + Point{move % 2 ? 4.0f : -4.0f, 0});
}

// The first match that is also in sight wins. No match gives an empty string, which
// pourIngredients takes to mean that the ingredient is gone.
std::string Confectioner::pictureWith(const std::string& part) const
{
    for (const Drawn& each : test.drawn())
        if (each.picture.find(part) != std::string::npos && test.sees(each.picture))
            return each.picture;
    return {};
}

void Confectioner::rubUntilDone(const std::string& tool, const std::string& work)
{
    take(tool);
    // At most 50 rounds of 20 moves. The work's center is measured anew each round in case it has
    // shifted. If the button never shows, the wait in finishStep is left to deal with it.
    for (int round = 0; round < 50 && !test.sees(kNextButton); ++round)
        rub(test.centerOf(work), 20);
    test.up();
}

void Confectioner::pourIngredients()
{
    for (const char* ingredient : {"ingredient_1.png", "ingredient_2.png", "ingredient_3.png"}) {
        take(ingredient);
        test.move(test.centerOf(kBowl));
        test.up();
        // The next ingredient is only taken once this one has left the screen.
        test.waitUntil([&] { return pictureWith(ingredient).empty(); });
    }
}

void Confectioner::cutCircles()
{
    constexpr char kCircle[] = "7_CuttingScene/circle.png";
    for (int cut = 0; cut < 4; ++cut) {
        take("cutter.png");
        test.move(test.centerOf(kCircle));
        test.up();
        // Lets one cut play out before the cutter is taken again for the next.
        test.wait(3.6);
    }
}

} // namespace lolly
