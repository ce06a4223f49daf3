// The first screen: the maker's logo, and then the way to the hub.
#pragma once

#include "Loom++.h"
#include "scene/Scene.h"

namespace lolly {

class SplashScene : public Screen<SplashScene> {};

} // namespace lolly
