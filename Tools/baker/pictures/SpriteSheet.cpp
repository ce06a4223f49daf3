#include "baker/pictures/SpriteSheet.h"

#include "baker/pictures/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace lolly::baker {
namespace {

/// Pixels of repeated edge around each frame, so that filtering never reaches a neighbour.
constexpr int kBorder = 2;

struct Slot {
    std::string name;
    Drawing drawing;
    int x = 0, y = 0;

    int outerWidth() const { return drawing.width + 2 * kBorder; }
    int outerHeight() const { return drawing.height + 2 * kBorder; }
};

struct Layout {
    std::vector<Slot> slots;
    int width = 0, height = 0;
};

/// Fills rows, tallest frames first, aiming at a square.
Layout pack(const std::map<std::string, Drawing>& frames)
{
    Layout layout;
    double area = 0;
    for (const auto& [name, drawing] : frames) {
        const Slot& slot = layout.slots.emplace_back(Slot{name, drawing});
        area += slot.outerWidth() * slot.outerHeight();
    }
    std::ranges::stable_sort(layout.slots, std::greater(), &Slot::outerHeight);

    int left = 0;
    int top = 0;
    for (Slot& slot : layout.slots) {
        if (left >= std::sqrt(area)) {
            left = 0;
            top = layout.height;
        }
        slot.x = left + kBorder;
        slot.y = top + kBorder;
        left += slot.outerWidth();
        layout.width = std::max(layout.width, left);
        layout.height = std::max(layout.height, top + slot.outerHeight());
    }
    return layout;
}

void saveTexture(const Layout& layout, const fs::path& file)
{
    Bitmap texture(layout.width, layout.height);
    for (const Slot& slot : layout.slots) {
        try {
            texture.paste(Bitmap(slot.drawing), slot.x, slot.y, kBorder);
        } catch (const BakeError& error) {
            throw BakeError(slot.name + ": " + error.what());
        }
    }
    texture.savePng(file);
}

pugi::xml_node addEntry(pugi::xml_node dictionary, const char* key, const char* type)
{
    dictionary.append_child("key").text() = key;
    return dictionary.append_child(type);
}

std::string describe(const Layout& layout, const fs::path& texture)
{
    pugi::xml_document document;
    const auto root = document.append_child("plist").append_child("dict");
    addEntry(root, "texture", "string").text() = texture.filename().c_str();
    const auto frames = addEntry(root, "frames", "dict");
    for (const Slot& slot : layout.slots) {
        const auto frame = addEntry(frames, slot.name.c_str(), "dict");
        addEntry(frame, "x", "integer").text() = slot.x;
        addEntry(frame, "y", "integer").text() = slot.y;
        addEntry(frame, "width", "integer").text() = slot.drawing.width;
        addEntry(frame, "height", "integer").text() = slot.drawing.height;
    }
    return xmlText(document, pugi::format_indent);
}

} // namespace

Job SpriteSheet::job(const std::string& plist) const
{
    std::string ingredients;
    for (const auto& [name, drawing] : frames)
        ingredients += name + drawing.svg;
    const std::string texture = fs::path(plist).replace_extension(".png");
    return {origin, {plist, texture}, ingredients, [layout = pack(frames)](const auto& files) {
                saveTexture(layout, files[1]);
                writeFile(files[0], describe(layout, files[1]));
            }};
}

} // namespace lolly::baker
