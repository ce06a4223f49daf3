// Leadbolt's banner.
#pragma once

#include "bridges/HostMethods.h"

#include <string>

namespace lolly {

// Keeps no state: the section is named at the start, and hiding needs no argument.
class LeadboltX {
public:
    static void startAds(const std::string& section) { startAdsJNI(section.c_str()); }
    static void hideBannerAds() { hideBannerAdsJNI(); }
};

} // namespace lolly
