// A category that deals its kinds of mission in turn, for ever, one tier harder with each round.
#pragma once

#include "core/Catagory.h"

namespace lolly {

struct MissionKind {
    enum class Target { None, AnyCandy, FactoryCandy };

    const char* typeName;
    const char* uiString;
    int firstObjective;
    int objectivePerTier;
    Target target = Target::None;
};

class CyclingCatagory : public Catagory {
public:
    UITO assignNewMission() override;
    void saveCatagory() const override;
    /// A damaged mission is left out, and is the next to be dealt.
    void loadCatagory() override;

protected:
    using Target = MissionKind::Target;

    /// The number goes into the keys of the store.
    CyclingCatagory(int number, std::string iconName, std::vector<MissionKind> kinds);

private:
    std::string key(const char* name) const;
    std::string slotKey(int slot, const char* name) const;
    void saveMission(int slot, const Mission& mission) const;
    std::shared_ptr<Mission> loadMission(int slot) const;

    int number;
    std::vector<MissionKind> kinds;
};

} // namespace lolly
