// A board with the six flavors in two columns, each with a count.
#pragma once

#include "screens/Widgets.h"

#include <array>

namespace lolly {

class CandyCard : public Sprite {
public:
    static constexpr int kFlavors = 6;

    static CandyCard* create(const std::string& font, Color color) { return make<CandyCard>(font, color); }
    CandyCard(const std::string& font, Color color);

    void setCount(int flavor, int count);
    /// A wanted flavor pulses; any other is pale and still.
    void setWanted(int flavor, bool isWanted);

private:
    struct Entry {
        Sprite* icon = nullptr;
        Label* label = nullptr;
    };

    std::array<Entry, kFlavors> entries;
};

} // namespace lolly
