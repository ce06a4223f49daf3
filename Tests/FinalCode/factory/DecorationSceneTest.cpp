// What the two decoration screens have in common, played on both.
#include "core/MissionManager.h"
#include "core/MissionTypeCounter.h"
#include "support/DecorationTest.h"

namespace lolly {
namespace {

using testing::Contains;

// One candy line with what the shared tests need to know about its screen. GoogleTest uses `name`
// in the test name, so it must be unique and hold only letters, digits or underscores.
struct Line {
    const char* name;
    int flavor;
    const char* screenName;
    /// A mode of which many pieces can be placed.
    const char* modeButton;
    // Points to a member and not to a list, so the table does not need a GameManager to exist when
    // it is built.
    Decorations GameManager::*items;
    const char* voiceOver;
    // Counts from 1 and is also the item's price in coins: item 9 costs 9.
    int firstLocked;
    // Left end of the band in which a piece can be dragged, as a fraction of the background; the
    // right end is 0.9 on each line.
    float dragLimit;
};

const Line kLines[] = {
    {"CookiesAndCream", 0, "Factory_Decoration Screen", "11_ToppingScene/flavor_0/button_add.png",
     &GameManager::flavorZeroAddOns, "Sounds/vo_addon.wav", 9, 0.5f},
    {"ChocolateChips", 1, "Factory_Decoration Screen", "11_ToppingScene/flavor_1/button_add.png",
     &GameManager::flavorOneAddOns, "Sounds/vo_addon.wav", 12, 0.5f},
    {"CottonCandies", 2, "Cotton_Decoration Screen", "14_CottonToppingScene/button_sprinkle.png",
     &GameManager::sprinkles, "Sounds/vo_sprinkles.wav", 13, 0.6f},
    {"Brownies", 3, "Factory_Decoration Screen", "11_ToppingScene/flavor_3/button_add.png",
     &GameManager::flavorThreeAddOns, "Sounds/vo_addon.wav", 7, 0.5f},
};

class Decorating : public DecorationTest, public testing::WithParamInterface<Line> {
public:
    // The mode is chosen last, because its button belongs to the screen that open() brings up.
    void begin(int startingCoins = 2000)
    {
        skipTutorial();
        open(line.flavor, [=] {
            gameManager().playerState.coins = startingCoins;
            gameManager().isTitleShown = true;
        });
        chooseMode(line.modeButton);
    }

    // Numbers count from 1, as in firstLocked, so 0 would reach before the start of the list.
    Decoration& item(int number) const { return (gameManager().*line.items)[number - 1]; }
    Decoration& lockedItem() const { return item(line.firstLocked); }
    static int coins() { return gameManager().playerState.coins; }
    // Categories count from 1 too; in these tests 1 follows candies made and 2 follows coins
    // spent.
    static Mission& mission(int category)
    {
        return *missionManager().getCurrentActiveMissions()[category - 1].mission;
    }

    // A lock is a picture of its own, so it is matched to an item by place: its center has to lie
    // within the item's tile.
    bool showsLockOn(const Decoration& listed) const
    {
        const Rect tile = boxOf(listed.getGridImageName());
        return std::ranges::any_of(seen(kLock),
                                   [&](const Drawn& lock) { return tile.contains(lock.box.center()); });
    }

    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() is already
    // valid in this initializer.
    const Line& line = GetParam();
};

TEST_P(Decorating, ABoughtItemIsPlacedAtOnceAndLockedAgainAfterTheVisit)
{
    // Starting with exactly the price is the boundary at which buying still works, and it leaves 0
    // coins.
    const int price = line.firstLocked;
    begin(price);
    pick(lockedItem());
    EXPECT_TRUE(showsLockOn(lockedItem()));
    EXPECT_FALSE(isPlaced(lockedItem()));

    answer(kYes);
    EXPECT_TRUE(isPlaced(lockedItem()));
    EXPECT_THAT(texts(), testing::ElementsAre("0"));
    EXPECT_EQ(mission(2).current, price);
    EXPECT_EQ(recorded.timesPlayed(line.voiceOver), 2);

    pick(lockedItem());
    EXPECT_FALSE(showsLockOn(lockedItem()));
    EXPECT_EQ(seen(lockedItem().getInGameImageName()).size(), 2u);

    answer("BaseScene/button_menu.png");
    tapOn("BaseScene/button_home.png");
    waitForScreen("MainMenuScene");
    // The purchase lasts only for the visit, but the spending stays on the books. Leaving by the
    // menu makes no candies.
    EXPECT_TRUE(lockedItem().isLocked);
    EXPECT_EQ(gameManager().playerState.totalSpending, price);
    EXPECT_EQ(gameManager().candies[line.flavor].createdCount, 0);
}

TEST_P(Decorating, TheDialogHoldsTheScreenAndWithoutCoinsNothingIsBought)
{
    begin(line.firstLocked - 1);
    pick(lockedItem());
    EXPECT_FALSE(sees(kYes));

    const Point listed = centerOf(lockedItem().getGridImageName());
    // From here on, a sound or an event would mean that one of the touches below got past the
    // dialog.
    recorded.clear();
    for (const char* button : {kCollect, line.modeButton, "BaseScene/button_menu.png"})
        tapOn(button);
    tap(listed);
    scrollList(1);
    EXPECT_THAT(recorded.sounds, testing::IsEmpty());
    EXPECT_THAT(events(), testing::IsEmpty());
    EXPECT_THAT(centerOf(lockedItem().getGridImageName()), IsNear(listed));

    answer("Dailog/button_ok.png");
    EXPECT_EQ(coins(), line.firstLocked - 1);
    EXPECT_EQ(mission(2).current, 0);
    EXPECT_TRUE(lockedItem().isLocked);
    EXPECT_FALSE(isPlaced(lockedItem()));

    scrollList(-1);
    // The item just before the first locked one is free, so placing it shows that the list works
    // again once the dialog is gone.
    pick(item(line.firstLocked - 1));
    EXPECT_TRUE(isPlaced(item(line.firstLocked - 1)));
}

TEST_P(Decorating, TheEarliestPieceIsDraggedWithinItsBandUntilTheTouchIsCancelled)
{
    begin();
    pick(item(1));
    pick(item(2));
    const Point start = placeOf(item(1));

    // Both pieces lie on the same spot, and the touch takes the one placed first. Its x is held
    // between dragLimit and 0.9, so 0.2 becomes 0.5 or 0.6 and 0.99 becomes 0.9, while y follows
    // the finger.
    down(start);
    move(onBackground(0.2f, 0.95f));
    EXPECT_THAT(placeOf(item(1)), IsNear(onBackground(line.dragLimit, 0.95f)));
    move(onBackground(0.99f, 0.4f));
    EXPECT_THAT(placeOf(item(1)), IsNear(onBackground(0.9f, 0.4f)));
    up();

    // A resting finger must not inherit the piece from a cancelled one.
    down(onBackground(0.55f, 0.02f), 1);
    down(placeOf(item(1)));
    cancel();
    move(onBackground(0.7f, 0.3f), 1);
    EXPECT_THAT(placeOf(item(1)), IsNear(onBackground(0.9f, 0.4f)));
    EXPECT_THAT(placeOf(item(2)), IsNear(start));
}

TEST_P(Decorating, CollectingBooksOneBatchAndLeadsToTheHub)
{
    begin();
    Candy& candy = gameManager().candies[line.flavor];
    dynamic_cast<MissionTypeCounter&>(mission(1)).targetCandy = &candy;
    EXPECT_THAT(reportedScreens(), Contains(line.screenName));

    const Point collect = centerOf(kCollect);
    tap(collect);
    // If the second tap were booked too, there would be 20 candies and 3000 coins.
    tap(collect);
    EXPECT_EQ(candy.createdCount, 10);
    EXPECT_EQ(coins(), 2500);
    EXPECT_EQ(gameManager().playerState.totalEarning, 500);
    EXPECT_EQ(gameManager().xpClass.xp, 20);
    EXPECT_THAT(events(), Contains("Reward|Button|Collect_Candy_" + candy.displayName()).Times(1));
    EXPECT_EQ(mission(1).current, 10);

    wait(1);
    EXPECT_TRUE(sees(candy.getButtonImageName()));
    tapOn("RestaurantScene/Popup/Success/Reward_2/box.png");
    waitForScreen("MainMenuScene");
}

INSTANTIATE_TEST_SUITE_P(, Decorating, testing::ValuesIn(kLines),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace lolly
