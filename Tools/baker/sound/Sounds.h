// Reads a folder of sound recipes. Docs/assets.md describes their format.
#pragma once

#include "baker/Plan.h"

namespace lolly::baker {

void planSounds(const fs::path& folder, Plan& plan);

} // namespace lolly::baker
