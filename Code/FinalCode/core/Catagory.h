// The missions of one area of play: those that are dealt and not yet claimed.
#pragma once

#include "core/Mission.h"

#include <optional>
#include <vector>

namespace lolly {

class Catagory {
public:
    explicit Catagory(std::string iconName) : iconName(std::move(iconName)) {}
    virtual ~Catagory() = default;

    /// Deals the next mission. The caller saves.
    virtual UITO assignNewMission();
    virtual void saveCatagory() const;
    virtual void loadCatagory();

    /// Returns the missions that the event counted for and that are now achieved.
    std::vector<Mission*> missionListener(const MTO& event);
    std::vector<UITO> getMissionsForUI();
    /// Gives up the row's mission, if it is achieved and still here.
    std::optional<Reward> claimMission(const UITO& row);
    std::string getCatagoryImageName() const;

    /// Where the missions screen's go button last led from this category. Not saved.
    int sceneNumber = 0;
    const std::string iconName;
    /// How many missions have been dealt.
    int missionIndex = 0;
    std::vector<std::shared_ptr<Mission>> activeMissions;
};

} // namespace lolly
