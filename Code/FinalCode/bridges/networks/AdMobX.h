// AdMob's interstitials and banner.
#pragma once

#include "bridges/HostMethods.h"

#include <string>

namespace lolly {

class AdMobX {
public:
    static void AM_presentInterstial() { AM_presentInterstialJNI(); }
    // The position is not passed on: the host gets the unit id alone and decides where the banner
    // goes.
    static void AM_initBanner(const std::string& unitId, int /*position*/)
    {
        AM_initBannerJNI(unitId.c_str());
    }
    static void AM_hideBanner() { AM_hideBannerJNI(); }
};

} // namespace lolly
