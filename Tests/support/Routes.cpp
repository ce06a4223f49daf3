#include "support/Routes.h"

namespace lolly {

const Route& routeThrough(int level)
{
    // clang-format off
    static const std::vector<Route> routes{
        // 1. Strawberry meadow
        {walk(11, 9), jump(15, 8), walk(20, 8), walk(24, 9), jump(27, 8), walk(33, 8)},
        // 2. The first doughnut
        {walk(5, 10), jump(9, 9), walk(11, 9), walk(15, 10), walk(18, 10), walk(28, 10), jump(32, 9),
         walk(33, 9), jump(37, 8), walk(39, 8)},
        // 3. Hot jam
        {walk(9, 9), jump(13, 9), walk(15, 9), jump(19, 8), walk(22, 8), jump(26, 8), walk(37, 8),
         jump(41, 8), walk(47, 8)},
        // 4. Birthday cake
        {walk(5, 13), jump(8, 11), walk(10, 11), jump(13, 9), walk(15, 9), jump(17, 7), jump(21, 6),
         walk(24, 7), walk(27, 9), walk(31, 11), jump(28, 9), jump(25, 7), jump(21, 6)},
        // 5. Marshmallow clouds
        {walk(5, 14), jump(8, 12), walk(11, 12), jump(14, 10), walk(17, 10), jump(20, 8), walk(23, 8),
         jump(27, 8), walk(29, 8), jump(32, 6), walk(41, 6)},
        // 6. Chocolate mine
        {walk(7, 7), jump(11, 6), walk(15, 7), walk(21, 7), walk(25, 11), walk(23, 11), walk(19, 13),
         walk(10, 13), walk(6, 17), walk(7, 17), walk(11, 19), walk(14, 19), jump(17, 18), walk(18, 18),
         walk(22, 19), walk(28, 19)},
        // 7. Candy-cane bridges
        {walk(5, 8), walk(9, 10), jump(12, 8), walk(26, 8), walk(30, 10), jump(33, 8), walk(36, 8),
         jump(40, 7), walk(41, 7), jump(45, 7), walk(51, 7)},
        // 8. Sugar tower
        {walk(10, 25), jump(13, 23), walk(15, 23), jump(17, 21), walk(16, 21), jump(13, 19), walk(9, 19),
         jump(6, 17), walk(4, 17), jump(2, 15), walk(3, 15), jump(6, 13), walk(10, 13), jump(13, 11),
         walk(15, 11), jump(17, 9), walk(16, 9), jump(13, 7), walk(7, 7), jump(3, 6)},
        // 9. Three attics
        {walk(5, 17), walk(2, 17), jump(6, 7), walk(8, 7), walk(12, 17), jump(15, 16), walk(19, 8),
         walk(23, 17), walk(32, 17), walk(35, 17), jump(32, 6), walk(30, 6), walk(27, 17)},
        // 10. Jelly bowl
        {walk(16, 13), jump(13, 12), walk(12, 12), jump(10, 10), jump(7, 8), jump(4, 6), walk(3, 6),
         walk(7, 8), walk(10, 10), walk(13, 12), walk(17, 13), walk(23, 13), jump(26, 12), walk(27, 12),
         jump(29, 10), jump(32, 8), jump(35, 6), walk(36, 6), walk(32, 8), walk(28, 10), jump(25, 8),
         walk(23, 8), walk(20, 13)},
        // 11. Wafer village
        {walk(16, 16), jump(19, 14), walk(20, 14), jump(21, 12), jump(18, 10), walk(17, 10), jump(14, 8),
         walk(13, 8), walk(14, 8), walk(18, 10), jump(22, 12), walk(28, 12), jump(31, 10), walk(32, 10),
         jump(35, 8), walk(38, 8), walk(42, 10), jump(46, 12), walk(52, 12)},
        // 12. Crystal cave
        {walk(5, 10), jump(8, 8), walk(18, 8), jump(22, 7), walk(26, 8), walk(35, 8), walk(39, 12),
         walk(35, 14), walk(31, 16), walk(25, 16), jump(21, 16), walk(15, 16)},
        // 13. Sweetheart
        {walk(13, 20), jump(11, 18), jump(8, 16), jump(5, 14), walk(4, 14), jump(3, 12), jump(6, 10),
         walk(9, 10), jump(13, 10), walk(18, 10), jump(22, 10), walk(25, 10), jump(29, 12), walk(27, 14),
         walk(24, 16), walk(20, 18), jump(17, 16), walk(16, 16)},
        // 14. Candy train
        {jump(5, 11), jump(8, 9), jump(12, 8), walk(14, 9), jump(18, 9), walk(26, 9), jump(30, 9),
         jump(33, 7), walk(37, 9), jump(41, 9), jump(43, 7), walk(45, 7), jump(49, 7), walk(50, 7),
         jump(53, 5), walk(54, 5), walk(58, 13)},
        // 15. Ice-cream mountain
        {walk(6, 18), jump(9, 16), jump(12, 14), jump(15, 12), jump(18, 10), jump(21, 8), jump(24, 6),
         walk(31, 6), walk(35, 10), walk(39, 14), walk(41, 14), jump(45, 16), walk(44, 16), walk(40, 18),
         walk(31, 18), jump(27, 18), walk(18, 18)},
        // 16. The great doughnut
        {walk(25, 21), jump(28, 19), jump(31, 17), jump(34, 15), jump(37, 13), walk(39, 13), jump(41, 11),
         walk(40, 11), jump(37, 9), walk(33, 9), jump(29, 8), walk(28, 8), jump(24, 8), jump(21, 6),
         walk(16, 6), walk(12, 7), walk(8, 11), walk(6, 11), walk(20, 14)},
        // 17. Fudge volcano
        {walk(3, 18), jump(6, 16), jump(9, 14), jump(12, 12), jump(15, 10), walk(17, 10), jump(19, 8),
         walk(23, 8), jump(27, 8), walk(31, 8), walk(35, 10), walk(38, 12), walk(41, 14), walk(45, 16),
         walk(49, 18), walk(27, 18), jump(23, 18), walk(17, 18)},
        // 18. Sugar castle
        {walk(9, 19), jump(13, 19), walk(27, 19), jump(31, 19), walk(39, 19), jump(42, 17), walk(45, 17),
         jump(46, 15), jump(43, 13), walk(38, 13), jump(34, 12), walk(30, 13), walk(27, 13), jump(24, 11),
         walk(22, 11), jump(21, 9), jump(24, 7), walk(27, 7), jump(31, 6), walk(34, 7), jump(38, 6),
         walk(41, 7), jump(44, 5), walk(47, 5)},
        // 19. Sky islands
        {walk(7, 17), jump(11, 16), walk(14, 16), jump(18, 17), walk(21, 17), walk(24, 17), walk(10, 6),
         jump(14, 7), walk(17, 7), jump(21, 6), walk(23, 6), jump(27, 7), walk(30, 7), walk(33, 7),
         walk(40, 17), jump(44, 16), walk(46, 16), jump(50, 15), walk(54, 15)},
        // 20. Doughnut maze
        {walk(8, 16), walk(12, 17), walk(31, 8), jump(34, 6), walk(36, 6), walk(40, 8), walk(25, 17),
         jump(21, 17), walk(19, 17), walk(16, 17), walk(4, 8), jump(8, 7), walk(12, 8), walk(17, 8),
         jump(21, 7), walk(25, 8)},
        // 21. Jam lake
        {walk(6, 14), jump(10, 14), walk(15, 14), jump(19, 14), walk(24, 14), jump(28, 13), walk(36, 13),
         jump(37, 11), jump(34, 9), walk(31, 9), walk(33, 9), jump(37, 11), walk(39, 11), walk(43, 14),
         walk(48, 14), jump(52, 14), walk(54, 14), jump(57, 12), walk(59, 12)},
        // 22. The sweetest palace
        {walk(8, 24), jump(12, 24), walk(15, 24), jump(18, 22), walk(20, 22), jump(23, 20), walk(26, 20),
         walk(30, 22), walk(34, 24), walk(37, 24), jump(41, 24), walk(49, 24), jump(53, 23), walk(8, 13),
         jump(12, 12), walk(14, 12), jump(18, 11), walk(19, 11), jump(23, 11), walk(32, 11), jump(36, 11),
         walk(39, 11)},
    };
    // clang-format on
    return routes.at(level - 1);
}

} // namespace lolly
