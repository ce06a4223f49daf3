// PlayHaven's interstitials. The token and the secret never leave the library.
#pragma once

#include "bridges/HostMethods.h"

#include <string>

namespace lolly {

class PlayHavenX {
public:
    static void PH_Initalize(const std::string& /*token*/, const std::string& /*secret*/,
                             const std::string& placement)
    {
        PH_InitalizeJNI(placement.c_str());
    }
};

} // namespace lolly
