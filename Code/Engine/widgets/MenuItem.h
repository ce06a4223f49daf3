// A button of a menu, placed by its centre. Its look is drawn between its children of negative z
// and the others.
#pragma once

#include "base/Callback.h"
#include "scene/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    /// May take the tapped item.
    using Handler = Callback<MenuItem&>;

    static MenuItem* create(const std::string& picture, Handler handler);
    static MenuItem* create(const std::string& picture, const std::string& pressedPicture, Handler handler);
    /// Any node, such as a label, as both looks.
    static MenuItem* create(Node* look, Handler handler)
    {
        return make<MenuItem>(look, look, std::move(handler));
    }
    MenuItem(Node* look, Node* pressedLook, Handler handler);

    /// Replaces both looks.
    void setPicture(const std::string& picture);
    bool isEnabled() const { return enabled; }
    void setEnabled(bool isEnabled) { enabled = isEnabled; }

protected:
    void draw(const Canvas& canvas) const override;

private:
    friend class Menu;

    void setLooks(Node* normal, Node* pressed);
    bool accepts(Point window) const;

    Ref<Node> normalLook;
    Ref<Node> pressedLook;
    Handler handler;
    bool enabled = true;
    bool isPressed = false;
};

} // namespace engine
