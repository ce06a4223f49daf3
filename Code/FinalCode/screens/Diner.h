// A child at the restaurant: the body with its wish, a mouth that catches candies and a face that
// tells how they tasted.
#pragma once

#include "screens/Widgets.h"

namespace lolly {

struct Candy;
struct Child;

class Diner : public Node {
public:
    /// Takes the child's demand as it is now. Stands on its position.
    static Diner* create(Child& child) { return make<Diner>(child); }
    explicit Diner(Child& child);

    /// Whether the mouth touches a rectangle of the window.
    bool catches(const Rect& area) const;
    bool likes(const Candy& candy) const;
    bool isHungry() const;
    /// Hungry for a candy that is in stock.
    bool canBeFed() const;
    /// Chews any candy, and pays for one that was wanted.
    void eat(const Candy& candy);

private:
    void feed();
    void correctKidTargeted();
    void wrongKidTargeted();
    void makeFace(const std::string& picture);
    void resetToNormalExpression();

    Child& child;
    Sprite* body = nullptr;
    Sprite* face = nullptr;
    Label* demandLabel = nullptr;
};

} // namespace lolly
