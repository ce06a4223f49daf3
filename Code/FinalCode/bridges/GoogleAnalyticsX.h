// Reports screens and events to the host's analytics service.
#pragma once

#include "bridges/HostMethods.h"

#include <string>

namespace lolly {

// Hands its strings on as C strings and keeps no state. The tracking id is given only to
// GA_initServices(); screens and events go out without it.
class GoogleAnalyticsX {
public:
    static void GA_initServices(const std::string& trackingId) { GA_initServicesJNI(trackingId.c_str()); }
    static void GA_sendScreenMeasurement(const std::string& screen)
    {
        GA_sendScreenMeasurementJNI(screen.c_str());
    }
    static void GA_sendEvent(const std::string& category, const std::string& action, const std::string& label)
    {
        GA_sendEventJNI(category.c_str(), action.c_str(), label.c_str());
    }
};

} // namespace lolly
