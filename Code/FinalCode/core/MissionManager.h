// The way into the missions: it owns the five categories, hears every event and saves after each.
#pragma once

#include "core/Catagory.h"

namespace lolly {

class MissionManager {
public:
    static MissionManager& sharedMissionManager();
    MissionManager(const MissionManager&) = delete;
    MissionManager& operator=(const MissionManager&) = delete;

    /// Counts the event in whichever category has missions of its name.
    void missionListener(const MTO& event);
    /// Counts it only in the named category, "Catagory1" to "Catagory5".
    void missionListener(const MTO& event, const std::string& categoryName);

    /// One row for each category, in their order.
    std::vector<UITO> getCurrentActiveMissions() const;
    /// Those that wait to be claimed.
    int getCompletedMissionsCount() const;
    /// Nothing unless the mission is achieved and unclaimed. The caller grants the reward, deals the
    /// next mission and saves.
    std::optional<Reward> claimMission(const UITO& row);
    UITO assignNewMission(Catagory& category) { return category.assignNewMission(); }
    /// In one write.
    void saveData() const;

private:
    MissionManager() = default;
    void init();
    void loadData();
    /// Deals to every category that has no mission.
    void getData();

    static inline MissionManager* m_mySingleton = nullptr;

    std::vector<std::pair<std::string, std::unique_ptr<Catagory>>> catagories;
};

/// Short for MissionManager::sharedMissionManager().
inline MissionManager& missionManager()
{
    return MissionManager::sharedMissionManager();
}

} // namespace lolly
