// Turns text into white pictures, with the package's fonts.
#pragma once

#include "render/Bitmap.h"

#include <memory>

namespace engine {

enum class Align { Left, Center, Right };

struct TextStyle {
    /// A font file, or a name in the package's "Fonts/aliases.plist".
    std::string font;
    int pixelSize = 0;
    /// Lines are broken between words to fit this many pixels; 0 for no limit.
    int wrapWidth = 0;
    Align align = Align::Center;
};

class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    /// Empty for no text, and for a font that is missing or damaged.
    Bitmap typeset(const std::string& text, const TextStyle& style);

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts;
};

Typesetter& typesetter();

} // namespace engine
