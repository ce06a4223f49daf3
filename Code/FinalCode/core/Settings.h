// The publisher's identifiers and addresses, which the asset package keeps in settings.plist.
#pragma once

#include <string>
#include <string_view>

namespace lolly {

/// Empty when the file or the key is missing.
const std::string& setting(std::string_view key);
int numberSetting(std::string_view key);

} // namespace lolly
