// InMobi's interstitials.
#pragma once

#include "bridges/HostMethods.h"

#include <string>

namespace lolly {

class InMobiX {
public:
    // The slot is widened to 64 bits on its way to the host.
    static void IM_initInterstitial(const std::string& appId, int slot)
    {
        IM_initInterstitialJNI(appId.c_str(), slot);
    }
};

} // namespace lolly
