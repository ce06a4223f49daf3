// The restaurant's feeding game.
#pragma once

#include "screens/BaseScene.h"

namespace lolly {

class RestaurantScene : public Screen<RestaurantScene, BaseScene> {};

} // namespace lolly
