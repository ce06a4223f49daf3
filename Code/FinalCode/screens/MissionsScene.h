// The list of missions.
#pragma once

#include "screens/BaseScene.h"

namespace lolly {

class MissionsScene : public Screen<MissionsScene, BaseScene> {};

} // namespace lolly
