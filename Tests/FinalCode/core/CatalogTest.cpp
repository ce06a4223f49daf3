/*
 * Checks the fixed data of the game against its package and its prices. One test gathers the image
 * and map names from the game manager's lists and looks each up among the files. Another reads the
 * coating prices, and the last puts a child on the stage and plays its chewing.
 */
#include "actions/Actions.h"
#include "core/GameManager.h"
#include "files/Files.h"
#include "support/GameTest.h"

namespace lolly {
namespace {

using namespace testing;

using Catalog = GameTest;

TEST_F(Catalog, ThePackageHasEveryFileThatAnItemNames)
{
    launchPlain();
    const GameManager& game = gameManager();
    std::vector<std::string> names;
    for (const Candy& candy : game.candies)
        names.insert(names.end(), {candy.getInGameImageName(), candy.getGridImageName(),
                                   candy.getButtonImageName(), candy.getInCandyGunImageName()});
    for (const Child& child : game.children)
        names.insert(names.end(),
                     {child.getInGameImageName(), child.getNormalImageName(), child.getOpenMouthImageName(),
                      child.getHappyImageName(), child.getDisgustedImageName()});
    // The third one is built on the spot, not taken from the game's list.
    for (const Ingredient& ingredient :
         {game.ingredients.at(0), game.ingredients.at(1), {"flavor_3/ingredient", 3}})
        names.insert(names.end(), {ingredient.getGridImageName(), ingredient.getIngredientOpened()});
    for (const Decorations* list : {&game.coatings, &game.wrappers, &game.icings, &game.flavorZeroAddOns,
                                    &game.flavorOneAddOns, &game.flavorThreeAddOns, &game.cottonAddOns,
                                    &game.sprinkles, &game.sticks, &game.tags, &game.cottonWrappers})
        for (const Decoration& item : *list)
            names.insert(names.end(), {item.getInGameImageName(), item.getGridImageName()});
    for (const LevelInfo& level : game.levelsInfo)
        names.push_back(level.mapFile);

    for (const std::string& name : names)
        EXPECT_TRUE(files().find(name)) << name;
    // The set drops duplicates, so the count fails when two items share a name as well as when a
    // list grows or shrinks: 24 candy, 30 child, 6 ingredient, 414 decoration and 22 map names
    // make 496.
    EXPECT_THAT(std::set(names.begin(), names.end()), SizeIs(6 * 4 + 6 * 5 + 3 * 2 + 207 * 2 + 22));
}

TEST_F(Catalog, TheLaterDecorationsCostTheirNumber)
{
    std::vector<int> prices;
    for (const Decoration& item : DataProvider::getCoatingData()) {
        prices.push_back(item.unlockPrice);
        EXPECT_EQ(item.isLocked, item.unlockPrice > 0);
    }
    // The first four are free. From the fifth on the price is the place counted from one, so index
    // 4 costs 5 and index 7 costs 8.
    EXPECT_THAT(prices, ElementsAre(0, 0, 0, 0, 5, 6, 7, 8));
}

TEST_F(Catalog, AChildHasAMouthOnItsFaceAndChewsForASecondAndAHalf)
{
    Layer& stage = launchPlain();
    Child& child = gameManager().children[2];
    const Sprite* body = stage.place(child.getChildSprite(), kCenter);
    const Rect mouth = body->childWithTag(Child::kMouthBoxTag)->boundingBox();
    EXPECT_TRUE(child.faceSprite->boundingBox().contains(mouth.center()));

    child.faceSprite->run(animate(child.getEatingAnimation()));
    // Looks at 0.1, 1.4 and 1.55 seconds: near both ends of the 1.5 seconds of chewing and just
    // after them, when the normal face must be back.
    wait(0.1);
    EXPECT_TRUE(sees("RestaurantScene/Characters/3/chewing_1.png"));
    wait(1.3);
    EXPECT_TRUE(sees("RestaurantScene/Characters/3/chewing_2.png"));
    wait(0.15);
    EXPECT_TRUE(sees("RestaurantScene/Characters/3/normal.png"));
}

} // namespace

} // namespace lolly
