/*
 * Plays the creature through small maps, some drawn as text in the test, and checks its motion,
 * poses, sounds and results. Each test calls play() first, because player(), level() and
 * Pilot::place() all read the running level. After that, steer() and holdJump() act as fingers on
 * the screen, or a Pilot walks to given columns and rows, while the wait calls let game time pass.
 * Places are in tiles with y growing downward, so the middle of column 7 in row 1 is (7.5, 1.5).
 */
#include "LevelTest.h"

namespace lolly {
namespace {

using namespace testing;

class Creature : public LevelTest {
protected:
    // Gives the name of the frame shown at this moment. It changes as the animation runs, so tests
    // compare only its beginning.
    static const std::string& pose() { return player().getSprite()->frame().name; }
};

TEST_F(Creature, WalksOnAlternateFeetFacesItsWayAndStandsStillAgain)
{
    play(kMeadow);
    EXPECT_EQ(recorded.music, "Sounds/bgm_level.wav");
    EXPECT_FALSE(recorded.isMusicLooping);
    // Drops what the start of the level recorded, so that the list of footsteps below can be
    // exact.
    recorded.clear();
    steer(-kShortDrag);
    wait(0.7);
    EXPECT_NEAR(player().getVelocity().x, -5.2, 0.5);
    EXPECT_TRUE(player().getSprite()->isMirrored());
    EXPECT_THAT(pose(), StartsWith("bite_walk"));
    EXPECT_THAT(recorded.sounds,
                ElementsAre("Sounds/foot_left.wav", "Sounds/foot_right.wav", "Sounds/foot_left.wav"));

    up();
    wait(0.5);
    EXPECT_THAT(pose(), StartsWith("bite_standing"));
}

TEST_F(Creature, JumpsThreeTilesAndMoreAndAgainOnLandingWhileTheButtonIsHeld)
{
    play(kMeadow);
    const float ground = Pilot::place().y;
    holdJump();
    ASSERT_TRUE(waitUntil([] { return player().getVelocity().y > 5; }, 0.2));
    // Velocity turns negative at the top of the jump, so the height is measured there. The wait
    // before it proves that the jump has begun.
    ASSERT_TRUE(waitUntil([] { return player().getVelocity().y < 0; }, 1));
    EXPECT_NEAR(ground - Pilot::place().y, 3.5, 0.15);
    EXPECT_THAT(pose(), StartsWith("bite_jump"));
    EXPECT_EQ(recorded.timesPlayed("Sounds/jump.wav"), 1);
    // Long enough to come down again. The button is still held, so landing sets off the second
    // jump.
    wait(0.7);
    EXPECT_EQ(recorded.timesPlayed("Sounds/jump.wav"), 2);
}

TEST_F(Creature, ALongDragLeapsTwiceAsFarAsAShortOne)
{
    play(kMeadow);
    for (const auto& [drag, tiles] : {std::pair{kShortDrag, 3.9}, {kLongDrag, 7.5}}) {
        steer(drag);
        wait(0.6);
        const float from = Pilot::place().x;
        holdJump();
        // Gives the creature time to leave the ground. Otherwise touchesBelow could still be true
        // from before the jump and end the wait below at once. Letting go early also keeps the
        // landing from starting another jump.
        wait(0.1);
        up(1);
        ASSERT_TRUE(waitUntil([] { return player().touchesBelow; }, 1));
        EXPECT_NEAR(Pilot::place().x - from, tiles, 0.8);
        up();
    }
}

TEST_F(Creature, TheChestOpensAtTheThirdKeyAndWinsOnlyThen)
{
    // The digits are keys. The way from P to column 12 collects keys 2 and 0 and passes the chest
    // in column 10, so it shows that two keys do not win. Key 1 waits in column 14, and the walk
    // back to column 10 then wins.
    play({"#                   #", //
          "# P 2  0      1     #", //
          "#   *     C         #", //
          "#####################"});
    const Mission& collected = watch(kEventCollectCoins);
    Pilot pilot(*this);
    ASSERT_TRUE(pilot.follow({walk(12, 2)}));
    EXPECT_FALSE(hasWon());
    EXPECT_TRUE(sees("green_stone.png") && sees("yellow_stone.png") && !sees("red_stone.png"));
    EXPECT_FALSE(sees("green_key_0.png") || sees("star.png"));
    EXPECT_TRUE(sees("x 1"));
    EXPECT_EQ(collected.current, 1);
    EXPECT_GT(boxOf("chest_0.png").size.width, 40);

    ASSERT_TRUE(pilot.follow({walk(14, 2)}));
    // Gives the doors time to shrink from more than 40 wide to almost nothing. The loop also
    // passes if they are no longer drawn at all.
    wait(0.6);
    for (const Drawn& door : seen("chest_0.png"))
        EXPECT_LT(door.box.size.width, 1);
    EXPECT_EQ(recorded.timesPlayed("Sounds/chest_open.wav"), 1);
    EXPECT_EQ(recorded.timesPlayed("Sounds/keys_collected.wav"), 1);

    ASSERT_TRUE(pilot.follow({walk(10, 2)}));
    EXPECT_TRUE(hasWon());
    player().die();
    EXPECT_FALSE(hasLost()) << "Only the first result counts";
    EXPECT_THAT(recorded.sounds,
                AllOf(Contains("Sounds/level_win.wav"), Not(Contains("Sounds/level_lose.wav"))));
}

TEST_F(Creature, LavaKillsFromAboveOnly)
{
    // The creature walks right along row 2 and meets the lava in column 5 from the side. The lava
    // in columns 9 and 10 lies in the floor, so it is stepped on from above. Dying beyond x = 9
    // proves that the first one did no harm.
    play({"#             #", //
          "# P           #", //
          "#    ~        #", //
          "#########~~####", //
          "###############"});
    steer(kShortDrag);
    ASSERT_TRUE(waitUntil([&] { return hasLost(); }, 3));
    EXPECT_GT(Pilot::place().x, 9);
    wait(1);
    EXPECT_EQ(player().getSprite()->rotation(), -90);
    EXPECT_EQ(recorded.timesPlayed("Sounds/die.wav"), 1);
    EXPECT_EQ(recorded.timesPlayed("Sounds/level_lose.wav"), 1);
}

TEST_F(Creature, APortalCarriesItToItsTwinWhileTheCameraGlidesAndItCanGoBack)
{
    play({"#                                                #", //
          "# P x  a  #                             b        #", //
          "#         #                                      #", //
          "##################################################"});
    const Mission& used = watch(kEventUsePortal);
    steer(kShortDrag);
    ASSERT_TRUE(waitUntil([] { return player().isTeleporting(); }, 2));
    wait(0.3);
    EXPECT_THAT(Pilot::place(), IsNear({7.5f, 1.5f}, 0.05f));
    EXPECT_THAT(particles(), ElementsAre("Character/particlePortalEnter.plist"));
    // Five paused seconds must not move the journey on. If they did, the creature would have
    // arrived long before the checks below, which count on from the moment play continues.
    pause();
    wait(5);
    press("continue_button");

    wait(0.7);
    EXPECT_THAT(Pilot::place(), IsNear({40.5f, 1.5f}, 0.05f));
    EXPECT_EQ(player().getSprite()->scale(), 0);
    const float halfWay = level().getCameraPosition().x;
    wait(1.15);
    // The camera starts at the map's left edge, where its x is 0, so this quotient is the share of
    // the glide that was done at the earlier moment: about half.
    EXPECT_NEAR(halfWay / level().getCameraPosition().x, 0.5, 0.1);
    EXPECT_TRUE(player().isTeleporting());
    wait(1);
    EXPECT_NEAR(Pilot::place().x, 40.5, 0.05) << "It is not sent straight back";
    EXPECT_EQ(player().getSprite()->scale(), 1);
    EXPECT_THAT(recorded.sounds, IsSupersetOf({"Sounds/Tele_in.wav", "Sounds/Tele_Out.wav"}));

    up();
    // Standing on the portal does not set it off again. The creature has to step away, here to
    // column 43, and come back to column 40.
    ASSERT_TRUE(Pilot(*this).follow({walk(43, 2), walk(40, 2)}));
    EXPECT_NEAR(Pilot::place().x, 7.5, 0.05);
    EXPECT_EQ(used.current, 2);
}

TEST_F(Creature, AKeyWithoutAnIdShowsNothingAndAnUnknownObjectIsSkipped)
{
    play({"# P K ?  #", //
          "#        #", //
          "##########"});
    // The player and the key make two; the unknown object in column 6 adds nothing. Walking over
    // the key leaves one, so even a key without a picture can be collected.
    ASSERT_THAT(level().objects(), SizeIs(2));
    EXPECT_EQ(level().objects()[1]->getSprite()->size(), Size{});
    ASSERT_TRUE(Pilot(*this).follow({walk(7, 1)}));
    EXPECT_THAT(level().objects(), SizeIs(1));
}

TEST_F(Creature, CanBeSteeredTowardAPointOfTheScreen)
{
    play(kMeadow);
    const Point onScreen = player().position() - level().getCameraPosition();
    const float height = player().getSprite()->height();
    // Each row pairs a touch, as a distance from the creature in creature heights, with the
    // velocity it gives. 0.4 to the side is too near to count, 1 gives 2, 1.5 gives 3, and 3 gives
    // no more than 4. Only the velocity is reset between rows, so their order matters: after the
    // jump in row five, one height to the side gives just 0.15.
    const std::pair<Point, Point> cases[] = {{{0.4f, 0}, {0, 0}},   {{1, 0}, {2, 0}},  {{1.5f, 0}, {3, 0}},
                                             {{-3, 0}, {-4, 0}},    {{0, 1}, {0, 13}}, {{-1, 0}, {-0.15f, 0}},
                                             {{-1, 1}, {-1.2f, 12}}};
    for (const auto& [heights, velocity] : cases) {
        player().setVelocity({});
        player().touch(0.01f, onScreen + heights * height);
        EXPECT_THAT(player().getVelocity(), IsNear(velocity, 0.001f)) << heights;
    }
}

} // namespace
} // namespace lolly
