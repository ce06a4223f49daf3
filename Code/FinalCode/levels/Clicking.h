// The buttons of the levels' own menus all click first.
#pragma once

#include "core/GameManager.h"

namespace lolly {

template <class Handler>
auto clicking(Handler handler)
{
    return [handler] {
        gameManager().playButtonClick();
        handler();
    };
}

} // namespace lolly
