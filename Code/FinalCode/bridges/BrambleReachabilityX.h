// Asks the host whether there is a network.
#pragma once

#include "bridges/HostCalls.h"

namespace lolly {

class BrambleReachabilityX {
public:
    static constexpr int kNetworkPresent = 2;

    static int ReturnNetworkStatus()
    {
        return callHost(kAdsHandlerClass, "NetworkIsPresent", {}, HostResult::Int);
    }
};

} // namespace lolly
