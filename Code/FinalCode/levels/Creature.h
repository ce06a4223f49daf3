// The two creatures that carry candies through a level, and how they differ.
#pragma once

#include "core/GameManager.h"

namespace lolly {

struct Creature {
    static const Creature& of(CreatureType type);

    CreatureType type;
    const char* name;
    const char* logName;
    /// Candies in its pocket.
    int capacity;
    int fee;
    /// Given for setting out, and again for a win.
    int xp;
};

inline constexpr Creature kBite{CreatureType::Bite, "Bite", "Bite", 10, 100, 30};
inline constexpr Creature kCottie{CreatureType::Cottie, "Cottie", "Cotty", 20, 300, 20};

inline const Creature& Creature::of(CreatureType type)
{
    return type == CreatureType::Cottie ? kCottie : kBite;
}

} // namespace lolly
