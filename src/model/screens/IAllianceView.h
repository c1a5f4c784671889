#pragma once

#include <vector>

#include "model/state/AllianceRecords.h"

namespace vantrel {

/// The alliance screen with all its pages.
class IAllianceView {
public:
    virtual ~IAllianceView() = default;

    virtual void show() {}
    /// Closes the innermost open page.
    virtual void closeButtonCallback() {}
    virtual void destroy() {}
    /// After an alliance answer: moves on from an alliance's information page. False when none is open.
    virtual bool refreshInfoPage() { return false; }
    /// After an alliance answer: redraws the search, the members, the storage or the home, whichever is open.
    virtual void refreshOpenPage() {}
    virtual void showResourceView() {}

    virtual void showBrief(const AlliancePage<BattleLogEntry>& /*page*/) {}
    virtual void showShared(const AlliancePage<SharedReportEntry>& /*page*/) {}
    virtual void afterDeleteMailSuccess() {}
    virtual void showMsgBoardList(const AlliancePage<BoardNote>& /*page*/) {}
    virtual void refreshCurrentMsgBoardPage() {}

    virtual void showRelationLayer(const AllianceRelations& /*relations*/) {}
    virtual void showSearchListview(const std::vector<RelationAlliance>& /*alliances*/) {}
    virtual void refreshSearchRowAfterRequest(RelationState /*state*/) {}
    virtual bool isMsgBoardShowing() const { return false; }
    /// Closes the open note of the message board, if there is one.
    virtual void closeBoardMsgDetail() {}
    /// A change made on the relation page was accepted: that alliance now stands in `state`.
    virtual void refreshRelationTabData(Id /*allianceId*/, RelationState /*state*/) {}
    virtual void reloadLang() {}
};

} // namespace vantrel
