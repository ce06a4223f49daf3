// One exported element as an SVG document of its own, holding only what the element refers to.
#pragma once

#include "baker/pictures/Sheet.h"

namespace lolly::baker {

struct Drawing {
    std::string svg;
    int width = 0, height = 0;
};

Drawing extractDrawing(const Sheets& sheets, const Sheet& sheet, pugi::xml_node element);

} // namespace lolly::baker
