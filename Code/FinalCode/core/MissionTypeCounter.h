// A mission that counts only the events about one candy.
#pragma once

#include "LoomStrings.h"
#include "core/Mission.h"

namespace lolly {

// Narrows the shared count to one candy: the listener compares candies by address, and only a
// match reaches count(). The candy is not owned and must outlive the mission, because the text for
// the screen reads its name at each call.
class MissionTypeCounter : public Mission {
public:
    MissionTypeCounter(int objective, const Candy& targetCandy, std::string typeName, std::string uiString)
        : Mission(objective, std::move(typeName), std::move(uiString)), targetCandy(&targetCandy)
    {
    }

    bool missionListener(const MTO& event) override { return event.item == targetCandy && count(event); }
    std::string getUIString() const override
    {
        return stringWithFormat(uiString, objective, targetCandy->displayName(), objective - current);
    }
    std::string getRemainingUIString() const override { return remainingText(); }

    const Candy* targetCandy;
};

} // namespace lolly
