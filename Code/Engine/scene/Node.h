// The base of everything on stage: a place in the tree, a transform, timers and actions.
// Lengths are points with y up; rotation is in degrees clockwise.
#pragma once

#include "actions/ActionRunner.h"
#include "actions/Scheduler.h"
#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Object.h"

namespace engine {

class Canvas;
class Sprite;
struct Quad;

class Node : public Object, public Scheduler {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }
    ~Node() override;

    /// Where the anchor lies in the parent's space.
    Point position() const { return state.position; }
    void setPosition(Point position) { state.position = position; }
    /// The content's size, before scaling.
    Size size() const { return state.size; }
    float width() const { return state.size.width; }
    float height() const { return state.size.height; }
    void setSize(Size size) { state.size = size; }
    /// The point at fractions of the size, in this node's own space.
    Point at(float x, float y) const { return state.size.at(x, y); }
    Point center() const { return state.size.center(); }
    /// The point that is placed, and scaled and turned about, as fractions of the size.
    void setAnchor(Point anchor) { state.anchor = anchor; }
    /// When false, as for a new layer, the position is that of the lower left corner.
    void setPlacedByAnchor(bool isPlacedByAnchor) { state.isPlacedByAnchor = isPlacedByAnchor; }

    float scale() const { return state.scaleX; }
    float scaleX() const { return state.scaleX; }
    float scaleY() const { return state.scaleY; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    float rotation() const { return state.rotation; }
    void setRotation(float degrees) { state.rotation = degrees; }
    /// Draws the node and its children shifted so that `eye` comes to lie where its origin was.
    /// Touches and space conversions take no notice.
    void setCamera(Point eye) { state.camera = eye; }

    bool isVisible() const { return state.isVisible; }
    void setVisible(bool isVisible) { state.isVisible = isVisible; }
    bool isVisibleInTree() const;
    /// Opacity and colour are the node's own: children do not inherit them.
    int opacity() const { return state.opacity; }
    void setOpacity(int opacity);
    Color color() const { return state.color; }
    void setColor(Color color) { state.color = color; }
    int tag() const { return state.tag; }
    void setTag(int tag) { state.tag = tag; }

    /// The upright box around the content, in the parent's space.
    Rect boundingBox() const;
    Point toWindow(Point local) const;
    Point toLocal(Point window) const;
    Transform toParentTransform() const;
    Transform toWindowTransform() const;

    /// Children draw by z, then by arrival; a negative z draws behind this node. Each form returns the child.
    template <std::derived_from<Node> T>
    T* add(T* child, int z = 0)
    {
        attach(child, z);
        return child;
    }
    /// Adds at a position in points.
    template <std::derived_from<Node> T>
    T* add(T* child, Point position, int z = 0)
    {
        child->setPosition(position);
        return add(child, z);
    }
    Sprite* add(const std::string& picture, Point position, int z = 0);
    /// Adds at fractions of this node's size.
    template <class Child>
    auto* place(const Child& child, Point fractions, int z = 0)
    {
        return add(child, at(fractions.x, fractions.y), z);
    }

    /// Ends the actions and timers of the node and all below it. It stays alive until the frame ends.
    void removeFromParent();
    void removeAllChildren();
    int zOrder() const { return state.z; }
    /// Counts as a new arrival.
    void setZOrder(int z);
    Node* parent() const { return parentNode; }
    /// In drawing order.
    const std::vector<Ref<Node>>& children() const { return childNodes; }
    Node* childWithTag(int tag) const;
    /// This node and all below it, parents first.
    std::vector<Ref<Node>> subtree();

    /// Actions and timers run only while the node is on stage and not paused.
    void run(const Action& action, int tag = kNoTag) { actions.run(*this, action, tag); }
    /// Runs an action, or calls a lambda, after a wait.
    void after(float seconds, const Action& action);
    bool isRunning(int actionTag) const { return actions.isRunning(actionTag); }
    void stopAllActions() { actions.stopAll(); }
    /// Holds this node's own actions and timers, not its children's.
    void setPaused(bool isPaused) { state.isPaused = isPaused; }
    bool isOnStage() const { return state.isOnStage; }

    /// Draws the node with its children on a canvas in the parent's space.
    void visit(const Canvas& canvas) const;

protected:
    /// Called as the node comes on stage, before its children do.
    virtual void onEnter() {}
    /// Called as the node leaves the stage, after its children have.
    virtual void onExit() {}
    /// Draws the node's own content, in its own space.
    virtual void draw(const Canvas&) const {}
    virtual bool clipsChildren() const { return false; }
    /// A quad in the colour and opacity of this node, for draw() to fill in.
    Quad ownQuad() const;

private:
    friend class Director;

    void attach(Node* child, int z);
    void insertByZ(Ref<Node> child);
    void collect(std::vector<Ref<Node>>& nodes);
    void enterStage();
    void exitStage();
    void cleanUp();
    void advance(double seconds);

    struct State {
        Point position;
        Size size;
        Point anchor;
        Point camera;
        float scaleX = 1;
        float scaleY = 1;
        float rotation = 0;
        Color color = kWhite;
        int opacity = kOpaque;
        int tag = kNoTag;
        int z = 0;
        bool isPlacedByAnchor = true;
        bool isVisible = true;
        bool isPaused = false;
        bool isOnStage = false;
    };

    State state;
    Node* parentNode = nullptr;
    std::vector<Ref<Node>> childNodes;
    ActionRunner actions;
};

inline constexpr Point kCenter{0.5f, 0.5f};

} // namespace engine
