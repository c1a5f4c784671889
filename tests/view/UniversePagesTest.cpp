/*
 * Checks how a universe of galaxies and systems is cut into pages of four systems, and how page
 * numbers and coordinates wrap round at its ends.
 */
#include <climits>

#include <gtest/gtest.h>

#include "view/galaxy/UniversePages.h"

namespace vantrel {
namespace {

using Systems = std::vector<SystemCoord>;

TEST(UniversePages, RunThroughTheGalaxiesAndEndShort) {
    // 3 galaxies of 7 make 21 systems: page 2 takes the fifth to the eighth, and page 6 holds the
    // one left over.
    const UniversePages pages(3, 7);
    EXPECT_EQ(pages.calcCoords(2), (Systems{{1, 5}, {1, 6}, {1, 7}, {2, 1}}));
    EXPECT_EQ(pages.calcCoords(6), (Systems{{3, 7}}));
    EXPECT_EQ(pages.coords_to_midpage({2, 1}), 2);
    EXPECT_EQ(pages.coords_to_midpage({2, 2}), 3);
}

TEST(UniversePages, WrapEvenWhenThereAreFewerPagesThanLayers) {
    for (const int page : {-2, 0, 1, 4})
        EXPECT_EQ(UniversePages(1, 4).wrap(page), 1);
    EXPECT_EQ(UniversePages(1, 8).wrap(1 - 3), 2);
    EXPECT_EQ(UniversePages(1, 8).wrap(2 + 3), 1);
}

TEST(UniversePages, StepAroundAUniverseOfAnySize) {
    EXPECT_EQ(UniversePages(3, 7).neighbour({1, 1}, -1), (SystemCoord{3, 7}));
    EXPECT_EQ(UniversePages(3, 7).neighbour({3, 1}, -1), (SystemCoord{2, 7}));
    EXPECT_EQ(UniversePages(0, -5).neighbour({4, 4}, 1), (SystemCoord{1, 1}));
    // The step has to wrap without working out INT_MAX + 1.
    EXPECT_EQ(UniversePages(INT_MAX, INT_MAX).neighbour({INT_MAX, INT_MAX}, 1), (SystemCoord{1, 1}));
}

} // namespace
} // namespace vantrel
