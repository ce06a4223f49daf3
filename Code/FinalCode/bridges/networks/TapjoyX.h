// Connects to Tapjoy.
#pragma once

#include "bridges/HostMethods.h"

#include <string>

namespace lolly {

class TapjoyX {
public:
    // Both strings go to the host's separate Tapjoy class, in this order.
    static void requestTapjoyConnect(const std::string& appId, const std::string& secret)
    {
        requestTapjoyConnectJNI(appId.c_str(), secret.c_str());
    }
};

} // namespace lolly
