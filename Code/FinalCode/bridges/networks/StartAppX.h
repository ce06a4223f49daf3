// StartApp's interstitials.
#pragma once

#include "bridges/HostMethods.h"

namespace lolly {

// Two plain calls to the host, with no arguments and no result to check.
class StartAppX {
public:
    static void SA_initInterstial() { SA_initInterstialJNI(); }
    static void SA_presentInterstial() { SA_presentInterstialJNI(); }
};

} // namespace lolly
