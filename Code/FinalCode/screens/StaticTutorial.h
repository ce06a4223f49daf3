// The picture tutorial.
#pragma once

#include "screens/BaseScene.h"

namespace lolly {

class StaticTutorial : public Screen<StaticTutorial, BaseScene> {};

} // namespace lolly
