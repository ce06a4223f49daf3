// What all the steps have in common.
#include "FinalCode/factory/StepTest.h"
#include "replay/Screens.h"

namespace lolly {
namespace {

using namespace testing;

// Names each case after its screen. GoogleTest needs unique names, so a screen may stand only once
// in each table.
const auto kByScreen = [](const auto& info) { return std::string(info.param.screen); };

struct Route {
    const char* screen;
    /// Each is empty where the step has none.
    std::string reportedAs;
    std::string voiceOver;
    std::string back;
    std::string next;
};

class EveryStep : public StepTest, public WithParamInterface<Route> {};

TEST_P(EveryStep, IntroducesItselfAndLeadsBackAtOnceAndOnWhenDone)
{
    const Route& route = GetParam();
    options.frameSize = kTablet;
    open(route.screen, 3);
    wait(1.1);
    // Calling back() on an empty list is undefined, hence the checks; an empty string then stands
    // for a step that reports or says nothing.
    EXPECT_EQ(reportedScreens().empty() ? "" : reportedScreens().back(), route.reportedAs);
    EXPECT_EQ(recorded.sounds.empty() ? "" : recorded.sounds.back(), route.voiceOver);
    EXPECT_FALSE(sees(kNextButton));

    cook.finishStep();
    EXPECT_THAT(recorded.loops(), IsEmpty());
    cook.leaveBy(kNextButton);
    EXPECT_EQ(screen(), route.next);

    // The screen is opened afresh, so the way back is tried on a step that has not been done.
    openScreen(route.screen);
    wait(1);
    // This holds in both directions: a step without a way back must not show the button either.
    ASSERT_EQ(sees(kBackButton), !route.back.empty());
    if (!route.back.empty()) {
        cook.leaveBy(kBackButton);
        EXPECT_EQ(screen(), route.back);
    }
}

// The way back need not mirror the way forward: BakingScene leads on to FreezingScene, which leads
// back to BeatingScene.
const Route kRoutes[]{
    {"IngredientScene", "Factory_Ingredient Screen", "Sounds/vo_add_sugar.wav", "", "BeatingScene"},
    {"BeatingScene", "Factory_Mixer Screen", "Sounds/vo_peter.wav", "IngredientScene", "FreezingScene"},
    {"FreezingScene", "Factory_Cooling Screen", "Sounds/vo_fridge.wav", "BeatingScene", "BallMakingScene"},
    {"BallMakingScene", "Factory_Spray Screen", "Sounds/vo_spray.wav", "FreezingScene", "ToppingScene"},
    {"SugarScene", "Cotton_Sugar Selection", "Sounds/vo_select_sugar.wav", "", "RotateScene"},
    {"RotateScene", "Cotton_Making Screen", "", "SugarScene", "CottonToppingScene"},
    {"RollingScene", "", "Sounds/vo_roller.wav", "BeatingScene", "CuttingScene"},
    {"CuttingScene", "", "Sounds/vo_cutter.wav", "RollingScene", "BakingScene"},
    {"BakingScene", "", "Sounds/vo_oven.wav", "CuttingScene", "FreezingScene"},
    {"PolishScene", "", "Sounds/vo_spray.wav", "BakingScene", "ToppingScene"},
};
INSTANTIATE_TEST_SUITE_P(, EveryStep, ValuesIn(kRoutes), kByScreen);

// One tool on one screen. `picture` is a part of the file name, which pictureWith() completes.
// `loop` is read by NoisyStep alone, so the other tables leave it null.
struct Tool {
    const char* screen;
    const char* picture;
    /// The sound that loops while it works.
    const char* loop = nullptr;
};

class NoisyStep : public StepTest, public WithParamInterface<Tool> {};

TEST_P(NoisyStep, FallsSilentWhenItIsLeftAtWork)
{
    open(GetParam().screen);
    cook.take(GetParam().picture);
    move(pixelAt(0.4, 0.5));
    wait(1);
    // The loop has to be running at this point, or the silence checked after leaving would prove
    // nothing.
    ASSERT_THAT(recorded.loops(), ElementsAre(GetParam().loop));

    cook.leaveBy(kBackButton);
    EXPECT_THAT(recorded.loops(), IsEmpty());
}

const Tool kNoisyTools[]{
    {"BeatingScene", "beater.png", "Sounds/beater.wav"},
    {"FreezingScene", "button_off.png", "Sounds/fridge_loop.wav"},
    {"BallMakingScene", "spray_chocolate.png", "Sounds/spray.wav"},
    {"BakingScene", "button_off.png", "Sounds/oven_loop.wav"},
    {"CuttingScene", "cutter.png", "Sounds/cutter_loop.wav"},
    {"PolishScene", "spray.png", "Sounds/spray.wav"},
};
INSTANTIATE_TEST_SUITE_P(, NoisyStep, ValuesIn(kNoisyTools), kByScreen);

class HeldTool : public StepTest, public WithParamInterface<Tool> {};

TEST_P(HeldTool, IsLetGoWhenTheTouchIsCancelled)
{
    open(GetParam().screen);
    cook.take(GetParam().picture);
    // Completes the fragment to the full name while the tool is on screen; "/spray_" thus finds
    // the spray of whichever flavor is open.
    const std::string tool = cook.pictureWith(GetParam().picture);
    move(pixelAt(0.8, 0.4));
    cancel();
    wait(0.6);
    EXPECT_THAT(recorded.loops(), IsEmpty());
    EXPECT_THAT(particles(), IsEmpty());

    // The place is read after the cancelled tool has had time to settle. A drag that starts
    // elsewhere must leave it there, and a touch on the tool itself must move it again.
    const Point rest = nodeOf(tool).position();
    drag(pixelAt(0.05, 0.5), pixelAt(0.7, 0.45));
    EXPECT_EQ(nodeOf(tool).position(), rest) << "It follows a finger that never touched it";

    down(centerOf(tool));
    move(pixelAt(0.72, 0.45));
    EXPECT_NE(nodeOf(tool).position(), rest) << "It cannot be taken again";
}

const Tool kDraggedTools[]{
    {"IngredientScene", "ingredient_1.png"}, {"BeatingScene", "beater.png"}, {"BallMakingScene", "/spray_"},
    {"RollingScene", "roller.png"},          {"CuttingScene", "cutter.png"}, {"PolishScene", "spray.png"},
};
INSTANTIATE_TEST_SUITE_P(, HeldTool, ValuesIn(kDraggedTools), kByScreen);

class IdleTool : public StepTest, public WithParamInterface<Tool> {};

TEST_P(IdleTool, KeepsOnePulseHoweverOftenTheScreenIsTouched)
{
    open(GetParam().screen);
    cook.take(GetParam().picture);
    up();
    wait(1);
    const std::string tool = cook.pictureWith(GetParam().picture);
    // Samples the scale over 48 frames, one full pulse, so that a second run starts at the same
    // phase as the first. On frames 0, 7 and so on up to 42 a tap takes the place of runFrame(),
    // and it has to last one frame as well for the samples to line up.
    const auto scalesOfOnePulse = [&](bool isTapping) {
        std::vector<float> scales;
        for (int frame = 0; frame < 48; ++frame) {
            isTapping&& frame % 7 == 0 ? tap(pixelAt(0.05, 0.5)) : runFrame();
            scales.push_back(nodeOf(tool).scale());
        }
        return scales;
    };

    const std::vector<float> undisturbed = scalesOfOnePulse(false);
    // Makes sure that there is a pulse at all, since a tool that stands still would pass the
    // comparison below.
    EXPECT_THAT(undisturbed, AllOf(Contains(Lt(1.01)), Contains(Gt(1.09))));
    // A touch that started another pulse or restarted the running one would show here as a
    // difference in scale.
    EXPECT_THAT(scalesOfOnePulse(true), Pointwise(FloatNear(0.002), undisturbed));
}

const Tool kPulsingTools[]{
    {"BeatingScene", "beater.png"}, {"RollingScene", "roller.png"}, {"CuttingScene", "cutter.png"}};
INSTANTIATE_TEST_SUITE_P(, IdleTool, ValuesIn(kPulsingTools), kByScreen);

} // namespace
} // namespace lolly
