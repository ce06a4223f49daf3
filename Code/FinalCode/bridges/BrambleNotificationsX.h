// Asks the host to remind the player after a delay.
#pragma once

#include "bridges/HostMethods.h"

#include <string>

namespace lolly {

class BrambleNotificationsX {
public:
    static void BN_setupLocalNotifications(const std::string& title, const std::string& message, int seconds)
    {
        BN_setupLocalNotificationsJNI(title.c_str(), message.c_str(), seconds);
    }
};

} // namespace lolly
