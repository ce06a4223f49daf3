/*
 * Creates the categories on first use, fills them from the save or with new missions, and then
 * passes events and claims on to them. An event goes through the categories in their fixed order
 * and is followed by a save, whether or not it counted. Rows for the screen are gathered afresh at
 * each request, and a row carries the category that later handles its claim.
 */
#include "core/MissionManager.h"

#include "core/Catagories.h"
#include "core/GameManager.h"
#include "files/UserDefaults.h"

#include <algorithm>

namespace lolly {

MissionManager& MissionManager::sharedMissionManager()
{
    if (!m_mySingleton) {
        // The game state asks for the instance too, if init() is what creates it.
        m_mySingleton = new MissionManager;
        m_mySingleton->init();
    }
    return *m_mySingleton;
}

void MissionManager::init()
{
    catagories.emplace_back("Catagory1", std::make_unique<Catagory1>());
    catagories.emplace_back("Catagory2", std::make_unique<Catagory2>());
    catagories.emplace_back("Catagory3", std::make_unique<Catagory3>());
    catagories.emplace_back("Catagory4", std::make_unique<Catagory4>());
    catagories.emplace_back("Catagory5", std::make_unique<Catagory5>());
    // A new user has nothing to load. Either way getData() comes last, since it deals only to
    // categories that the load left empty.
    if (!gameManager().isNewUser)
        loadData();
    getData();
}

void MissionManager::loadData()
{
    for (const auto& [name, category] : catagories)
        category->loadCatagory();
}

void MissionManager::getData()
{
    bool hasDealt = false;
    for (const auto& [name, category] : catagories) {
        if (category->activeMissions.empty()) {
            category->assignNewMission();
            hasDealt = true;
        }
    }
    // A start at which every category already has a mission writes nothing.
    if (hasDealt)
        saveData();
}

void MissionManager::saveData() const
{
    // Must live until the loop has ended, as it joins the categories' writes into one.
    const UserDefaults::Batch oneWrite(userDefaults());
    for (const auto& [name, category] : catagories)
        category->saveCatagory();
}

void MissionManager::missionListener(const MTO& event)
{
    // No two categories share an event name.
    for (const auto& [name, category] : catagories)
        category->missionListener(event);
    saveData();
}

void MissionManager::missionListener(const MTO& event, const std::string& categoryName)
{
    // The names differ, so at most one category hears the event. An unknown name counts nothing,
    // though the save still follows.
    for (const auto& [name, category] : catagories)
        if (name == categoryName)
            category->missionListener(event);
    saveData();
}

std::vector<UITO> MissionManager::getCurrentActiveMissions() const
{
    std::vector<UITO> rows;
    for (const auto& [name, category] : catagories)
        std::ranges::move(category->getMissionsForUI(), std::back_inserter(rows));
    return rows;
}

int MissionManager::getCompletedMissionsCount() const
{
    // Reads the mission without a null test, so each category's rows must carry one.
    const auto isAchieved = [](const UITO& row) { return row.mission->isAchieved; };
    return static_cast<int>(std::ranges::count_if(getCurrentActiveMissions(), isAchieved));
}

std::optional<Reward> MissionManager::claimMission(const UITO& row)
{
    return row.catagory ? row.catagory->claimMission(row) : std::nullopt;
}

} // namespace lolly
