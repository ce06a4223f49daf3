// The small things that screens and popups are furnished with: labels, buttons and flourishes.
#pragma once

#include "Engine.h"
#include "Loom++.h"
#include "core/Fonts.h"

#include <string>

namespace lolly {

inline constexpr Point kLeftMiddle{0, 0.5f};

/// The size is in picture pixels, so the text keeps its proportion to the picture it lies on.
Label* makeLabel(const std::string& text, float pixels, Color color = kTextPink,
                 const std::string& font = kFontRocko);

/// The size is for a window 1024 points high.
Label* makeAdjustedLabel(const std::string& text, float size, Color color = kWhite);

/// The position is in points of the menu's parent.
MenuItem* makeButton(const std::string& picture, Point position, MenuItem::Handler handler);

/// Swells and comes back in a fifth of a second.
void blinkItem(Node* item, float peakScale = 1.2f);

/// Half a second of fireworks, at fractions of the node.
void addFireworks(Node* parent, Point fractions = kCenter);

/// A picture that fades in behind the node, at fractions of it.
Sprite* fadeInBehind(Node* parent, const std::string& picture, Point fractions);
/// Fades a node out and removes it. Null is left alone.
void fadeAway(Node* node);

void playClick();

} // namespace lolly
