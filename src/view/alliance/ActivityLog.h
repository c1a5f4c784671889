#pragma once

#include "model/state/AllianceRecords.h"
#include "view/alliance/AllianceLayout.h"
#include "view/alliance/AlliancePane.h"

namespace vantrel {

/// The battles that the alliance's members fought, and the reports that they shared, each a paged
/// list on a tab of its own. A shared report opens in full, and its sharer, the owner and the
/// senators may delete it.
class ActivityLog final : public AlliancePane {
public:
    using AlliancePane::AlliancePane;

    /// Names in the lists stop after this many bytes, at the end of a whole character.
    static constexpr std::size_t shortNameLength = 8;

    void draw() override;
    bool needsMembership() const override { return true; }
    /// Its pages come from answers of their own; an alliance answer leaves them as they are.
    AnswerRedraw afterAnswer() override { return AnswerRedraw::nothing; }
    std::string title() const override;

    void showBrief(const AlliancePage<BattleLogEntry>& page);
    void showShared(const AlliancePage<SharedReportEntry>& page);
    void afterDeleteMailSuccess();

private:
    /// The row of a shared report whose deletion waits for the server.
    struct DeleteTarget {
        Id id = 0;
        Group row;
        Button detailBtn;
        Button deleteBtn;
    };

    void battleTabCallback(int index, const Group& tab);
    void drawSharedRow(const Group& row, const ScrollView& list, const SharedReportEntry& entry);
    void deleteSharedMail(const DeleteTarget& target);

    AllianceRole role = AllianceRole::member;
    TabView activityTabview;
    Group briefLayer;
    Group sharedLayer;
    bool isBriefFilled = false;
    bool isSharedFilled = false;
    bool hasBriefPage = false;
    DeleteTarget activityLogDeleteTarget;
};

/// The first `maxBytes` of a name, ending on a whole character.
std::string shortName(std::string_view name, std::size_t maxBytes = ActivityLog::shortNameLength);

} // namespace vantrel
