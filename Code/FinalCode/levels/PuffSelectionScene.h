// The choice of the creature that carries the candies.
#pragma once

#include "screens/BaseScene.h"

namespace lolly {

class PuffSelectionScene : public Screen<PuffSelectionScene, BaseScene> {};

} // namespace lolly
