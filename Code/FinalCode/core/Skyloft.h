// The game's application: start-up, saving and resuming, and the director's two set-ups.
#pragma once

#include "LoomApp.h"

namespace lolly {

class Skyloft : public LoomApp {
public:
    void onLaunch() override;
};

} // namespace lolly
