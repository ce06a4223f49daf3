/*
 * Builds the lists that a new game starts from. One table of sweets feeds three of them, so that a
 * flavor, its candy and the child who wants it share an index. Levels and decorations have no
 * table: their names, locks and prices follow from a running number.
 */
#include "core/DataProvider.h"

#include <fmt/core.h>

namespace lolly {
namespace {

constexpr int kLevelCount = 22;

/// A flavor, the candy it makes and the child who wants that candy.
struct Sweet {
    const char* name;
    const char* folder;
    int batchCoins;
    int storePrice;
    /// Both in stock and in demand at the start, for the restaurant's lesson.
    int starterCount;
};

// A row's position becomes the index in all three lists, so a row put in the middle would shift
// the ones after it.
constexpr Sweet kSweets[] = {
    {"Cookies & Cream", "cookie_cream", 500, 100, 0}, {"Chocolate Chips", "chocolate_chip", 500, 100, 0},
    {"Cotton Candies", "cotton_candy", 500, 100, 0},  {"Brownies", "brownie", 500, 100, 0},
    {"Muddy Bears", "muddy_bear", 0, 750, 1},         {"Sqwigglies", "sqwigglies", 0, 750, 0},
};

} // namespace

std::vector<LevelInfo> DataProvider::getLevelsInfoData()
{
    std::vector<LevelInfo> levels;
    for (int number = 1; number <= kLevelCount; ++number)
        levels.push_back({.mapFile = fmt::format("Levels/Level_{}.tmx", number),
                          .easyTime = 60,
                          .mediumTime = 50,
                          .hardTime = number == 1 ? 7 : 40});
    return levels;
}

std::vector<Flavor> DataProvider::getFlavorData()
{
    std::vector<Flavor> flavors;
    // The size is read before the new flavor goes in, so the ids run from "flavor_0" to
    // "flavor_5".
    for (const Sweet& sweet : kSweets)
        flavors.emplace_back(fmt::format("flavor_{}", flavors.size()), sweet.batchCoins, sweet.storePrice);
    return flavors;
}

std::vector<Ingredient> DataProvider::getIngredientsData()
{
    return {{"ingredient", 1}, {"ingredient", 2}};
}

std::vector<Candy> DataProvider::getCandiesData()
{
    std::vector<Candy> candies;
    for (const Sweet& sweet : kSweets)
        candies.emplace_back(sweet.name, sweet.folder).transportedCount = sweet.starterCount;
    return candies;
}

std::vector<Child> DataProvider::getChildrenData()
{
    std::vector<Child> children;
    // Children are numbered from 1, unlike the flavors: row 0 makes child "1".
    for (const Sweet& sweet : kSweets)
        children.emplace_back(std::to_string(children.size() + 1)).demand = sweet.starterCount;
    return children;
}

Decorations DataProvider::decorations(const char* kind, const char* stem, int count, int firstLocked)
{
    Decorations list;
    for (int number = 1; number <= count; ++number) {
        Decoration& item = list.emplace_back(kind, stem, number);
        // With a count of 8 and firstLocked 5, items 1 to 4 are open at price 0, and items 5 to 8
        // are locked at prices 5 to 8.
        item.isLocked = number >= firstLocked;
        item.unlockPrice = item.isLocked ? number : 0;
    }
    return list;
}

} // namespace lolly
