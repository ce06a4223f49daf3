// The sources that enter the package as they are: property lists, tile maps and fonts.
#pragma once

#include "baker/Plan.h"

namespace lolly::baker {

void planCopies(const fs::path& sources, Plan& plan);

} // namespace lolly::baker
