/*
 * Checks how alliances are given map colours from the number of systems each one holds. Every test
 * builds a count table, loads it into a fresh object and reads the colours back, comparing them
 * with numbered slots or with the one shared colour. Loads build on each other: a second table is
 * judged against the slots given out by the first, so the order of loads within a test matters.
 */
#include <gmock/gmock.h>

#include "model/state/TerritoryColors.h"

namespace vantrel {
namespace {

AllianceTerritoryCount counts(std::initializer_list<std::pair<Id, int>> held) {
    AllianceTerritoryCount table;
    // An id given twice would keep its last number, since each pair overwrites the entry.
    for (const auto& [id, num] : held)
        table[id] = {.id = id, .num = num};
    return table;
}

// Slots are numbered from 1 here and from 0 in the array, so slot(1) reads element 0; passing 0
// would wrap round to a huge index.
std::string_view slot(int number) {
    return TerritoryColors::territoryBg[std::size_t(number - 1)];
}

TEST(TerritoryColors, TheFiveLeadersTakeSlotsInOrderAndTheRestShareOneColour) {
    TerritoryColors colors;
    EXPECT_EQ(colors.getTerritoryColor(11), TerritoryColors::otherAllianceBg) << "before any load";
    // Alliances 12 and 13 tie on 7, so the test accepts slots 2 and 3 in either order. Alliance 16
    // ranks sixth and gets the shared colour, as does id 0 in spite of its 40.
    colors.loadAllianceTerritory(counts({{11, 9}, {12, 7}, {13, 7}, {14, 5}, {15, 3}, {16, 2}, {0, 40}}));
    EXPECT_EQ(colors.getTerritoryColor(11), slot(1));
    EXPECT_THAT((std::vector{colors.getTerritoryColor(12), colors.getTerritoryColor(13)}),
                testing::UnorderedElementsAre(slot(2), slot(3)));
    EXPECT_EQ(colors.getTerritoryColor(14), slot(4));
    EXPECT_EQ(colors.getTerritoryColor(15), slot(5));
    EXPECT_EQ(colors.getTerritoryColor(16), TerritoryColors::otherAllianceBg);
    EXPECT_EQ(colors.getTerritoryColor(0), TerritoryColors::otherAllianceBg);

    colors.clearColorCache();
    EXPECT_EQ(colors.getTerritoryColor(11), TerritoryColors::otherAllianceBg);
    // An empty table still counts as a load: assignment() holds a value afterwards, though no
    // alliance has a slot in it.
    colors.loadAllianceTerritory({});
    ASSERT_TRUE(colors.assignment());
    EXPECT_EQ(colors.getTerritoryColor(11), TerritoryColors::otherAllianceBg) << "an empty assignment";
}

TEST(TerritoryColors, SlotsStickWhileCountedAndPassOnlyToANewcomerAmongTheFive) {
    TerritoryColors colors;
    colors.loadAllianceTerritory(counts({{1, 9}, {2, 8}, {3, 7}, {4, 6}, {5, 5}}));

    // Slot 2's alliance is missing, and nobody new needs a slot: it keeps it.
    colors.loadAllianceTerritory(counts({{1, 9}, {3, 7}, {4, 6}, {5, 5}}));
    EXPECT_EQ(colors.getTerritoryColor(2), slot(2));

    // Missing again, and a newcomer ranks third: it takes slot 2.
    colors.loadAllianceTerritory(counts({{1, 9}, {3, 8}, {6, 7}, {4, 6}, {5, 5}}));
    EXPECT_EQ(colors.getTerritoryColor(6), slot(2));
    EXPECT_EQ(colors.getTerritoryColor(2), TerritoryColors::otherAllianceBg);

    // Alliance 5 falls to seventh but is still counted: it keeps slot 5, and the fifth finds none.
    colors.loadAllianceTerritory(counts({{1, 9}, {3, 8}, {6, 7}, {4, 6}, {7, 5}, {8, 4}, {5, 1}}));
    EXPECT_EQ(colors.getTerritoryColor(5), slot(5));
    EXPECT_EQ(colors.getTerritoryColor(7), TerritoryColors::otherAllianceBg);
}

} // namespace
} // namespace vantrel
