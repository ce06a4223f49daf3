// Vungle's video adverts, plain and rewarded.
#pragma once

#include "bridges/HostMethods.h"

#include <string>

namespace lolly {

class VungleX {
public:
    static void initialize(const std::string& appId) { initializeJNI(appId.c_str()); }
    static void playVideoAd() { playVideoAdJNI(); }
    static void playIncentivizedVungleAd() { playIncentivizedVungleAdJNI(); }
};

} // namespace lolly
