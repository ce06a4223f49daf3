// The screens and unopened popups that tools can open directly, by class name.
#pragma once

#include <string>
#include <vector>

namespace lolly {

/// The class of the screen under a popup that is opened by itself.
inline constexpr auto kPlainScreen = "ColorLayer";

std::vector<std::string> screenNames();

/// Puts the screen in place of the running one at the end of the frame. `level` counts from 1 and
/// is for LevelLayer, which is played with Bite, on easy.
void openScreen(const std::string& name, int level = 1);

} // namespace lolly
