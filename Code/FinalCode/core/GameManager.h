// The one owner of the game's state: the catalog, the wallet, the experience, the happy meter, the
// children's demand with its clock, and what one screen leaves for the next.
#pragma once

#include "core/DataProvider.h"
#include "core/PlayerState.h"
#include "core/XPClass.h"

#include <cstdint>
#include <optional>

namespace lolly {

enum class CreatureType { Cottie = 1, Bite };

class GameManager {
public:
    static constexpr float kFullHappiness = 100;
    /// Hub entries from one interstitial to the next.
    static constexpr int kAdsDelay = 6;

    /// The first call builds the catalog and loads the saved game.
    static GameManager& sharedGameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    /// These scale a length given for a screen 768 wide and 1024 high to the window.
    static float getWidthAdjustedPoint(float length);
    static float getHeightAdjustedPoint(float length);
    /// The click of the levels' buttons. Other screens use the SoundManager's.
    void playButtonClick() const;

    int indexOf(const Candy& candy) const { return static_cast<int>(&candy - candies.data()); }
    int indexOf(const Flavor& flavor) const { return static_cast<int>(&flavor - flavors.data()); }
    Candy& candyOf(const Flavor& flavor) { return candies[indexOf(flavor)]; }
    /// What all the children want, together.
    int totalDemand() const;
    /// Some child wants a candy that the restaurant has in stock.
    bool canFeedAnyChild() const;
    /// Moves every stored candy to the restaurant. The missions are not told.
    void deliverStoredCandies();
    /// Keeps the meter between empty and full.
    void changeHappiness(float points);

    /// The game clock ticks once a second: it makes new demand and lowers the happy meter.
    void startGameTime();
    void stopGameTime();
    /// Adds the demand that is due: all of it `fromLoad`, else one candy at most. Called before the
    /// tutorial is done it ends the tutorial and places the first order, unless the demand is full.
    void generateRemainingCandies(bool fromLoad);
    /// Lowers the happy meter for the time away.
    void loadHappyTime();
    static int getMaxCandiesDemand(int level);
    /// In seconds.
    static int getDemandInterval(int level);
    /// Whole days are dropped.
    static int millisToSeconds(std::int64_t milliseconds);

    /// Stores the tutorial as done together with the running game, and starts the game clock.
    void finishTutorial();
    /// Saves in one write all that entering the background saves. The clock runs on.
    void saveRunningGame();
    /// Saves the number of unlocked levels and every level's best stars.
    void saveGameState();
    /// False once per installation, and that call delays the first advert.
    bool checkAfterFisrtSession();

    /// Flavor, candy and child of one index belong together. Only `ingredients` ever changes its
    /// length, so pointers into the other lists hold for the whole run.
    std::vector<Flavor> flavors = DataProvider::getFlavorData();
    std::vector<Candy> candies = DataProvider::getCandiesData();
    std::vector<Child> children = DataProvider::getChildrenData();
    std::vector<Ingredient> ingredients = DataProvider::getIngredientsData();
    Decorations coatings = DataProvider::getCoatingData();
    Decorations wrappers = DataProvider::getWrapperData();
    Decorations icings = DataProvider::getIcingData();
    Decorations flavorZeroAddOns = DataProvider::getFlavorZeroAddOn();
    Decorations flavorOneAddOns = DataProvider::getFlavorOneAddOn();
    Decorations flavorThreeAddOns = DataProvider::getFlavorThreeAddOn();
    Decorations cottonAddOns = DataProvider::getAddData();
    Decorations sprinkles = DataProvider::getSprinkleData();
    Decorations sticks = DataProvider::getStickData();
    Decorations tags = DataProvider::getTagData();
    Decorations cottonWrappers = DataProvider::getCottonWrapperData();
    std::vector<LevelInfo> levelsInfo = DataProvider::getLevelsInfoData();
    const int levelsCount = static_cast<int>(levelsInfo.size());
    int unlockedLevelsCount = 1;

    XPClass xpClass;
    PlayerState playerState{flavors[1]};
    float happyMeter = kFullHappiness;

    CreatureType selectedCreature = CreatureType::Cottie;
    Difficulty difficulty = Difficulty::Easy;
    LevelInfo* selectedLevel = nullptr;

    /// Neither switch is saved.
    bool isMusicOn = true;
    bool isSoundOn = true;

    /// This is the very first launch.
    bool isNewUser = false;
    /// The whole tour is over. Until then the running game is neither saved nor loaded.
    bool isTutorialDone = false;
    bool isRestaurantTutorialDone = false;
    bool isFactoryTutorialDone = false;
    bool isTeleportTutorialDone = false;

    /// News for the hub, which clears it.
    bool isLevelUpPending = false;
    bool hasNewDemand = false;
    /// The hub shows its title once a run.
    bool isTitleShown = false;
    /// The candy that the daily bonus has just given.
    int dailyBonusIndex = -1;

    bool isAdsOff = false;
    bool isGameEndAdNext = false;
    /// Hub entries left before the next interstitial.
    int adsDelayCounter = kAdsDelay;

    /// The frame's size at launch.
    Size designSize;

private:
    GameManager() = default;
    void init();
    void getData();
    void checkNewUser();

    void updateClockTime();
    void lowerHappiness(int seconds);
    void placeFirstOrder();
    void addRandomDemand(int count);

    void loadState();
    void loadGameState();
    void loadScore();
    void saveScore();
    void loadCandiesStats();
    void saveCandiesStats();
    void loadDemandCount();
    void saveDemandCount();
    void loadCandyTime(std::int64_t now);
    void saveCandyTime();
    void saveCurrenSystemTime();

    /// On the millisecond clock; empty until it is loaded.
    std::optional<std::int64_t> lastDemandTime;
};

/// Short for GameManager::sharedGameManager().
inline GameManager& gameManager()
{
    return GameManager::sharedGameManager();
}

} // namespace lolly
