/*
 * Holds a draft of a flagship's crew while the player rearranges it. The constructor copies the
 * records into slots and a list of free crews; tapSlot and place then move a crew from one to the
 * other and keep my_crew_list in step. hasChanges compares the slots with a snapshot from
 * construction, and saveRequest turns them into the message to send.
 */
#include "view/flagship/CrewPlacement.h"

#include <algorithm>

namespace vantrel {

CrewPlacement::CrewPlacement(const FlagshipRecord& ship, const std::map<int, CrewRecord>& crews)
    : shipId(ship.id) {
    const auto byId = [&crews](Id id) -> const CrewRecord* {
        const auto found =
            std::ranges::find_if(crews, [id](const auto& entry) { return entry.second.crew_id == id; });
        return found == crews.end() ? nullptr : &found->second;
    };
    // A crew named in a locked slot, or one that this client does not know, is not shown. A crew takes
    // one seat: named in a second open slot too, it leaves that one empty.
    for (int slot = 1; slot <= std::min(ship.open_slot, mostSlots); ++slot) {
        // Creates the entry before any check, so a slot whose crew is skipped still counts as open
        // and empty.
        Slot& open = slots_[slot];
        const auto named = ship.crew.find(slot);
        const Id crewId = named == ship.crew.end() ? 0 : named->second;
        if (std::ranges::find(my_crew_list, crewId) != my_crew_list.end())
            continue;
        if (const CrewRecord* crew = crewId != 0 ? byId(crewId) : nullptr) {
            open = {true, crew->crew_id, crew->type_id, crew->fleet_size, crew->level};
            my_crew_list.push_back(crew->crew_id);
        }
    }
    for (const auto& [type, crew] : crews) {
        // Free means on no flagship and already recruited, which a positive crew id shows.
        if (crew.flagship == 0 && crew.crew_id > 0)
            freeCrewList.push_back({crew.type_id, crew.crew_id, crew.fleet_size, crew.level});
    }
    // Taken after unknown and repeated crews were dropped, so that a page just opened has no
    // changes to save.
    old_slot_data = genSlotData();
    if (isOpen(1))
        current_slot_index = 1;
}

CrewPlacement::Tap CrewPlacement::tapSlot(int slot) {
    const auto open = slots_.find(slot);
    if (open == slots_.end())
        return Tap::selected;
    // Decided before the selection moves; afterwards the first tap on any taken slot would already
    // empty it.
    const bool takeOut = slot == current_slot_index && open->second.istaken;
    current_slot_index = slot;
    if (!takeOut)
        return Tap::selected;
    Slot& taken = open->second;
    std::erase(my_crew_list, taken.crew_id);
    // Has to come before the slot is reset below, which wipes the values read here. The crew joins
    // the end of the list, not its former place.
    freeCrewList.push_back({taken.fromIndex, taken.crew_id, taken.fleet_size, taken.level});
    taken = {};
    return Tap::tookOut;
}

bool CrewPlacement::place(std::size_t freeIndex) {
    const auto open = slots_.find(current_slot_index);
    if (open == slots_.end() || open->second.istaken || freeIndex >= freeCrewList.size())
        return false;
    // A copy, because the erase below moves the later crews down over this one.
    const FreeCrew crew = freeCrewList[freeIndex];
    open->second = {true, crew.crew_id, crew.type_id, crew.fleet_size, crew.level};
    my_crew_list.push_back(crew.crew_id);
    freeCrewList.erase(freeCrewList.begin() + static_cast<std::ptrdiff_t>(freeIndex));
    return true;
}

std::int64_t CrewPlacement::crewFleetSize() const {
    std::int64_t size = 0;
    for (const auto& [number, slot] : slots_)
        size += slot.fleet_size;
    return size;
}

std::map<int, Id> CrewPlacement::genSlotData() const {
    std::map<int, Id> data;
    for (const auto& [number, slot] : slots_)
        data[number] = slot.crew_id;
    return data;
}

FlagshipSaveRequest CrewPlacement::saveRequest() const {
    FlagshipSaveRequest request{.id = shipId};
    // Slots go out in ascending order with 0 for an empty one, so the position gives the slot:
    // crews 7 and 9 in slots 1 and 3 of three become 7, 0, 9. The captain is the crew in slot 1
    // and is left unset when that is empty.
    for (const auto& [number, slot] : slots_)
        request.slots.push_back(slot.crew_id);
    if (!request.slots.empty() && request.slots.front() != 0)
        request.captain = request.slots.front();
    return request;
}

} // namespace vantrel
