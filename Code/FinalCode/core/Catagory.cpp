/*
 * Passes events to the active missions, lists them for the screen and hands out their rewards.
 * Dealing, saving and loading are left to subclasses; the versions here only report an error.
 */
#include "core/Catagory.h"

#include "base/Log.h"

namespace lolly {
namespace {

constexpr char kSource[] = "Code/FinalCode/Catagory";

} // namespace

UITO Catagory::assignNewMission()
{
    showAssertError(kSource, __func__, 157);
    return {};
}

void Catagory::saveCatagory() const
{
    showAssertError(kSource, __func__, 168);
}

void Catagory::loadCatagory()
{
    showAssertError(kSource, __func__, 173);
}

// The returned pointers don't own the missions; they hold only while activeMissions or a row keeps
// them.
std::vector<Mission*> Catagory::missionListener(const MTO& event)
{
    std::vector<Mission*> achieved;
    for (const auto& mission : activeMissions)
        if (mission->missionListener(event))
            achieved.push_back(mission.get());
    return achieved;
}

std::vector<UITO> Catagory::getMissionsForUI()
{
    std::vector<UITO> rows;
    for (const auto& mission : activeMissions)
        rows.push_back({mission, this});
    return rows;
}

std::optional<Reward> Catagory::claimMission(const UITO& row)
{
    // An unfinished mission is never erased. A second claim on the same row erases nothing and so
    // gives no second reward.
    if (!row.mission->isAchieved || std::erase(activeMissions, row.mission) == 0)
        return std::nullopt;
    // The row still shares ownership, so the mission outlives its removal from the list.
    return row.mission->reward;
}

std::string Catagory::getCatagoryImageName() const
{
    if (iconName.empty())
        return {};
    std::string path = "MissionsScene/CatagoryImages/" + iconName + ".png";
    logLine("{}", path);
    return path;
}

} // namespace lolly
