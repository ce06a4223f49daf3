// A heavier sleeper than the plain AI.
#pragma once

#include "levels/AI.h"

namespace lolly {

class Enemy : public AI {
public:
    float sleepTime() const override { return 1; }
};

} // namespace lolly
