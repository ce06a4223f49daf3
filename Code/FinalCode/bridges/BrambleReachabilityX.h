// Asks the host whether there is a network.
#pragma once

#include "bridges/HostCalls.h"

namespace lolly {

class BrambleReachabilityX {
public:
    /// 2 when there is one.
    static int ReturnNetworkStatus()
    {
        return callHost(kAdsHandlerClass, "NetworkIsPresent", {}, HostResult::Int);
    }
};

} // namespace lolly
