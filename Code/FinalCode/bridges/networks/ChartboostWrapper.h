// Chartboost's interstitials and its page of other games. The host keeps a class of its own for them.
#pragma once

#include "bridges/HostCalls.h"

namespace lolly {

class ChartboostWrapper {
public:
    static void setAppId(const std::string& id) { callHost(kChartboostClass, "setAppId", {id}); }
    static void setAppSignature(const std::string& signature)
    {
        callHost(kChartboostClass, "setAppSignature", {signature});
    }
    static void startSession() { callHost(kChartboostClass, "startSession"); }
    static void cacheInterstitial(const std::string& location)
    {
        callHost(kChartboostClass, "cacheInterstitial", {location});
    }
    static void showInterstitial(const std::string& location)
    {
        callHost(kChartboostClass, "showInterstitial", {location});
    }
    static void cacheMoreApps() { callHost(kChartboostClass, "cacheMoreApps"); }
    static void showMoreApps() { callHost(kChartboostClass, "showMoreApps"); }
};

} // namespace lolly
