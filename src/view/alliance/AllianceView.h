#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/screens/IAllianceView.h"
#include "view/alliance/AlliancePane.h"
#include "view/alliance/EditPanels.h"
#include "view/kit/Screen.h"

namespace vantrel {

/// The alliance screen: the frame in which a player founds, finds, joins, runs and leaves an alliance.
///
/// It owns the way between its pages. The open panes form one stack: a top page (the creation page,
/// the alliance applied to, or the home) or the pages opened from it, each over the one it came from.
/// The corner button steps back through that stack, and every alliance answer asks the pane on top
/// what it should redraw. Nothing else opens, closes or hides a pane. Edit panels lie above the
/// screen, in a layer of their own that redraws leave alone.
class AllianceView final : public Screen, public IAllianceView {
public:
    explicit AllianceView(Kit& kit);
    ~AllianceView() override;

    void show() override;
    void closeButtonCallback() override;
    void destroy() override;
    void refresh() override;
    bool isShown() const override { return bool(layer_); }
    void creationFailed() override;
    void showResourceView() override;
    void showBrief(const AlliancePage<BattleLogEntry>& page) override;
    void showShared(const AlliancePage<SharedReportEntry>& page) override;
    void afterDeleteMailSuccess() override;
    void showMsgBoardList(const AlliancePage<BoardNote>& page) override;
    void refreshCurrentMsgBoardPage() override;
    bool isMsgBoardShowing() const override;
    void closeBoardMsgDetail() override;
    void showRelationLayer(const AllianceRelations& relations) override;
    void showSearchListview(const std::vector<RelationAlliance>& alliances) override;
    void refreshSearchRowAfterRequest(RelationState state) override;
    void refreshRelationTabData(Id allianceId, RelationState state) override;
    void reloadLang() override;
    void reset() override;

    /// Opens a pane over the one on top, or in place of a top page, and draws it.
    template <class Pane, class... Args>
    Pane& open(Args&&... args) {
        auto made = std::make_unique<Pane>(*this, std::forward<Args>(args)...);
        Pane& pane = *made;
        push(std::move(made));
        return pane;
    }
    /// The pane on top, when it is of that kind.
    template <class Pane>
    Pane* top() const {
        return panes.empty() ? nullptr : dynamic_cast<Pane*>(panes.back().get());
    }
    /// The pane of that kind anywhere in the stack, shown or under another.
    template <class Pane>
    Pane* find() const {
        for (const auto& pane : panes)
            if (auto* found = dynamic_cast<Pane*>(pane.get()))
                return found;
        return nullptr;
    }
    /// Draws a pane of the stack afresh in its place.
    void redraw(AlliancePane& pane);
    /// Draws, in place of the whole stack, the top page that the alliance state calls for.
    void showChangeablePart();
    /// Takes the title and the corner button from the pane on top.
    void refreshHead();

    /// The home's ways to the pages that hang on the frame from elsewhere.
    void showMsgBoard();
    void showEditInfo();
    void showEditNamePanel();
    /// Ends the typing and closes the edit panel that is open.
    void cancelEdit();
    /// The home goes, and the diplomacy page opens when the relations arrive.
    void showDiplomacy();

    /// A layer above the whole screen for a panel that is typed into. Only one at a time; it lives
    /// until `closePanel` or the screen's closing, whatever answers redraw underneath.
    Group openPanel();
    void closePanel();
    bool isPanelOpen() const { return bool(panel); }

    const Group& layer() const { return layer_; }
    /// Where the pages lie: the bottom panel's area, taller on a tablet.
    Rect body() const { return body_; }
    /// The picture set beside a button or tab with news waiting.
    static constexpr std::string_view newMemberIconSrc = "res/ui/new_mail_icon.png";

private:
    friend class AlliancePane;

    void push(std::unique_ptr<AlliancePane> pane);
    /// Moves the pane on top out of the stack; it is freed after the present event.
    void pop();
    void clearPanes();
    void showUnchangeablePart();
    void setCorner(bool leadsBack);

    Group layer_;
    Text titleText;
    Button closeButton;
    bool cornerLeadsBack = false;
    double headY = 0;
    Rect body_;
    std::string titleTextValue_;

    std::vector<std::unique_ptr<AlliancePane>> panes;
    /// Panes that have gone, kept until their own handlers have returned.
    std::vector<std::unique_ptr<AlliancePane>> retired;
    Timer sweep;
    Group panel;
    EditPanels edits{*this, kit};
};

} // namespace vantrel
