#pragma once

#include <array>
#include <vector>

#include "model/state/AllianceRecords.h"
#include "view/alliance/AlliancePane.h"
#include "view/alliance/RelationSearch.h"

namespace vantrel {

/// The alliance's allies, its enemies and the alliances that ask to be allied, each on a tab, with
/// the counts against the server's limits; and a search through which the owner offers or ends an
/// alliance and marks or unmarks an enemy (`RelationSearch`). What the server confirms changes the
/// lists in place.
class DiplomacyPage final : public AlliancePane {
public:
    DiplomacyPage(AllianceView& screen, AllianceRelations relations);

    void draw() override;
    bool needsMembership() const override { return true; }
    /// Its lists come from answers of their own; an alliance answer leaves them as they are.
    AnswerRedraw afterAnswer() override { return AnswerRedraw::nothing; }
    std::string title() const override;

    void showSearchListview(const std::vector<RelationAlliance>& alliances);
    void refreshSearchRowAfterRequest(RelationState state);
    /// Applies a change that the server confirmed: alliance `id` now stands in `state`.
    void refreshRelationTabData(const RelationAlliance& change, RelationState state);
    /// The same for an alliance of the three lists.
    void refreshRelationTabData(Id id, RelationState state);

    const AllianceRelations& relations() const { return relationData; }

private:
    void relationTabCallback(int index, const Group& tab);
    void drawTab(int index, const Group& tab);
    void drawList(const Group& tab, const std::vector<RelationAlliance>& list, int index);
    void showRelationPendingIcon();
    void refreshCounts();
    void listAction(const RelationAlliance& entry, const std::string& sentence, void (User::*send)(Id));
    void openSearchPanel();

    AllianceRelations relationData;
    TabView relationTabview;
    std::array<bool, 3> isFilled{};
    Text amityNumText;
    Text enemyNumText;
    Image newPendingIcon;

    RelationSearch search{kit, [this](const RelationAlliance& alliance, RelationState state) {
                              refreshRelationTabData(alliance, state);
                          }};
};

} // namespace vantrel
