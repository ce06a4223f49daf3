/*
 * Maintains a tree in which a parent owns its children and a child points back without owning.
 * Stage entry and exit, clean-up and drawing walk it recursively. Hooks called on the way may
 * change the tree, so the walks for entry and exit go over a copy of the child list. That list
 * stays sorted by z, which both insertion and drawing depend on.
 */
#include "scene/Node.h"

#include "actions/Actions.h"
#include "render/Canvas.h"
#include "scene/Sprite.h"

#include <algorithm>

namespace engine {

// A child may live on through another reference and must not point to a dead parent.
Node::~Node()
{
    for (Node* child : childNodes)
        child->parentNode = nullptr;
}

void Node::setScale(float x, float y)
{
    state.scaleX = x;
    state.scaleY = y;
}

void Node::setOpacity(int opacity)
{
    state.opacity = std::clamp(opacity, 0, kOpaque);
}

bool Node::isVisibleInTree() const
{
    return state.isVisible && (!parentNode || parentNode->isVisibleInTree());
}

Transform Node::toParentTransform() const
{
    const Point anchor = at(state.anchor.x, state.anchor.y);
    Transform transform = Transform::turnAndScale(state.rotation, state.scaleX, state.scaleY);
    // Chooses the origin so that the anchor lands on the position. With size 100x50, a central
    // anchor, scale 2 and position (200, 100) it is (100, 50). When placed by the corner, the
    // unscaled anchor offset is added, giving (150, 75).
    transform.origin = state.position + (state.isPlacedByAnchor ? Point{} : anchor) - transform.apply(anchor);
    return transform;
}

Transform Node::toWindowTransform() const
{
    return parentNode ? parentNode->toWindowTransform() * toParentTransform() : toParentTransform();
}

Rect Node::boundingBox() const
{
    return Rect::around(toParentTransform().apply(Rect{{}, state.size}));
}

Point Node::toWindow(Point local) const
{
    return toWindowTransform().apply(local);
}

Point Node::toLocal(Point window) const
{
    return toWindowTransform().inverse().apply(window);
}

Sprite* Node::add(const std::string& picture, Point position, int z)
{
    return add(Sprite::create(picture), position, z);
}

void Node::attach(Node* child, int z)
{
    // Leaving the former parent also ends the child's actions and timers.
    child->removeFromParent();
    child->parentNode = this;
    child->state.z = z;
    insertByZ(child);
    if (state.isOnStage)
        child->enterStage();
}

void Node::insertByZ(Ref<Node> child)
{
    // The upper bound puts a newcomer behind its equals, so it is drawn after them.
    const auto place = std::ranges::upper_bound(childNodes, child->zOrder(), {}, &Node::zOrder);
    childNodes.insert(place, std::move(child));
}

void Node::setZOrder(int z)
{
    state.z = z;
    if (!parentNode)
        return;
    // Erasing drops the parent's reference, which may be the last one.
    Ref<Node> self = this;
    std::erase(parentNode->childNodes, this);
    parentNode->insertByZ(std::move(self));
}

void Node::removeFromParent()
{
    if (!parentNode)
        return;
    keepUntilFrameEnds(this);
    exitStage();
    cleanUp();
    // An exit hook may have removed the node already.
    if (Node* parent = std::exchange(parentNode, nullptr))
        std::erase(parent->childNodes, this);
}

void Node::removeAllChildren()
{
    // Each removal shortens the list itself, hence the copy.
    for (Node* child : std::vector(childNodes))
        child->removeFromParent();
}

Node* Node::childWithTag(int tag) const
{
    const auto found = std::ranges::find(childNodes, tag, &Node::tag);
    return found == childNodes.end() ? nullptr : found->get();
}

std::vector<Ref<Node>> Node::subtree()
{
    std::vector<Ref<Node>> nodes;
    collect(nodes);
    return nodes;
}

void Node::collect(std::vector<Ref<Node>>& nodes)
{
    nodes.emplace_back(this);
    for (Node* child : childNodes)
        child->collect(nodes);
}

void Node::after(float seconds, const Action& action)
{
    run(sequence({delay(seconds), action}));
}

void Node::enterStage()
{
    if (std::exchange(state.isOnStage, true))
        return;
    onEnter();
    // An earlier hook may have taken this node off the stage or moved a child elsewhere, so both
    // are checked for each child.
    for (Node* child : std::vector(childNodes))
        if (state.isOnStage && child->parentNode == this)
            child->enterStage();
}

void Node::exitStage()
{
    if (!std::exchange(state.isOnStage, false))
        return;
    // The flag is already down here, so a hook that removes this node does not start a second
    // exit.
    for (Node* child : std::vector(childNodes))
        child->exitStage();
    onExit();
}

void Node::cleanUp()
{
    stopAllActions();
    unscheduleAll();
    for (Node* child : childNodes)
        child->cleanUp();
}

void Node::advance(double seconds)
{
    if (state.isOnStage && !state.isPaused)
        advanceTimers(seconds);
    // Checked again because a timer may just have paused the node or removed it.
    if (state.isOnStage && !state.isPaused)
        actions.advance(seconds);
}

void Node::visit(const Canvas& canvas) const
{
    if (!state.isVisible)
        return;
    // The camera shift applies innermost, so it moves this node's content and children but leaves
    // the node's own place alone.
    Canvas own = canvas.transformed(toParentTransform() * Transform::shift(-state.camera));
    if (clipsChildren())
        own = own.clipped({{}, state.size});

    // Relies on the sorting: the negative ones come first, and the second loop carries on where
    // this one stops.
    auto child = childNodes.begin();
    for (; child != childNodes.end() && (*child)->zOrder() < 0; ++child)
        (*child)->visit(own);
    draw(own);
    for (; child != childNodes.end(); ++child)
        (*child)->visit(own);
}

Quad Node::ownQuad() const
{
    return {.color = state.color, .opacity = static_cast<std::uint8_t>(state.opacity), .source = this};
}

} // namespace engine
