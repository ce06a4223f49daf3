// A clipped window on content that the finger drags along one axis, with inertia and a bounce at
// the ends. Buttons in it take taps only where they can be seen, and a drag from one scrolls.
#pragma once

#include "scene/Layer.h"

namespace engine {

class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical };

    static ScrollView* create(Size viewSize, Direction direction)
    {
        return make<ScrollView>(viewSize, direction);
    }
    ScrollView(Size viewSize, Direction direction);

    /// Add to this node, and give it its size.
    Node* content() const { return container; }
    /// Where the content's lower left corner lies in the view. It is taken as given; only a drag
    /// brings it back between the ends.
    Point offset() const { return container->position(); }
    void setOffset(Point offset);
    void glideTo(float seconds, Point offset);
    /// The offset that shows the content's top right; (0, 0) shows its bottom left.
    Point minOffset() const;

    /// Whether the finger can drag it.
    void setDraggable(bool isDraggable) { draggable = isDraggable; }
    /// Whether any of the node's box is in view.
    bool shows(const Node& node) const;
    bool contains(Point window) const;
    /// The finger has gone far enough to be a drag and no tap.
    bool isDragging() const { return isHeld && hasMoved; }

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override { ccTouchEnded(touch); }

protected:
    bool clipsChildren() const override { return true; }

private:
    float along(Point point) const { return direction == Direction::Horizontal ? point.x : point.y; }
    void halt();
    void scrollBy(float distance);
    /// How far, and to which side, the content has gone past an end.
    float overshoot() const;
    void coast(float seconds);

    Direction direction;
    Node* container;
    bool draggable = true;
    bool isHeld = false;
    bool hasMoved = false;
    float fingerPlace = 0;
    float travelThisFrame = 0;
    /// Points a second.
    float velocity = 0;
};

} // namespace engine
