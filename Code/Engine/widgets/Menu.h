// Takes the touches for its items, which are its children. It lies on its parent's origin, answers
// while it and all its ancestors are visible, and fires an item on release over it.
#pragma once

#include "scene/Layer.h"
#include "widgets/MenuItem.h"

namespace engine {

class ScrollView;

class Menu : public Layer {
public:
    /// Ahead of scroll views and of claimers with priority 0.
    static constexpr int kPriority = -100;

    /// Where items overlap, the earlier one is pressed.
    static Menu* create(const std::vector<MenuItem*>& items) { return make<Menu>(items); }
    explicit Menu(const std::vector<MenuItem*>& items);

    bool isEnabled() const { return enabled; }
    void setEnabled(bool isEnabled) { enabled = isEnabled; }

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

protected:
    void onExit() override { letGo(); }

private:
    ScrollView* enclosingScrollView() const;
    bool isStillPressing(const Touch& touch) const;
    void letGo();

    bool enabled = true;
    Ref<MenuItem> heldItem;
    /// The view that shares the finger, so that a drag from an item scrolls. Always an ancestor.
    ScrollView* scrolledView = nullptr;
};

} // namespace engine
