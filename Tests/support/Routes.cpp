/*
 * Holds the waypoints that Pilot follows, one list for each of the 22 levels. Pilot presses the
 * jump button before it steers to a jump() cell, and only steers to a walk() cell. Every waypoint
 * starts from where the one before left the creature, so removing or reordering one changes what
 * the next has to manage. The cells are tied to the maps: when a ledge, key, portal or chest
 * moves, the level's route has to move with it. The position in the table is the level's number,
 * so a list put in the middle shifts all later levels.
 */
#include "support/Routes.h"

namespace lolly {

// Level 1 reads element 0, and at() throws std::out_of_range for 0 or 23. The table is built on
// the first call and lasts as long as the process, so the reference stays valid. Rows grow
// downwards: from walk(11, 9) to jump(15, 8) is four columns right and one row up. A row must be
// the one that holds the creature's centre when it stands there, or Pilot never counts it as
// reached. A cell may come twice: level 4 reaches (21, 6) as its seventh waypoint and again as its
// last, after a detour to (31, 11).
const Route& routeThrough(int level)
{
    // clang-format off
    static const std::vector<Route> routes{
        // 1. Strawberry meadow
        {walk(11, 9), jump(15, 8), walk(20, 8), walk(24, 9), jump(28, 8), walk(33, 8)},
        // 2. The first doughnut
        {walk(5, 10), jump(9, 9), walk(11, 9), walk(15, 10), walk(18, 10), walk(28, 10), jump(32, 9),
         walk(33, 9), jump(37, 8), walk(39, 8)},
        // 3. Hot jam
        {walk(10, 9), jump(14, 9), walk(15, 9), jump(19, 8), walk(23, 8), jump(27, 8), walk(37, 8),
         jump(41, 8), walk(47, 8)},
        // 4. Birthday cake
        {walk(6, 13), jump(9, 11), walk(10, 11), jump(13, 9), walk(15, 9), jump(17, 7), jump(21, 6),
         walk(24, 7), walk(27, 9), walk(31, 11), jump(28, 9), walk(27, 9), jump(24, 7), jump(21, 6)},
        // 5. Marshmallow clouds
        {walk(5, 14), jump(8, 12), walk(11, 12), jump(15, 10), walk(18, 10), jump(21, 8), walk(24, 8),
         jump(28, 8), walk(30, 8), jump(33, 6), walk(41, 6)},
        // 6. Chocolate mine
        {walk(7, 7), jump(11, 6), walk(15, 7), walk(21, 7), walk(25, 11), walk(23, 11), walk(19, 13),
         walk(10, 13), walk(6, 17), walk(7, 17), walk(11, 19), walk(14, 19), jump(17, 18), walk(18, 18),
         walk(22, 19), walk(28, 19)},
        // 7. Candy-cane bridges
        {walk(5, 8), walk(9, 10), jump(13, 8), walk(26, 8), walk(30, 10), jump(34, 8), walk(36, 8),
         jump(40, 7), walk(42, 7), jump(46, 7), walk(51, 7)},
        // 8. Sugar tower
        {walk(11, 25), jump(14, 23), walk(15, 23), jump(17, 21), walk(16, 21), jump(12, 19), walk(8, 19),
         jump(5, 17), walk(4, 17), jump(2, 15), walk(3, 15), jump(7, 13), walk(11, 13), jump(14, 11),
         walk(15, 11), jump(17, 9), walk(16, 9), jump(12, 7), walk(7, 7), jump(3, 6)},
        // 9. Three attics
        {walk(5, 17), walk(2, 17), jump(6, 7), walk(8, 7), walk(12, 17), jump(15, 16), walk(19, 8),
         walk(23, 17), walk(32, 17), walk(35, 17), walk(34, 8), jump(31, 6), walk(30, 6), walk(27, 17)},
        // 10. Jelly bowl
        {walk(16, 13), jump(13, 12), walk(12, 12), jump(10, 10), jump(7, 8), jump(4, 6), walk(3, 6),
         walk(7, 8), walk(10, 10), walk(13, 12), walk(17, 13), walk(23, 13), jump(26, 12), walk(27, 12),
         jump(29, 10), jump(32, 8), jump(35, 6), walk(36, 6), walk(32, 8), walk(28, 10), jump(24, 8),
         walk(23, 8), walk(20, 13)},
        // 11. Wafer village
        {walk(16, 16), jump(20, 14), jump(21, 12), jump(17, 10), jump(13, 8), walk(14, 8), walk(18, 10),
         jump(22, 12), walk(28, 12), jump(32, 10), jump(36, 8), walk(38, 8), walk(42, 10), jump(46, 12),
         walk(52, 12)},
        // 12. Crystal cave
        {walk(5, 10), jump(9, 8), walk(18, 8), jump(22, 7), walk(26, 8), walk(35, 8), walk(39, 12),
         walk(38, 12), walk(34, 14), walk(30, 16), walk(24, 16), jump(20, 16), walk(15, 16)},
        // 13. Sweetheart
        {walk(13, 20), jump(11, 18), jump(8, 16), jump(5, 14), walk(4, 14), jump(3, 12), jump(7, 10),
         walk(10, 10), jump(14, 10), walk(19, 10), jump(23, 10), walk(25, 10), jump(29, 12), walk(27, 14),
         walk(24, 16), walk(20, 18), jump(16, 16)},
        // 14. Candy train
        {jump(5, 11), jump(8, 9), jump(11, 8), walk(15, 9), jump(19, 9), walk(26, 9), jump(30, 9),
         jump(33, 7), walk(37, 9), jump(41, 9), jump(43, 7), walk(45, 7), jump(49, 7), walk(50, 7),
         jump(54, 5), walk(58, 13)},
        // 15. Ice-cream mountain
        {walk(6, 18), jump(9, 16), jump(12, 14), jump(15, 12), jump(18, 10), jump(21, 8), jump(24, 6),
         walk(31, 6), walk(35, 10), walk(39, 14), walk(41, 14), jump(45, 16), walk(42, 18), walk(30, 18),
         jump(26, 18), walk(18, 18)},
        // 16. The great doughnut
        {walk(26, 21), jump(29, 19), jump(32, 17), jump(35, 15), jump(38, 13), walk(39, 13), jump(41, 11),
         walk(40, 11), jump(36, 9), walk(33, 9), jump(29, 8), walk(27, 8), jump(23, 7), jump(19, 6),
         walk(16, 6), walk(12, 7), walk(8, 11), walk(6, 11), walk(20, 14)},
        // 17. Fudge volcano
        {walk(4, 18), jump(7, 16), jump(10, 14), jump(13, 12), jump(16, 10), walk(17, 10), jump(19, 8),
         walk(23, 8), jump(27, 8), walk(31, 8), walk(35, 10), walk(38, 12), walk(41, 14), walk(45, 16),
         walk(49, 18), walk(26, 18), jump(22, 18), walk(17, 18)},
        // 18. Sugar castle
        {walk(9, 19), jump(13, 19), walk(28, 19), jump(32, 19), walk(40, 19), jump(43, 17), walk(45, 17),
         jump(46, 15), jump(42, 13), walk(37, 13), jump(33, 12), walk(29, 13), walk(26, 13), jump(23, 11),
         walk(22, 11), jump(21, 9), jump(25, 7), walk(27, 7), jump(31, 6), walk(34, 7), jump(38, 6),
         walk(42, 7), jump(45, 5), walk(47, 5)},
        // 19. Sky islands
        {walk(8, 17), jump(12, 16), walk(15, 16), jump(19, 17), walk(21, 17), walk(24, 17), walk(10, 6),
         jump(14, 7), walk(17, 7), jump(21, 6), walk(24, 6), jump(28, 7), walk(30, 7), walk(33, 7),
         walk(40, 17), jump(44, 16), walk(46, 16), jump(50, 15), walk(54, 15)},
        // 20. Doughnut maze
        {walk(8, 16), walk(12, 17), walk(32, 8), jump(35, 6), walk(36, 6), walk(40, 8), walk(23, 17),
         jump(19, 17), walk(16, 17), walk(3, 8), jump(7, 7), walk(8, 7), walk(12, 8), walk(17, 8),
         jump(21, 7), walk(25, 8)},
        // 21. Jam lake
        {walk(7, 14), jump(11, 14), walk(15, 14), jump(19, 14), walk(24, 14), jump(28, 13), walk(36, 13),
         jump(37, 11), jump(33, 9), walk(30, 9), walk(34, 9), jump(38, 11), walk(39, 11), walk(43, 14),
         walk(48, 14), jump(52, 14), walk(54, 14), jump(57, 12), walk(59, 12)},
        // 22. The sweetest palace
        {walk(8, 24), jump(12, 23), walk(16, 24), jump(19, 22), walk(21, 22), jump(24, 20), walk(27, 20),
         walk(31, 22), walk(35, 24), walk(38, 24), jump(42, 24), walk(49, 24), jump(53, 23), walk(8, 13),
         jump(12, 12), walk(14, 12), jump(18, 11), walk(20, 11), jump(24, 11), walk(32, 11), jump(36, 11),
         walk(39, 11)},
    };
    // clang-format on
    return routes.at(level - 1);
}

} // namespace lolly
