#pragma once

#include <functional>
#include <vector>

#include "model/state/AllianceRecords.h"
#include "view/kit/Kit.h"

namespace vantrel {

/// Says no, with a notice, to anyone but the alliance's owner, who alone changes its relations.
bool mayChangeRelations(Kit& kit);

/// The panel over the diplomacy page in which the owner finds an alliance and offers or ends an
/// alliance with it, or marks or unmarks it as an enemy. It closes itself, and tells the page of each
/// change that the server confirmed.
class RelationSearch {
public:
    using Changed = std::function<void(const RelationAlliance& alliance, RelationState state)>;

    RelationSearch(Kit& kit, Changed changed) : kit(kit), changed(std::move(changed)) {}
    RelationSearch(const RelationSearch&) = delete;

    /// Over `parent`, in `area`, and asks for every alliance.
    void open(const Group& parent, Rect area);
    void close();
    void showResults(const std::vector<RelationAlliance>& alliances);
    /// The change asked for last was accepted: that alliance now stands in `state`.
    void settle(RelationState state);

private:
    struct Row {
        RelationAlliance alliance;
        Group row;
        Group buttons;
    };

    void showInstructions();
    void drawButtons(std::size_t index);
    void ask(std::size_t index, const std::string& sentence, void (User::*send)(Id));

    Kit& kit;
    Changed changed;
    Rect area;
    Group panel;
    TextField input;
    Group results;
    /// The instructions, while they stand over the search.
    Group instructions;
    std::vector<Row> rows;
    /// The row whose change waits for the server.
    std::size_t asked = 0;
};

} // namespace vantrel
