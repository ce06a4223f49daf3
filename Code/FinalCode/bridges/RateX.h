// Asks the host to let the player rate the game.
#pragma once

#include "bridges/HostMethods.h"

#include <string>

namespace lolly {

class RateX {
public:
    static void rateApp(const std::string& text) { rateAppJNI(text.c_str()); }
};

} // namespace lolly
