/*
 * Creates the single game state on first use and brings it up from the store. The pointer is set
 * before init() runs, so a nested request finds the same object. The remaining methods answer
 * questions about the shared lists or change them in place.
 */
#include "core/GameManager.h"

#include "audio/Audio.h"
#include "core/Counting.h"
#include "core/MissionManager.h"
#include "files/UserDefaults.h"
#include "scene/Director.h"

namespace lolly {
namespace {

constexpr Size kReferenceScreen{768, 1024};

} // namespace

GameManager& GameManager::sharedGameManager()
{
    static GameManager* instance = nullptr;
    if (!instance) {
        // The missions ask for the instance while init() runs.
        instance = new GameManager;
        instance->init();
    }
    return *instance;
}

// The order matters: getData() sets the number of unlocked levels, which saveGameState() writes
// and loadGameState() reads. The clock starts only once the saved game is in place.
void GameManager::init()
{
    const UserDefaults::Batch oneWrite(userDefaults());
    checkNewUser();
    getData();
    if (isNewUser)
        saveGameState();
    loadState();
    if (isTutorialDone) {
        loadGameState();
        startGameTime();
    }
    MissionManager::sharedMissionManager();
}

void GameManager::getData()
{
    unlockedLevelsCount = std::clamp(userDefaults().getInt("unlockedLevelsCount", 1), 1, levelsCount);
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i].favoriteCandy = &candies[i];
}

float GameManager::getWidthAdjustedPoint(float length)
{
    // In a window 1536 wide, a length of 100 becomes 200.
    return length * director().windowSize().width / kReferenceScreen.width;
}

float GameManager::getHeightAdjustedPoint(float length)
{
    return length * director().windowSize().height / kReferenceScreen.height;
}

void GameManager::playButtonClick() const
{
    if (isSoundOn)
        audio().playEffect("Sounds/button_click.wav");
}

int GameManager::totalDemand() const
{
    int total = 0;
    for (const Child& child : children)
        total += child.demand;
    return total;
}

bool GameManager::canFeedAnyChild() const
{
    return std::ranges::any_of(children, [](const Child& child) {
        return child.demand > 0 && child.favoriteCandy->transportedCount > 0;
    });
}

void GameManager::deliverStoredCandies()
{
    // The exchange empties the storage while its old count is added: 7 stored and 3 in the
    // restaurant become 0 and 10.
    for (Candy& candy : candies)
        candy.transportedCount = boundedSum(candy.transportedCount, std::exchange(candy.createdCount, 0));
}

void GameManager::changeHappiness(float points)
{
    happyMeter = std::clamp(happyMeter + points, 0.0f, kFullHappiness);
}

} // namespace lolly
