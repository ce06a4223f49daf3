// Finds the pictures and sprite sheet frames that a folder of SVG sheets exports.
#pragma once

#include "baker/Plan.h"

namespace lolly::baker {

void planPictures(const fs::path& folder, Plan& plan);

} // namespace lolly::baker
