// The storage, where candies are bought.
#pragma once

#include "screens/BaseScene.h"

namespace lolly {

class CandyStorageScene : public Screen<CandyStorageScene, BaseScene> {};

} // namespace lolly
