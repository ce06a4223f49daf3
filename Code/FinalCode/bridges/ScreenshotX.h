// Asks the host for a photo of the screen. The host chooses its size.
#pragma once

#include "bridges/HostMethods.h"

#include <string>

namespace lolly {

class ScreenshotX {
public:
    static void saveScreenshotToGallery(const std::string& album, float /*width*/, float /*height*/)
    {
        saveScreenshotToGalleryJNI(album.c_str());
    }
};

} // namespace lolly
