// The endless animations of buttons, arrows and icons.
#pragma once

#include "Loom++.h"
#include "actions/Actions.h"

namespace lolly {

class ActionsManager {
public:
    /// A pulse: to the peak and back, each way in `seconds`.
    static Action getRepeatingScaleAction(float seconds, float restScale, float peakScale);
    /// These go to the second coordinate first, and take a second there and back.
    static Action getRepeatingToFroAction(float x1, float x2, float y);
    static Action getRepeatingUpDownAction(float y1, float y2, float x);
    /// A steady spin of `degrees` every `seconds`.
    static Action getRepeatingRotateAction(float seconds, float degrees);
    /// A wobble of `degrees` to either side, in four swings of `seconds`.
    static Action getRepeatingRotateReverseAction(float seconds, float degrees);
};

} // namespace lolly
