/*
 * Plays the five mission rows: a category deals a mission, events count towards its objective, an
 * achieved one is claimed for its reward, and the category deals the next. The tests check the
 * order and growth of what is dealt, which events count, and how progress survives a relaunch or a
 * damaged save. Candies are drawn at random, so a test that names a drawn one dictates the numbers
 * before the launch or deal that uses them.
 */
#include "core/GameManager.h"
#include "core/MissionManager.h"
#include "files/UserDefaults.h"
#include "support/GameTest.h"

namespace lolly {
namespace {

using namespace testing;

class Missions : public GameTest {
protected:
    static UITO row(int index) { return missionManager().getCurrentActiveMissions().at(index); }
    static Mission& mission(int index) { return *row(index).mission; }

    /// Claims the row's mission as if it had been achieved, and deals the next.
    static void moveOn(int index)
    {
        // claimMission refuses a mission that is not achieved, so the flag comes first. The row is
        // kept because its category is still needed for the deal after the claim.
        const UITO claimed = row(index);
        claimed.mission->isAchieved = true;
        missionManager().claimMission(claimed);
        missionManager().assignNewMission(*claimed.catagory);
    }

    /// The first category has dealt its fourth mission, and 12 of its 30 Brownies are made.
    void storeAMission()
    {
        // Candy 3 is the Brownies to be made and candy 2 the reward. With 12 of 30 made 18 are
        // left, and the next deal is the fifth mission.
        options.store = {{"isNewUser", "false"}, {"Cat1MsnIndex", "4"},
                         {"Cat1ActveMsns", "1"}, {"C1M0Obj", "30"},
                         {"C1M0Ind", "3"},       {"C1M0Cur", "12"},
                         {"C1M0Typ", "Make"},    {"C1M0UIStr", "Make %d %s."},
                         {"C1M0Ach", "false"},   {"C1M0Coins", "150"},
                         {"C1M0XP", "40"},       {"C1M0RCC", "1"},
                         {"C1M0RCI", "2"}};
    }
};

TEST_F(Missions, EachCategoryDealsItsKindsInTurnAndHarderEachRound)
{
    // Each pattern ends in coins, XP and the number of reward candies. A full turn through a
    // category's kinds adds 50 coins, 5 XP and one candy. The first category has three kinds, so
    // its fourth mission opens the second round at 150/40/1. Candy names are left open because
    // they are drawn.
    const std::vector<std::vector<std::string>> sequences = {
        {"Make 10 .*\\. 100/35/0", "Teleport 5 .* from Candy Portal\\. 100/35/0",
         "Feed 10 .* to the correct kid\\. 100/35/0", "Make 30 .* 150/40/1", "Teleport 8 .* 150/40/1",
         "Feed 15 .* 150/40/1"},
        {"Spend 300 Coins to Purchase Decorations\\. 100/35/0", "Spend 600 .* 150/40/1",
         "Spend 900 .* 200/45/2"},
        {"Spend 300 Coins To purchase from Store\\. 100/35/0", "Spend 600 .* 150/40/1",
         "Spend 900 .* 200/45/2"},
        {"Collect 5 coins while teleporting candies\\. 100/35/0",
         "Use Portal while teleporting Candies 10 times\\. 100/35/0", "Collect 10 .* 150/40/1",
         "Use Portal .* 20 .* 150/40/1"},
        {"Feed 1 .* to wrong Kid\\. 100/35/0", "Waste 1 .*\\. 100/35/0", "Feed 4 .* 150/40/1",
         "Waste 4 .* 150/40/1"}};
    launchPlain();
    for (int index = 0; index < std::ssize(sequences); ++index)
        for (const std::string& expected : sequences[index]) {
            const Reward reward = mission(index).reward;
            EXPECT_THAT(fmt::format("{} {}/{}/{}", mission(index).getUIString(), reward.coins, reward.xp,
                                    reward.candyCount),
                        MatchesRegex(expected));
            moveOn(index);
        }
}

TEST_F(Missions, OnlyFactoryCandiesAreToBeMadeAndHalfOfAllRewardsAreTheFirstCandy)
{
    // Target and reward for "Make", among four candies.
    random.dictate({5, 11});
    launchPlain();
    EXPECT_EQ(mission(0).getUIString(), "Make 10 Chocolate Chips.");
    EXPECT_EQ(mission(0).reward.candy->name, "Brownies");

    // The same two numbers now meet six candies. 5 is the last of them, where among four it was 5
    // % 4 = 1. 11 lies in the upper half of twice six and gives the first candy, where 11 % 8 = 3
    // gave the Brownies.
    random.dictate({5, 11});
    moveOn(0);
    EXPECT_EQ(mission(0).getUIString(), "Teleport 5 Sqwigglies from Candy Portal.");
    EXPECT_EQ(mission(0).reward.candy->name, "Cookies & Cream");
}

TEST_F(Missions, OnlyTheRightEventCountsAndTheRewardIsClaimedOnce)
{
    storeAMission();
    launchPlain();
    MissionManager& missions = missionManager();
    const Candy* brownies = &gameManager().candies[3];

    // None of these may count: a wrong candy, no candy, a kind in the wrong case and another kind.
    // The right event sent to the second category must not reach this mission either.
    for (const MTO& other : {MTO{&gameManager().candies.front(), 10, kEventMake},
                             {nullptr, 10, kEventMake},
                             {brownies, 10, "make"},
                             {brownies, 10, kEventFeed}})
        missions.missionListener(other);
    missions.missionListener({brownies, 10, kEventMake}, "Catagory2");
    EXPECT_EQ(mission(0).getRemainingUIString(), "18 left");

    missions.missionListener({brownies, 10, kEventMake}, "Catagory1");
    EXPECT_EQ(mission(0).getRemainingUIString(), "8 left");
    EXPECT_FALSE(missions.claimMission(row(0)));

    // Without a category name the event still reaches the mission. 12 + 10 + 10 + 10 is beyond 30,
    // but what is left stops at 0.
    missions.missionListener({brownies, 10, kEventMake});
    // Finishes the 300-coin mission of another category, hence two completed ones.
    missions.missionListener({nullptr, 300, kEventCoinsStorage});
    EXPECT_EQ(mission(0).getRemainingUIString(), "0 left");
    EXPECT_EQ(missions.getCompletedMissionsCount(), 2);

    const UITO achieved = row(0);
    EXPECT_THAT(missions.claimMission(achieved), Optional(FieldsAre(150, 40, 1, &gameManager().candies[2])));
    EXPECT_FALSE(missions.claimMission(achieved));
    EXPECT_EQ(missions.getCompletedMissionsCount(), 1);
}

TEST_F(Missions, AnEventIsSavedInOneWriteAndTheNextLaunchGoesOnFromIt)
{
    inOwnProcess([&] {
        random.dictate({2, 1});
        launchPlain();
        moveOn(1);
        moveOn(4);
        const int writes = userDefaults().writeCount();
        missionManager().missionListener({&gameManager().candies[2], 10, kEventMake});
        EXPECT_EQ(userDefaults().writeCount(), writes + 1);
        // The second category stands at its 600-coin mission, so 500 are left after the relaunch.
        missionManager().missionListener({nullptr, 100, kEventCoinsMaker});
    });
    EXPECT_EQ(saved("C1M0UIStr"), "Make %d %s.");
    EXPECT_EQ(saved("Cat2MsnIndex"), "2");
    // A mission about coins has no candy, so no index is stored for it.
    EXPECT_EQ(saved("C2M0Ind"), std::nullopt);

    launchPlain();
    EXPECT_EQ(mission(0).getUIString(), "Make 10 Cotton Candies.");
    EXPECT_TRUE(mission(0).isAchieved);
    EXPECT_EQ(mission(0).reward.candy->name, "Chocolate Chips");
    EXPECT_EQ(mission(1).getRemainingUIString(), "500 left");
    EXPECT_THAT(mission(1).reward, FieldsAre(150, 40, 1, NotNull()));
    EXPECT_EQ(mission(4).typeName, "WasteCandy");
}

TEST_F(Missions, WhatIsStoredBeyondRepairIsDealtAnewAndTheRestIsMended)
{
    struct Damage {
        std::string key;
        /// Nothing for a missing key.
        std::optional<std::string> stored;
        std::string text;
        std::string left;
    };
    const std::string anew = "Make 30 Cookies & Cream.";
    const std::string kept = "Make 30 Brownies.";
    // A row without a usable candy, kind or objective is dealt anew in its own place, as the
    // fourth mission with its 30. With no active mission at all the category moves on to the
    // fifth, Teleport 8. Text, progress and counters are mended in place: progress below zero
    // starts at 0, and progress beyond 30 means achieved.
    for (const Damage& damage : std::vector<Damage>{
             {"C1M0Ind", "6", anew, "30 left"},
             {"C1M0RCI", "-1", anew, "30 left"},
             {"C1M0Typ", "Juggle", anew, "30 left"},
             {"C1M0Typ", "UsePortal", anew, "30 left"},
             {"C1M0Ind", {}, anew, "30 left"},
             {"C1M0Obj", {}, anew, "30 left"},
             {"Cat1ActveMsns", "0", "Teleport 8 Cookies & Cream from Candy Portal.", "8 left"},
             {"Cat1ActveMsns", "2147483647", kept, "18 left"},
             {"C1M0UIStr", "%s%s%n%999999999d", kept, "18 left"},
             {"C1M0Cur", "-2147483648", kept, "30 left"},
             {"C1M0Cur", "2147483647", kept, "0 left"},
             {"Cat1MsnIndex", "-5", kept, "18 left"},
             {"Cat1MsnIndex", "2147483647", kept, "18 left"}})
        inOwnProcess([&] {
            SCOPED_TRACE(damage.key + " = " + damage.stored.value_or("missing"));
            const TemporaryDirectory folder;
            options.dataDirectory = folder.path();
            storeAMission();
            options.store.erase(damage.key);
            if (damage.stored)
                options.store[damage.key] = *damage.stored;
            // A mission dealt anew then gets the first candy, Cookies & Cream.
            random.dictate({0});
            launchPlain();

            ASSERT_THAT(missionManager().getCurrentActiveMissions(), SizeIs(5));
            EXPECT_EQ(mission(0).getUIString(), damage.text);
            EXPECT_EQ(mission(0).getRemainingUIString(), damage.left);
            EXPECT_EQ(mission(0).isAchieved, damage.left == "0 left");
            EXPECT_EQ(saved("C1M0Typ"), mission(0).typeName);
            // The deal after the mended one must work too, even from a mission index of -5 or
            // 2147483647.
            moveOn(0);
            EXPECT_GT(mission(0).objective, 0);
        });
}

} // namespace

} // namespace lolly
