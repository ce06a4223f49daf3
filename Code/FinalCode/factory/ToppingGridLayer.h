// The decoration screens' item list: one scrolling column of picture buttons on a panel. It shows the
// locks as they are when it is made, and leaves it to its opener what a pick means.
#pragma once

#include "core/DataProvider.h"
#include "screens/Widgets.h"
#include "widgets/ScrollView.h"

#include <functional>

namespace lolly {

class ToppingGridLayer : public Layer {
public:
    using Handler = std::function<void(Decoration&)>;

    /// The items must outlive the list.
    static ToppingGridLayer* create(Handler onItemSelected, Decorations& items)
    {
        return make<ToppingGridLayer>(std::move(onItemSelected), items);
    }
    ToppingGridLayer(Handler onItemSelected, Decorations& items);

    void enableGrid() { setEnableMenuItems(true); }
    void disableGrid() { setEnableMenuItems(false); }
    void setEnableMenuItems(bool isEnabled);
    void removeFromParentWithAnimation();
    /// For mode buttons, of which the list itself has none.
    static void toppingButtonCallBack(MenuItem& button) { blinkItem(&button); }
    static void icingButtonCallBack(MenuItem& button) { blinkItem(&button); }

private:
    void populateScrollView(Decorations& items);
    void menuItemCallback(MenuItem& button, Decoration& item);

    Handler onItemSelected;
    Sprite* background;
    ScrollView* scrollView;
    Menu* itemsMenu = Menu::create({});
};

} // namespace lolly
