#pragma once

#include <vector>

#include "model/state/AllianceRecords.h"

namespace vantrel {

/// The alliance screen with all its pages.
class IAllianceView {
public:
    virtual ~IAllianceView() = default;

    /// Opens the screen, which asks for the player's alliance and draws its page from the answer.
    virtual void show() {}
    /// Steps back from the open page, or closes the screen from a top page.
    virtual void closeButtonCallback() {}
    virtual void destroy() {}
    virtual bool isShown() const { return false; }
    /// After every alliance answer but that of a full alliance: redraws what the answer changed.
    virtual void refresh() {}
    /// The request to found an alliance came to nothing: refused, unreadable or lost.
    virtual void creationFailed() {}
    /// Redraws the storage page, when it is open.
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
