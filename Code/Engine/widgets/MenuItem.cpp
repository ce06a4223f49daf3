/*
 * Shows one of two looks and tells its menu whether a point hits it. The looks are held by
 * reference and visited from draw instead of being added as children, so the pressed flag that the
 * menu sets is enough to switch them.
 */
#include "widgets/MenuItem.h"

#include "scene/Sprite.h"

namespace engine {

MenuItem* MenuItem::create(const std::string& picture, Handler handler)
{
    return create(Sprite::create(picture), std::move(handler));
}

MenuItem* MenuItem::create(const std::string& picture, const std::string& pressedPicture, Handler handler)
{
    return make<MenuItem>(Sprite::create(picture), Sprite::create(pressedPicture), std::move(handler));
}

MenuItem::MenuItem(Node* look, Node* pressedLook, Handler handler) : handler(std::move(handler))
{
    setAnchor(kCenter);
    setLooks(look, pressedLook);
}

void MenuItem::setPicture(const std::string& picture)
{
    Sprite* look = Sprite::create(picture);
    setLooks(look, look);
}

void MenuItem::setLooks(Node* normal, Node* pressed)
{
    normalLook = normal;
    pressedLook = pressed;
    // The normal look alone sets the size, and with it the touch area, so pressing never changes
    // what can be hit. Both looks are centred on it.
    setSize(normal->size());
    normal->setPosition(center());
    pressed->setPosition(center());
}

bool MenuItem::accepts(Point window) const
{
    return enabled && isVisibleInTree() && Rect{{}, size()}.contains(toLocal(window));
}

void MenuItem::draw(const Canvas& canvas) const
{
    (isPressed ? pressedLook : normalLook)->visit(canvas);
}

} // namespace engine
