// AdColony's video adverts.
#pragma once

#include "bridges/HostMethods.h"

#include <string>

namespace lolly {

class AdColonyX {
public:
    static void initialize(const std::string& appId, const std::string& /*zone*/)
    {
        ac_initializeJNI(appId.c_str());
    }
};

} // namespace lolly
