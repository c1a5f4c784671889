#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/state/ItemRecords.h"

namespace vantrel {

/// The crews that the player places on one flagship's open slots while its manage page is open, and the
/// recruited crews that are still free. It is made afresh from the game state at every build of the
/// page, so nothing of an earlier build (a selected slot, a placement) outlives it. Nothing here reaches
/// the server: the page saves it.
class CrewPlacement {
public:
    struct Slot {
        bool istaken = false;
        Id crew_id = 0;
        int fromIndex = 0; ///< The crew's type.
        std::int64_t fleet_size = 0;
        int level = 0;
    };

    struct FreeCrew {
        int type_id = 0;
        Id crew_id = 0;
        std::int64_t fleet_size = 0;
        int level = 0;
    };

    enum class Tap {
        selected,
        /// The slot was selected already, and the crew in it went back to the free ones.
        tookOut,
    };

    static constexpr int mostSlots = 10;

    /// Slots 1 to `open_slot` are open. Slot 1 is selected when there is an open slot at all.
    CrewPlacement(const FlagshipRecord& ship, const std::map<int, CrewRecord>& crews);

    bool isOpen(int slot) const { return slots_.contains(slot); }
    /// 0 for none.
    int selected() const { return current_slot_index; }
    Tap tapSlot(int slot);
    /// Puts that free crew into the selected slot. False, with nothing changed, unless an empty slot is
    /// selected.
    bool place(std::size_t freeIndex);

    const std::map<int, Slot>& slots() const { return slots_; }
    const std::vector<FreeCrew>& freeCrews() const { return freeCrewList; }
    /// The crews on the slots, in the order they were placed.
    const std::vector<Id>& placed() const { return my_crew_list; }
    /// Of the crews on the slots.
    std::int64_t crewFleetSize() const;

    /// The crew id in each open slot by slot number, 0 for an empty one.
    std::map<int, Id> genSlotData() const;
    bool hasChanges() const { return genSlotData() != old_slot_data; }
    FlagshipSaveRequest saveRequest() const;

private:
    Id shipId;
    std::map<int, Slot> slots_;
    std::vector<FreeCrew> freeCrewList;
    std::vector<Id> my_crew_list;
    std::map<int, Id> old_slot_data;
    int current_slot_index = 0;
};

} // namespace vantrel
