// Flurry's adverts, and its own analytics.
#pragma once

#include "bridges/HostMethods.h"

#include <string>

namespace lolly {

// Passes each call straight to the host and keeps no state. Fetching and displaying are separate
// calls, and each has to name its space.
class FlurryX {
public:
    static void initializeAds() { initializeAdsJNI(); }
    static void fetchAdsForSpace(const std::string& space) { fetchAdsForSpaceJNI(space.c_str()); }
    static void displayAdsForSpace(const std::string& space) { displayAdsForSpaceJNI(space.c_str()); }
    static void startSession(const std::string& key) { startSessionJNI(key.c_str()); }
    static void logEvent(const std::string& name) { logEventJNI(name.c_str()); }
};

} // namespace lolly
