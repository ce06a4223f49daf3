// Asks the host to post a story with the latest photo.
#pragma once

#include "bridges/HostMethods.h"

#include <string>

namespace lolly {

class FacebookX {
public:
    static void FB_postWithLatestImage(const std::string& text) { FB_postStoryjni(text.c_str()); }
};

} // namespace lolly
