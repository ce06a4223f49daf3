/*
 * Holds the counting that concrete missions share: count() moves `current` towards the objective,
 * and remainingText() words the rest. The virtual methods here only report an assertion and return
 * an empty result, so a mission in use needs its own overrides.
 */
#include "core/Mission.h"

#include "core/Counting.h"

namespace lolly {
namespace {

constexpr char kSource[] = "Code/FinalCode/Mission";

} // namespace

Mission::Mission(int objective, std::string typeName, std::string uiString)
    : objective(objective), typeName(std::move(typeName)), uiString(std::move(uiString))
{
}

bool Mission::missionListener(const MTO&)
{
    showAssertError(kSource, __func__, 65);
    return false;
}

std::string Mission::getUIString() const
{
    showAssertError(kSource, __func__, 77);
    return {};
}

std::string Mission::getRemainingUIString() const
{
    showAssertError(kSource, __func__, 82);
    return {};
}

bool Mission::count(const MTO& event)
{
    if (event.typeName != typeName)
        return false;
    // The cap keeps the remainder from going below 0: at 8 of 10, an event of 5 gives 10. Once
    // full, a further matching event returns true again.
    current = std::min(boundedSum(current, event.count), objective);
    if (current < objective)
        return false;
    isAchieved = true;
    return true;
}

std::string Mission::remainingText() const
{
    return std::to_string(objective - current) + " left";
}

} // namespace lolly
