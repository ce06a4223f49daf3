// A button of the restaurant's candy bar: one candy, with a badge that counts its delivered stock.
#pragma once

#include "screens/Widgets.h"

namespace lolly {

struct Candy;

class CandyButton : public MenuItem {
public:
    using Handler = std::function<void(CandyButton&)>;

    static CandyButton* create(Candy& candy, Handler onTap);
    CandyButton(Candy& candy, Sprite* look, Handler onTap);

    void select();
    void deselect();
    void showStock();

    Candy& candy;

private:
    Sprite* badge = nullptr;
    Label* stockLabel = nullptr;
    Sprite* selectionCircle = nullptr;
};

} // namespace lolly
