// Heyzap's interstitials and rewarded adverts.
#pragma once

#include "bridges/HostMethods.h"

#include <string>

namespace lolly {

// Keeps no state, so the tag has to be given again when an interstitial is shown. The incentive
// calls take no tag at all.
class HeyZapX {
public:
    static void HZ_InitInterstitial(const std::string& tag, int id)
    {
        HZ_InitInterstitialJNI(tag.c_str(), id);
    }
    static void HZ_ShowInterstitial(const std::string& tag) { HZ_ShowInterstitialJNI(tag.c_str()); }
    static void HZ_InitIncentiveAd() { HZ_InitIncentiveAdJNI(); }
    static void HZ_ShowIncentiveAd() { HZ_ShowIncentiveAdJNI(); }
};

} // namespace lolly
