// A mission that counts every event of its name.
#pragma once

#include "LoomStrings.h"
#include "core/Mission.h"

namespace lolly {

class MissionSimpleCounter : public Mission {
public:
    using Mission::Mission;

    bool missionListener(const MTO& event) override { return count(event); }
    std::string getUIString() const override { return stringWithFormat(uiString, objective); }
    std::string getRemainingUIString() const override { return remainingText(); }
};

} // namespace lolly
