/*
 * Turns text into a bitmap of white letters by means of SDL_ttf. A font is opened once for each
 * name and size and kept as long as the typesetter. The text is cut into lines that fit the wrap
 * width, each line is rendered by itself, and the lines are stamped one below another on a page as
 * wide as the widest. Empty text or a font that cannot be opened gives an empty bitmap.
 */
#include "render/Typesetter.h"

#include "base/Log.h"
#include "files/Files.h"
#include "files/PropertyList.h"
#include "render/sdl/Surface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace engine {
namespace {

constexpr auto kAliasTable = "Fonts/aliases.plist";

int widthOf(const std::string& line, TTF_Font* font)
{
    int width = 0;
    TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
    return width;
}

/// A word that is wider than a line gets a line to itself.
std::vector<std::string> breakIntoLines(const std::string& text, TTF_Font* font, int wrapWidth)
{
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    // Line breaks in the text are kept, and an empty line between two others keeps its place.
    for (std::string rest; std::getline(paragraphs, rest);) {
        // A wrap width of 0 or less turns wrapping off.
        while (wrapWidth > 0 && widthOf(rest, font) > wrapWidth) {
            // Starting at 1 passes over a leading space, which would otherwise produce an empty
            // line.
            std::size_t end = rest.find(' ', 1);
            if (end == std::string::npos)
                break;
            // Moves the break on by one word as long as the line fits. If "one two" fits and "one
            // two three" does not, the break moves from 3 to 7 and "three" is left for the next
            // round.
            for (std::size_t next = rest.find(' ', end + 1);
                 next != std::string::npos && widthOf(rest.substr(0, next), font) <= wrapWidth;
                 next = rest.find(' ', end + 1))
                end = next;
            lines.push_back(rest.substr(0, end));
            rest.erase(0, end + 1);
        }
        lines.push_back(rest);
    }
    return lines;
}

/// Both are white, so where they overlap the more opaque pixel is the larger number.
void stamp(Bitmap& page, const Bitmap& line, int left, int top)
{
    // Only the bottom edge is clipped. The line must fit the page sideways, which typeset ensures
    // by making the page as wide as the widest line.
    for (int y = 0; y < std::min(line.height, page.height - top); ++y)
        for (int x = 0; x < line.width; ++x) {
            std::uint32_t& pixel = page.pixels[std::size_t(top + y) * page.width + left + x];
            pixel = std::max(pixel, line.pixels[std::size_t(y) * line.width + x]);
        }
}

} // namespace

struct Typesetter::Fonts {
    Fonts() { TTF_Init(); }

    ~Fonts()
    {
        // Fonts must be closed before SDL_ttf shuts down.
        for (const auto& [key, font] : opened)
            TTF_CloseFont(font);
        TTF_Quit();
    }

    // A failure is remembered as null, so a missing font is looked for only once per size.
    TTF_Font* find(const std::string& name, int pixelSize)
    {
        const auto [entry, isNew] = opened.try_emplace({name, pixelSize});
        if (isNew)
            entry->second = open(name, pixelSize);
        return entry->second;
    }

    TTF_Font* open(const std::string& name, int pixelSize)
    {
        // The table is read when the first font is opened. A name that has no alias in it serves
        // as the path itself.
        if (aliases.isNull() && files().find(kAliasTable))
            aliases = loadPropertyList(kAliasTable);
        const std::string& path = aliases[name].isText() ? aliases[name].text() : name;
        const auto fullPath = files().require(path);
        if (!fullPath)
            return nullptr;
        TTF_Font* font = TTF_OpenFont(fullPath->c_str(), std::max(pixelSize, 1));
        if (font)
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        else
            logError("Cannot read the font {}: {}", path, TTF_GetError());
        return font;
    }

    Value aliases;
    std::map<std::pair<std::string, int>, TTF_Font*> opened;
};

Typesetter::Typesetter() : fonts(std::make_unique<Fonts>()) {}

Typesetter::~Typesetter() = default;

Bitmap Typesetter::typeset(const std::string& text, const TextStyle& style)
{
    TTF_Font* font = fonts->find(style.font, style.pixelSize);
    if (!font || text.empty())
        return {};

    Bitmap page;
    std::vector<Bitmap> lines;
    for (const std::string& line : breakIntoLines(text, font, style.wrapWidth)) {
        const SurfacePtr surface =
            ownSurface(TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255}));
        // A line that yields no surface becomes an empty bitmap, so the lines below it do not move
        // up.
        lines.push_back(surface ? toBitmap(*surface) : Bitmap{});
        page.width = std::max(page.width, lines.back().width);
    }

    const int leading = TTF_FontLineSkip(font);
    // The last line adds its full height instead of the leading: 3 lines with leading 20 and
    // height 24 need 2 * 20 + 24 = 64.
    page.height = (static_cast<int>(lines.size()) - 1) * leading + TTF_FontHeight(font);
    page.pixels.resize(std::size_t(page.width) * page.height);
    for (int top = 0; const Bitmap& line : lines) {
        const int room = page.width - line.width;
        stamp(page, line,
              style.align == Align::Left     ? 0
              : style.align == Align::Center ? room / 2
                                             : room,
              top);
        top += leading;
    }
    return page;
}

} // namespace engine
