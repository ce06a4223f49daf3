// A picker that slides in at the left edge with up to six items of the catalog, and slides out with the
// first pick. No screen opens it.
#pragma once

#include "core/BaseItem.h"
#include "screens/Widgets.h"

#include <functional>

namespace lolly {

class PopupLayer : public Layer {
public:
    using SelectHandler = std::function<void(BaseItem&)>;
    using CloseHandler = std::function<void()>;

    /// Either handler may be empty. A locked item is handed over like any other.
    static PopupLayer* create(SelectHandler onSelect = {}, CloseHandler onClose = {},
                              const std::vector<BaseItem*>& items = {})
    {
        return make<PopupLayer>(std::move(onSelect), std::move(onClose), items);
    }
    static PopupLayer* layer() { return create(); }
    PopupLayer(SelectHandler onSelect, CloseHandler onClose, const std::vector<BaseItem*>& items);

    void enableLayer() { menu->setEnabled(true); }
    void disableLayer() { menu->setEnabled(false); }
    /// Closes at once, without a pick.
    void clossButtonCallBack();
    void removeFromParentWithAnimation();

private:
    void populateScrollView(const std::vector<BaseItem*>& items);
    void menuItemCallback(BaseItem& item);
    /// From the window's left edge to so many panel widths right of it.
    Action slide(float panelWidths);

    SelectHandler onSelect;
    CloseHandler onClose;
    Sprite* background;
    Menu* menu;
};

} // namespace lolly
