/*
 * Deals missions from a fixed list of kinds in turn, with objectives and rewards that grow after
 * each full round, and keeps them in the user defaults. The mission index alone decides the kind
 * and the tier, while the candies are drawn at random. Saving writes the index, the number of
 * active missions and one group of keys for each slot; loading reads them back and checks or
 * bounds the values, since a stored one may be absent or out of range. The game manager's children
 * and candies must be set up before missions are dealt, saved or loaded.
 */
#include "core/CyclingCatagory.h"

#include "base/Random.h"
#include "core/GameManager.h"
#include "core/MissionSimpleCounter.h"
#include "core/MissionTypeCounter.h"
#include "files/UserDefaults.h"

#include <algorithm>

namespace lolly {
namespace {

using Target = MissionKind::Target;

/// The last candies of the catalog can only be bought or won.
constexpr int kStoreOnlyCandies = 2;
/// Far beyond play; it keeps objectives and rewards within an int.
constexpr int kMaxMissionIndex = 1'000'000;

// Collects the favorite candies of the unlocked children. For a factory mission the last two
// children are skipped, which works only while the children stand in the same order as their
// candies.
std::vector<Candy*> candidatesFor(Target target)
{
    const auto& children = gameManager().children;
    const auto end = children.end() - (target == Target::FactoryCandy ? kStoreOnlyCandies : 0);
    std::vector<Candy*> candidates;
    for (auto child = children.begin(); child != end; ++child)
        if (!child->isLocked)
            candidates.push_back(child->favoriteCandy);
    // The callers draw a random index below the size, so an empty list can't be allowed.
    LoomAssert(!candidates.empty(), "Every child is locked");
    return candidates;
}

/// Half of all rewards are the first candy; the candidates share the rest.
Reward drawReward(int tier, const std::vector<Candy*>& candidates)
{
    const int count = static_cast<int>(candidates.size());
    // With 2 candidates the draw is 0 to 3: 0 and 1 pick a candidate, 2 and 3 the first candy.
    const int draw = randomBelow(2 * count);
    // Tier 0 gives 100 coins, 35 XP and no candies; tier 2 gives 200 coins, 45 XP and 2 candies.
    return {.coins = 50 * tier + 100,
            .xp = 5 * tier + 35,
            .candyCount = tier,
            .candy = draw < count ? candidates[draw] : &gameManager().candies.front()};
}

std::shared_ptr<Mission> makeMission(const MissionKind& kind, int objective, const Candy* target)
{
    if (kind.target == Target::None)
        return std::make_shared<MissionSimpleCounter>(objective, kind.typeName, kind.uiString);
    return std::make_shared<MissionTypeCounter>(objective, *target, kind.typeName, kind.uiString);
}

/// Null for a missing key and for an index outside the list.
Candy* loadCandy(const std::string& key)
{
    auto& candies = gameManager().candies;
    const int index = userDefaults().getInt(key, -1);
    return index >= 0 && index < std::ssize(candies) ? &candies[index] : nullptr;
}

} // namespace

CyclingCatagory::CyclingCatagory(int number, std::string iconName, std::vector<MissionKind> kinds)
    : Catagory(std::move(iconName)), number(number), kinds(std::move(kinds))
{
}

UITO CyclingCatagory::assignNewMission()
{
    // With three kinds, index 4 means kind 1 in tier 1; a kind that starts at 5 and rises by 3
    // then asks for 8.
    const MissionKind& kind = kinds[missionIndex % kinds.size()];
    const int tier = missionIndex / static_cast<int>(kinds.size());
    // Needed even for a kind without a target, because the reward is drawn from the same
    // candidates.
    const std::vector<Candy*> candidates = candidatesFor(kind.target);
    const Candy* target =
        kind.target == Target::None ? nullptr : candidates[randomBelow(static_cast<int>(candidates.size()))];

    const auto mission = makeMission(kind, kind.firstObjective + kind.objectivePerTier * tier, target);
    mission->setReward(drawReward(tier, candidates));
    activeMissions.push_back(mission);
    ++missionIndex;
    return {mission, this};
}

void CyclingCatagory::saveCatagory() const
{
    userDefaults().setInt(key("MsnIndex"), missionIndex);
    // Slots of an earlier, longer list may stay in the store; this count keeps the loader away
    // from them.
    userDefaults().setInt(key("ActveMsns"), static_cast<int>(activeMissions.size()));
    for (int slot = 0; slot < std::ssize(activeMissions); ++slot)
        saveMission(slot, *activeMissions[slot]);
    userDefaults().flush();
}

void CyclingCatagory::loadCatagory()
{
    // At the upper limit a single kind that starts at 300 and rises by 300 asks for 300,000,300,
    // which still fits an int.
    missionIndex = std::clamp(userDefaults().getInt(key("MsnIndex")), 0, kMaxMissionIndex);
    const int count = userDefaults().getInt(key("ActveMsns"));
    // Stops at the first slot that can't be read and leaves out those after it. Missions are
    // appended, so the list should be empty before loading.
    for (int slot = 0; slot < count; ++slot) {
        const auto mission = loadMission(slot);
        if (!mission)
            break;
        activeMissions.push_back(mission);
    }
    // The save had missions but none could be read, so the index steps back once and the latest
    // kind is dealt again: 5 becomes 4.
    if (count > 0 && activeMissions.empty() && missionIndex > 0)
        --missionIndex;
}

std::string CyclingCatagory::key(const char* name) const
{
    return fmt::format("Cat{}{}", number, name);
}

// Category 2, slot 0 and "Obj" give "C2M0Obj". These names are the save format, so a change would
// orphan existing saves.
std::string CyclingCatagory::slotKey(int slot, const char* name) const
{
    return fmt::format("C{}M{}{}", number, slot, name);
}

void CyclingCatagory::saveMission(int slot, const Mission& mission) const
{
    UserDefaults& store = userDefaults();
    store.setInt(slotKey(slot, "Obj"), mission.objective);
    // Only a mission with a target writes "Ind". An old value left in the slot does no harm, since
    // makeMission() ignores the target for the other kinds.
    if (const auto* counter = dynamic_cast<const MissionTypeCounter*>(&mission))
        store.setInt(slotKey(slot, "Ind"), gameManager().indexOf(*counter->targetCandy));
    store.setInt(slotKey(slot, "Cur"), mission.current);
    store.setString(slotKey(slot, "Typ"), mission.typeName);
    store.setString(slotKey(slot, "UIStr"), mission.uiString);
    store.setBool(slotKey(slot, "Ach"), mission.isAchieved);
    store.setInt(slotKey(slot, "Coins"), mission.reward.coins);
    store.setInt(slotKey(slot, "XP"), mission.reward.xp);
    store.setInt(slotKey(slot, "RCC"), mission.reward.candyCount);
    // Candies are saved by their place in the catalog, so reordering it would change what old
    // saves mean. The reward's candy must be set.
    store.setInt(slotKey(slot, "RCI"), gameManager().indexOf(*mission.reward.candy));
}

std::shared_ptr<Mission> CyclingCatagory::loadMission(int slot) const
{
    const UserDefaults& store = userDefaults();
    // "Typ", "Ind" and "RCI" are not in this list because the lookups below check them.
    for (const char* name : {"Obj", "Cur", "UIStr", "Ach", "Coins", "XP", "RCC"})
        if (!store.find(slotKey(slot, name)))
            return nullptr;

    // The text comes from the kind, so that a stored one is never used as a format.
    const auto kind = std::ranges::find(kinds, store.getString(slotKey(slot, "Typ")), &MissionKind::typeName);
    const Candy* target = loadCandy(slotKey(slot, "Ind"));
    Candy* rewardCandy = loadCandy(slotKey(slot, "RCI"));
    if (kind == kinds.end() || !rewardCandy || (kind->target != Target::None && !target))
        return nullptr;

    const auto count = [&](const char* name) { return std::max(store.getInt(slotKey(slot, name)), 0); };
    // An objective of at least 1 keeps a fresh mission from counting as achieved at once.
    auto mission = makeMission(*kind, std::max(count("Obj"), 1), target);
    // Progress is capped before it is compared: a stored 15 of 10 becomes 10 of 10 and counts as
    // achieved, even if the flag was not set.
    mission->current = std::min(count("Cur"), mission->objective);
    mission->isAchieved = store.getBool(slotKey(slot, "Ach")) || mission->current == mission->objective;
    mission->setReward({count("Coins"), count("XP"), std::min(count("RCC"), kMaxMissionIndex), rewardCandy});
    return mission;
}

} // namespace lolly
