// Airpush's adverts, which show themselves once started.
#pragma once

#include "bridges/HostMethods.h"

namespace lolly {

class Airpush {
public:
    static void startAirpushSmartAds() { startAirpushSmartAdsJNI(); }
};

} // namespace lolly
