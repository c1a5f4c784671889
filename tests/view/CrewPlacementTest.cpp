/*
 * Checks how crews are assigned to a flagship's slots: which slots count, which crews are on
 * offer, and what a tap, a placement and a save do. The tests share one fixture of a flagship
 * record and a crew map from which a placement is built. Two of them edit that record and then
 * construct a fresh placement from it. A separate table checks the letters shown for skills.
 */
#include <gmock/gmock.h>

#include "view/flagship/CrewPlacement.h"
#include "view/flagship/SkillRow.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Tap = CrewPlacement::Tap;

CrewRecord crew(int type, Id id, Id flagship, std::int64_t fleetSize) {
    return {.type_id = type, .crew_id = id, .level = 1, .fleet_size = fleetSize, .flagship = flagship};
}

/// Flagship 7 with three open slots: the captain (crew 11) in slot 1, crew 99 that nobody knows in slot 2,
/// and crew 13 in the locked slot 4. Crew 12 is free, 14 serves on flagship 8, and 626 is not recruited.
struct Placement : testing::Test {
    FlagshipRecord ship{.id = 7, .open_slot = 3, .crew = {{1, 11}, {2, 99}, {3, 0}, {4, 13}}};
    std::map<int, CrewRecord> crews{{621, crew(621, 11, 7, 60)},
                                    {622, crew(622, 12, 0, 25)},
                                    {623, crew(623, 13, 7, 40)},
                                    {624, crew(624, 14, 8, 30)},
                                    {626, crew(626, 0, 0, 30)}};
    // Declared after ship and crews, because members are initialised in order and this one is
    // built from both.
    CrewPlacement placement{ship, crews};

    std::vector<int> freeTypes() const {
        std::vector<int> types;
        for (const auto& free : placement.freeCrews())
            types.push_back(free.type_id);
        return types;
    }
};

TEST_F(Placement, OnlyOpenSlotsAndKnownCrewsCountAndOnlyRecruitedFreeCrewsAreOffered) {
    EXPECT_THAT(placement.genSlotData(), ElementsAre(Pair(1, 11), Pair(2, 0), Pair(3, 0)));
    // 60 is the captain alone; crew 13 would add 40, but its slot 4 lies beyond the open three.
    EXPECT_EQ(placement.crewFleetSize(), 60);
    EXPECT_THAT(freeTypes(), ElementsAre(622));
    EXPECT_EQ(placement.selected(), 1);
    EXPECT_FALSE(placement.hasChanges());
}

TEST_F(Placement, ASecondTapOnTheSelectedSlotTakesTheCrewOutAndPuttingItBackIsNoChange) {
    EXPECT_EQ(placement.tapSlot(1), Tap::tookOut);
    // The crew taken out is listed behind the one already free, so in the calls to place below
    // index 0 is crew 12 and index 1 is crew 11.
    EXPECT_THAT(freeTypes(), ElementsAre(622, 621));
    EXPECT_EQ(placement.crewFleetSize(), 0);
    EXPECT_TRUE(placement.hasChanges());
    EXPECT_TRUE(placement.place(1));
    EXPECT_FALSE(placement.hasChanges());
    EXPECT_FALSE(placement.place(0)) << "the selected slot is taken";

    EXPECT_EQ(placement.tapSlot(3), Tap::selected);
    EXPECT_TRUE(placement.place(0));
    EXPECT_THAT(placement.placed(), ElementsAre(11, 12));
    const FlagshipSaveRequest request = placement.saveRequest();
    // Slots are sent by position up to the last open one, so the empty slot 2 goes as 0, while
    // placed() skips it.
    EXPECT_THAT(request.slots, ElementsAre(11, 0, 12));
    EXPECT_EQ(request.captain, 11);
}

TEST_F(Placement, ACrewNamedInTwoOpenSlotsTakesOnlyTheFirstAndLeavesItWhole) {
    ship.crew[3] = 11;
    CrewPlacement twice{ship, crews};
    EXPECT_THAT(twice.genSlotData(), ElementsAre(Pair(1, 11), Pair(2, 0), Pair(3, 0)));
    EXPECT_THAT(twice.placed(), ElementsAre(11));
    // 60 and not 120, since a crew named twice is counted once.
    EXPECT_EQ(twice.crewFleetSize(), 60);

    EXPECT_EQ(twice.tapSlot(1), Tap::tookOut);
    EXPECT_EQ(twice.crewFleetSize(), 0);
    EXPECT_THAT(twice.placed(), ElementsAre());
    ASSERT_EQ(twice.freeCrews().size(), 2u);
    EXPECT_EQ(twice.freeCrews().back().crew_id, 11);
    EXPECT_EQ(twice.tapSlot(3), Tap::selected) << "slot 3 was left empty, so it has nothing to give back";
    EXPECT_TRUE(twice.place(1));
    // Index 1 was crew 11, behind crew 12. It now stands in slot 3 alone, and the slot it left is
    // sent as 0.
    EXPECT_THAT(twice.saveRequest().slots, ElementsAre(0, 0, 11));
}

TEST_F(Placement, WithoutAnOpenSlotNothingIsSelectedOrPlacedAndTheCaptainIsLeftOut) {
    ship.open_slot = 0;
    CrewPlacement closed{ship, crews};
    EXPECT_EQ(closed.selected(), 0);
    EXPECT_FALSE(closed.place(0));
    EXPECT_TRUE(closed.saveRequest().slots.empty());

    // Slot 1 is emptied and slot 2 still names the unknown crew 99, so no known crew is placed and
    // the request carries no captain.
    ship.open_slot = 2;
    ship.crew[1] = 0;
    EXPECT_FALSE(CrewPlacement(ship, crews).saveRequest().captain);
}

TEST(SkillRow, SevenAndTenShareALetterAndAnUnknownSkillShowsZero) {
    const struct {
        int skill;
        const char* letter;
    } cases[] = {{1, "A"}, {2, "S"}, {7, "D"}, {9, "X"}, {10, "D"}, {0, "0"}, {11, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(skillLetter(c.skill), c.letter) << c.skill;
}

} // namespace
} // namespace vantrel
