// TrueType text, placed by its centre and white until it is given a colour. Lines break at '\n'.
#pragma once

#include "render/Renderer.h"
#include "render/Typesetter.h"
#include "scene/Node.h"

namespace engine {

enum class VerticalAlign { Top, Center, Bottom };

/// A box gives the label its size and wraps its lines; text that is too tall is not cut off.
struct TextBox {
    Size size;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Center;
};

class Label : public Node {
public:
    /// The font's size is in points.
    static Label* create(const std::string& text, const std::string& font, float fontSize,
                         Color color = kWhite, const TextBox& box = {});
    Label(std::string text, const std::string& font, float fontSize, const TextBox& box);

    const std::string& text() const { return content; }
    void setText(const std::string& text);

protected:
    void draw(const Canvas& canvas) const override;

private:
    void typeset();

    std::string content;
    TextBox box;
    float pixelsPerPoint;
    TextStyle style;
    TexturePtr texture;
};

} // namespace engine
