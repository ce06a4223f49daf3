/*
 * Tests the level as a world: its physics clock, what it reads from the map file, its assertions,
 * its objects and its camera. World tests start with play(kMeadow), and some then rewrite the map
 * and load it again within the same run. StepCounter and ProfiledChest are stand-alone objects
 * placed in the running level to observe it or to feed it unusual data. Camera launches a real
 * level once for each of three frame sizes.
 */
#include "LevelTest.h"

#include "levels/Chest.h"

namespace lolly {
namespace {

using namespace testing;

/// Counts the physics steps that it lives through.
struct StepCounter : Solid {
    std::string className() const override { return "Star"; }
    void update(float) override { ++steps; }
    int steps = 0;
};

class World : public LevelTest {
protected:
    // Puts a counter into the running level, lets it settle, and counts from zero while the
    // interval runs. The counter is read afterwards, so the interval must not load another level.
    int stepsDuring(const std::function<void()>& interval)
    {
        auto* counter = make<StepCounter>();
        level().addObject(counter, {}, true);
        wait(0.1);
        counter->steps = 0;
        interval();
        return counter->steps;
    }

    // Relies on the order of the level's children: the tile map is the last and the backdrop the
    // first. The cast throws if the last child is something else.
    static TileLayer& tiles() { return *dynamic_cast<TileMap&>(*level().children().back()).layers().at(0); }
    static Color backdropColor() { return level().children().front()->color(); }

    // Writes the meadow again so that changed mapProperties and layerProperties take effect, then
    // waits a second for the player to land. References to the old player or tiles must not be
    // used afterwards.
    void reload()
    {
        writeMap(kMeadow);
        Pilot::screen().loadLevel("");
        wait(1);
    }
};

TEST_F(World, CatchesUpAQuarterOfASecondAtMostAndNeverRunsBackward)
{
    play(kMeadow);
    const auto afterClockMoves = [&](double seconds, double thenWait) {
        return stepsDuring([&] {
            away(seconds);
            wait(thenWait);
        });
    };
    EXPECT_NEAR(afterClockMoves(0, 1), 60, 1);
    // A tenth of a second holds 6 steps at 60 a second, and the frame that follows adds about one
    // more.
    EXPECT_NEAR(afterClockMoves(0.1, kFrameSeconds), 7, 1);
    // An hour is cut to a quarter of a second, which is 15 steps at most.
    EXPECT_THAT(afterClockMoves(3600, kFrameSeconds), AnyOf(14, 15));
    // A clock that is set back adds no steps and takes none away; the second after it runs as
    // usual.
    EXPECT_NEAR(afterClockMoves(-3600, 1), 59, 1);
}

TEST_F(World, TimeInTheBackgroundCostsNeitherPhysicsNorCountdown)
{
    play(kMeadow);
    const int steps = stepsDuring([&] {
        enterBackground();
        wait(100);
        enterForeground();
        runFrame();
    });
    EXPECT_LE(steps, 1);
    EXPECT_TRUE(sees("01:00"));
}

TEST_F(World, ReadsItsColourAndSolidityFromTheMap)
{
    play(kMeadow);
    EXPECT_GT(tiles().zOrder(), 0);
    // A number above 255 wraps round, so 300 becomes 300 - 256 = 44; text that is no number counts
    // as 0, and a fourth part is ignored. The backdrop is the tint times 32 / 255, rounded down:
    // 44 gives 5. Black, or fewer than three numbers, leaves the tiles white on a black backdrop.
    const struct {
        const char* value;
        Color tint;
        Color backdrop;
    } colors[] = {{"255,128,0", {255, 128, 0}, {32, 16, 0}},
                  {"300,x,8,9", {44, 0, 8}, {5, 0, 1}},
                  {"0,0,0", kWhite, kBlack},
                  {"255,128,", kWhite, kBlack}};
    for (const auto& [value, tint, backdrop] : colors) {
        mapProperties = fmt::format(R"(<property name="color" value="{}"/>)", value);
        reload();
        EXPECT_EQ(tiles().color(), tint) << value;
        EXPECT_EQ(backdropColor(), backdrop) << value;
        EXPECT_TRUE(player().touchesBelow);
    }

    // Only the value 1 makes a layer solid, so with 2 the player drops below the last row of the
    // map.
    layerProperties = R"(<property name="solid" value="2"/><property name="z" value="-1"/>)";
    reload();
    EXPECT_EQ(tiles().zOrder(), -1);
    EXPECT_GT(Pilot::place().y, kMeadow.size()) << "It falls through";
}

TEST_F(World, AssertsWhatAMapAndTheNodeTreeMustProvide)
{
    play(kMeadow);
    EXPECT_THAT([] { make<Chest>()->getLevel(); },
                ThrowsMessage<AssertionFailure>(HasSubstr("getLevel() before")));
    // A map without a player. The level itself can be made; asking for its player is what fails.
    auto* empty = make<Level>(writeMap({"###"}));
    EXPECT_THAT([&] { empty->getPlayer(); }, ThrowsMessage<AssertionFailure>(StrEq("Player is null")));
    Node::create()->add(empty);
    EXPECT_THAT([&] { empty->getLevelLayer(); },
                ThrowsMessage<AssertionFailure>(StrEq("Failed to get LevelLayer")));
    takeErrors();
}

TEST_F(World, AnObjectMayOutliveItsLevel)
{
    play(kMeadow);
    // The reference keeps the player alive while its level is replaced. Without a world around it,
    // it must still answer: not solid, and at rest.
    const engine::Ref<Player> survivor = &player();
    reload();
    EXPECT_FALSE(survivor->isSolid());
    EXPECT_EQ(survivor->getVelocity(), Point{});
}

struct ProfiledChest : Chest {
    explicit ProfiledChest(std::string name) : name(std::move(name)) {}
    std::string profileName() const override { return name; }
    std::string name;
};

TEST_F(World, AnObjectWithAMissingOrThinProfileShowsWhatItHas)
{
    play(kMeadow);
    // No profile of this name exists. The chest is added all the same, with one error and a radius
    // of 16.
    auto* bare = make<ProfiledChest>("Nobody");
    level().addObject(bare, {}, true);
    EXPECT_THAT(takeErrors(), ElementsAre("Missing 'Chest profile.plist'"));

    // Scale 0.5 halves the radius from 16 to 8, and a frameCount of 1 means that chest_0.png is
    // the only picture.
    auto* thin = make<ProfiledChest>(writeProfile(R"(
        <key>attributes</key><dict><key>scale</key><real>0.5</real></dict>
        <key>spritesheets</key><array><string>Character/objects.plist</string></array>
        <key>animations</key><dict><key>animation</key><dict>
          <key>format</key><string>chest_%d.png</string><key>frameCount</key><integer>1</integer>
        </dict></dict>)"));
    level().addObject(thin, engine::Value::Dictionary{{"x", "1280"}, {"y", "320"}}, true);
    wait(0.1);
    EXPECT_EQ(thin->position(), (Point{640, 160}));
    EXPECT_EQ(bare->getRadius(), 16);
    EXPECT_EQ(thin->getRadius(), 8);
    EXPECT_TRUE(sees("chest_0.png") && !sees("chest_1.png") && !sees("chest_2.png"));
    // Unlocking a chest that has no pictures must simply do nothing harmful for the second that
    // follows.
    bare->chestUnlocked();
    wait(1);
}

class Camera : public LevelTest, public WithParamInterface<Size> {};

TEST_P(Camera, FollowsInsideTheMapWithTheBackgroundCoveringTheFrameAndTheHudInPlace)
{
    options.frameSize = GetParam();
    launchAt("LevelLayer", {}, 22);
    wait(0.1);
    const Rect frame{{}, GetParam()};
    const Point pauseButton = centerOf("pause_button.png");
    const Size window = director().windowSize();
    const Size map = level().getTotalSize() / director().contentScale();

    // Pairs a target with the camera position it must give. A target before the map's start is
    // held at 0, one far past its end at map minus window, and one in between is cut to whole
    // units and placed in the middle of the window.
    const std::pair<Point, Point> cases[] = {{{-50, -50}, {0, 0}},
                                             {{1000.7f, 500.2f}, Point{1000, 500} - window.center()},
                                             {map.at(2, 2), map.at(1, 1) - window.at(1, 1)}};
    for (const auto& [target, eye] : cases) {
        level().moveCamera(target);
        EXPECT_EQ(level().getCameraPosition(), eye);
        // The part of the background inside the frame is as large as the frame, so no edge shows
        // at any camera position.
        EXPECT_THAT(boxOf("background.png").intersection(frame).size.at(1, 1),
                    IsNear(frame.size.at(1, 1), 0.01f));
        EXPECT_THAT(centerOf("pause_button.png"), IsNear(pauseButton));
        EXPECT_THAT(centerOf("jump.png"), IsNear(Pilot::jumpButton()));
    }
    level().moveCamera({});
    EXPECT_GT(centerOf("background.png").x, frame.center().x) << "The background lags behind";
}

INSTANTIATE_TEST_SUITE_P(On, Camera, Values(kPhone, kTablet, Size{800, 480}), [](const auto& info) {
    // The casts drop the decimals, since a test name may not contain a point.
    return fmt::format("{}x{}", static_cast<int>(info.param.width), static_cast<int>(info.param.height));
});

} // namespace
} // namespace lolly
