// The five categories and their kinds of mission: event, text, first objective, rise with each tier.
#pragma once

#include "core/CyclingCatagory.h"

namespace lolly {

// The kinds take turns, and the objective rises after each full round: make 10, deliver 5, feed
// 10, then make 30, deliver 8, feed 15. A saved mission index relies on the order of this list.
struct Catagory1 : CyclingCatagory {
    Catagory1()
        : CyclingCatagory(1, "story_icon",
                          {{kEventMake, "Make %d %s.", 10, 20, Target::FactoryCandy},
                           {kEventDeliver, "Teleport %d %s from Candy Portal.", 5, 3, Target::AnyCandy},
                           {kEventFeed, "Feed %d %s to the correct kid.", 10, 5, Target::AnyCandy}})
    {
    }
};

// With a single kind each mission is a new tier: 300 coins, then 600, then 900. The text has no %s
// because no candy is targeted.
struct Catagory2 : CyclingCatagory {
    Catagory2()
        : CyclingCatagory(2, "factory_icon",
                          {{kEventCoinsMaker, "Spend %d Coins to Purchase Decorations.", 300, 300}})
    {
    }
};

// The number 3 is part of the save keys, so it must stay unique and unchanged.
struct Catagory3 : CyclingCatagory {
    Catagory3()
        : CyclingCatagory(3, "candystorage_icon",
                          {{kEventCoinsStorage, "Spend %d Coins To purchase from Store.", 300, 300}})
    {
    }
};

// Alternates between its two kinds: 5 coins, 10 portals, 10 coins, 20 portals.
struct Catagory4 : CyclingCatagory {
    Catagory4()
        : CyclingCatagory(4, "teleport_icon",
                          {{kEventCollectCoins, "Collect %d coins while teleporting candies.", 5, 5},
                           {kEventUsePortal, "Use Portal while teleporting Candies %d times.", 10, 10}})
    {
    }
};

// Both kinds start at 1 and rise by 3, to 4 and then 7.
struct Catagory5 : CyclingCatagory {
    Catagory5()
        : CyclingCatagory(5, "restaurant_icon",
                          {{kEventUnhappyKid, "Feed %d %s to wrong Kid.", 1, 3, Target::AnyCandy},
                           {kEventWasteCandy, "Waste %d %s.", 1, 3, Target::AnyCandy}})
    {
    }
};

} // namespace lolly
