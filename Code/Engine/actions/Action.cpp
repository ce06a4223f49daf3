/*
 * Wraps a callable or an existing action in a new start function, leaving the wrapped description
 * as it was.
 */
#include "actions/Action.h"

namespace engine {

Action Action::calling(std::function<void()> function)
{
    return {0, [function = std::move(function)](Run&) { return [function](double) { function(); }; }};
}

Action Action::eased(Easing easing) const
{
    return {seconds, [inner = *this, easing = std::move(easing)](Run& run) {
                return [step = inner.start(run), easing, whole = inner.duration()](double time) {
                    // At the end the curve is bypassed: the step gets exactly the duration, and a
                    // zero duration is not divided by.
                    step(time >= whole ? whole : whole * easing(static_cast<float>(time / whole)));
                };
            }};
}

} // namespace engine
