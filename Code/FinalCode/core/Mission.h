// A goal for the player: it counts events of one name up to an objective, and carries a reward.
#pragma once

#include "core/TransferObject.h"

namespace lolly {

class Mission {
public:
    Mission(int objective, std::string typeName, std::string uiString);
    virtual ~Mission() = default;

    /// True when the event is one that counts and the objective is reached after it.
    virtual bool missionListener(const MTO& event);
    /// "Make 10 Brownies."
    virtual std::string getUIString() const;
    /// "7 left"
    virtual std::string getRemainingUIString() const;

    void setReward(const Reward& earned) { reward = earned; }

    bool isAchieved = false;
    int objective;
    /// From 0 to the objective.
    int current = 0;
    std::string typeName;
    /// The printf format of the text.
    std::string uiString;
    Reward reward;

protected:
    bool count(const MTO& event);
    std::string remainingText() const;
};

} // namespace lolly
