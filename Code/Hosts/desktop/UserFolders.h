// Where a desktop keeps a user's things, by the freedesktop.org conventions.
#pragma once

#include <filesystem>

namespace lolly {

/// $XDG_DATA_HOME/lollyvale, or ~/.local/share/lollyvale.
std::filesystem::path defaultDataFolder();
/// The user's own pictures folder, whatever the desktop's language calls it, or ~/Pictures.
std::filesystem::path picturesFolder();

} // namespace lolly
