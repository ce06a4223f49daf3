/*
 * Typesets a string into a texture and draws that texture inside the label's box. Typesetting
 * works in pixels and layout in points, so sizes are multiplied by the content scale on the way in
 * and divided by it on the way out. The texture is rebuilt only when the text changes; each draw
 * just places it.
 */
#include "widgets/Label.h"

#include "render/Canvas.h"
#include "scene/Director.h"

#include <cmath>

namespace engine {

Label* Label::create(const std::string& text, const std::string& font, float fontSize, Color color,
                     const TextBox& box)
{
    auto* label = make<Label>(text, font, fontSize, box);
    label->setColor(color);
    return label;
}

Label::Label(std::string text, const std::string& font, float fontSize, const TextBox& box)
    : content(std::move(text)),
      box(box),
      pixelsPerPoint(director().contentScale()),
      style{font, static_cast<int>(std::lround(fontSize * pixelsPerPoint)),
            static_cast<int>(box.size.width * pixelsPerPoint), box.align}
{
    setAnchor(kCenter);
    typeset();
}

void Label::setText(const std::string& text)
{
    // The exchange stores the new text and yields the old one, so setting the same text again
    // costs no new texture.
    if (std::exchange(content, text) != text)
        typeset();
}

void Label::typeset()
{
    const Bitmap bitmap = typesetter().typeset(content, style);
    // No pixels means no texture, which draw takes as nothing to show.
    texture = bitmap.pixels.empty() ? nullptr : renderer().createTexture(bitmap);
    const Size textSize = bitmap.size() / pixelsPerPoint;
    setSize({box.size.width > 0 ? box.size.width : textSize.width,
             box.size.height > 0 ? box.size.height : textSize.height});
}

void Label::draw(const Canvas& canvas) const
{
    if (!texture)
        return;
    // With a box 100 high and text 40 high the room is 60, so the text's lower edge lies at 60 for
    // Top, 30 for Center and 0 for Bottom. Text larger than the box makes the room negative and
    // sticks out.
    const Size textSize = texture->pixels / pixelsPerPoint;
    const Size room{width() - textSize.width, height() - textSize.height};
    // Both kinds of alignment count 0, 1, 2 across the box.
    const Point corner =
        room.at(static_cast<float>(box.align) / 2, 1 - static_cast<float>(box.verticalAlign) / 2);

    Quad quad = ownQuad();
    quad.texture = texture.get();
    quad.texturePoints = texturePointsOf({{}, texture->pixels}, *texture);
    canvas.draw(quad, {corner, textSize});
}

} // namespace engine
