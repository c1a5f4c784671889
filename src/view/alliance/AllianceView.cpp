/*
 * Runs the alliance screen as a stack of panes, the last of which is in view and takes the back
 * action. show() builds the frame and asks for the alliance state; with no pane open, refresh()
 * picks the first one through showChangeablePart(), and panes open others through push(). pop()
 * takes a pane's picture down at once but keeps the object in `retired` until a zero-delay timer
 * runs, because the call can come from that pane's own button. Answers may arrive after the screen
 * has closed or another pane has come up, so their handlers test `layer_` or look the pane up by
 * type.
 */
#include "view/alliance/AllianceView.h"

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/screens/IResearchView.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "view/alliance/ActivityLog.h"
#include "view/alliance/AllianceHome.h"
#include "view/alliance/AllianceInfo.h"
#include "view/alliance/CreateAlliance.h"
#include "view/alliance/DiplomacyPage.h"
#include "view/alliance/MessageBoard.h"
#include "view/alliance/StoragePage.h"

namespace vantrel {
namespace {

constexpr TextStyle titleStyle = type::medium(21, COLOR_LIGHT_BLUE);
constexpr double titleWidth = 400;
constexpr ButtonStyle closeCorner{"res/ui/alliance_view_close.png", {83, 38}};
constexpr double cornerX = 53;

} // namespace

AlliancePane::AlliancePane(AllianceView& screen)
    : screen(screen),
      kit(screen.kit),
      game(screen.game),
      lang(screen.lang),
      playerData(screen.playerData),
      user(screen.user) {}

AlliancePane::~AlliancePane() {
    page.remove();
}

AllianceView::AllianceView(Kit& kit) : Screen(kit), titleTextValue_(lang.word_alliance) {}

AllianceView::~AllianceView() = default;

void AllianceView::show() {
    destroy();
    showUnchangeablePart();
    game.screens.researchView->setParent(layer_);
    // No page before the answer: it alone tells which one the player is on.
    user.updateAllyInfo();
}

void AllianceView::showUnchangeablePart() {
    const Panel frame = kit.loadUnchangeablePart(
        parent, {.title = titleTextValue_, .onCornerButton = [this] { closeButtonCallback(); }});
    layer_ = frame.layer;
    titleText = frame.title;
    closeButton = frame.closeButton;
    // Has to agree with the corner button that the frame comes with, since setCorner() compares
    // against it to decide whether to rebuild.
    cornerLeadsBack = false;
    headY = frame.headY;
    body_ = frame.body;
}

// The edit panel hangs on `parent`, not on `layer_`, so it is closed separately. Once `layer_` is
// gone, isShown() is false and late answers find nothing to draw on.
void AllianceView::destroy() {
    closePanel();
    clearPanes();
    layer_.remove();
}

// Frees the retired panes at once instead of waiting for the timer, so it must not run inside a
// handler of one of them.
void AllianceView::reset() {
    clearPanes();
    retired.clear();
}

// Tries the smallest step first: within the pane, then out of it, then out of the screen. On the
// creation page's second step stepBack() returns true and only the head changes; on its first step
// it returns false, and as a top page it closes the whole screen.
void AllianceView::closeButtonCallback() {
    if (!layer_)
        return;
    if (panes.empty())
        return destroy();
    AlliancePane& pane = *panes.back();
    if (pane.stepBack())
        return refreshHead();
    if (pane.isTopPage())
        return destroy();
    pop();
    // A pane opened from a top page took that page's place, so nothing lies beneath it and the top
    // page is drawn anew.
    if (panes.empty())
        return showChangeablePart();
    panes.back()->page.setVisible(true);
    refreshHead();
}

void AllianceView::refresh() {
    if (!layer_)
        return;
    if (panes.empty())
        return showChangeablePart();
    AlliancePane& pane = *panes.back();
    // Asked before afterAnswer(), which may itself redraw parts of the pane.
    if (pane.needsMembership() && playerData.isNoAlliance)
        return showChangeablePart();
    switch (pane.afterAnswer()) {
    case AnswerRedraw::topPage: return showChangeablePart();
    case AnswerRedraw::pane: return redraw(pane);
    case AnswerRedraw::nothing: return;
    }
}

void AllianceView::showChangeablePart() {
    clearPanes();
    if (!layer_)
        return;
    // The waiting flag counts only without an alliance: a member gets the home whatever it says.
    if (playerData.isNoAlliance && playerData.isWaitingApply)
        open<AllianceInfo>();
    else if (playerData.isNoAlliance)
        open<CreateAlliance>();
    else
        open<AllianceHome>();
}

void AllianceView::push(std::unique_ptr<AlliancePane> pane) {
    if (!layer_) {
        // The caller holds a reference until its handler returns.
        retired.push_back(std::move(pane));
        sweep = game.platform.timers.after(0, [this] { retired.clear(); });
        return;
    }
    // From a top page, [home] becomes [page]; a detail opened from there gives [page, detail] with
    // the page hidden. clearPanes() may retire the very pane whose button is being handled.
    if (!panes.empty()) {
        if (panes.back()->isTopPage())
            clearPanes();
        else
            panes.back()->page.setVisible(false);
    }
    // The pane has its group and its place in the stack before draw() runs. The head comes last,
    // as it reads the pane's title and arrow.
    pane->page = layer_.addGroup();
    AlliancePane& drawn = *pane;
    panes.push_back(std::move(pane));
    drawn.draw();
    refreshHead();
}

// The pane object and its fields live on; only the group is new. Visibility is carried over so
// that redrawing a covered pane does not show it together with the one on top.
void AllianceView::redraw(AlliancePane& pane) {
    const bool visible = pane.page.isVisible();
    pane.page.remove();
    pane.page = layer_.addGroup();
    pane.page.setVisible(visible);
    pane.draw();
    refreshHead();
}

// The stack must not be empty. One run of the timer frees everything retired by then, however many
// pops came before it.
void AllianceView::pop() {
    panes.back()->page.remove();
    retired.push_back(std::move(panes.back()));
    panes.pop_back();
    sweep = game.platform.timers.after(0, [this] { retired.clear(); });
}

void AllianceView::clearPanes() {
    while (!panes.empty())
        pop();
}

void AllianceView::refreshHead() {
    if (!layer_)
        return;
    const AlliancePane* pane = panes.empty() ? nullptr : panes.back().get();
    const std::string title = pane ? pane->title() : std::string();
    DisplayUtil::setFittedText(titleText, title.empty() ? titleTextValue_ : title, titleStyle, titleWidth);
    setCorner(pane && pane->leadsBack());
}

void AllianceView::setCorner(bool leadsBack) {
    if (closeButton && cornerLeadsBack == leadsBack)
        return;
    closeButton.destroy();
    closeButton = kit.button(layer_, leadsBack ? button::backArrow : closeCorner, {cornerX, headY},
                             [this] { closeButtonCallback(); });
    cornerLeadsBack = leadsBack;
}

void AllianceView::showMsgBoard() {
    open<MessageBoard>();
}

void AllianceView::showMsgBoardList(const AlliancePage<BoardNote>& page) {
    // Searches the whole stack, since another pane may lie over the board.
    if (MessageBoard* board = find<MessageBoard>())
        board->showMsgBoardList(page);
}

void AllianceView::refreshCurrentMsgBoardPage() {
    if (MessageBoard* board = find<MessageBoard>())
        board->refreshCurrentMsgBoardPage();
}

bool AllianceView::isMsgBoardShowing() const {
    return find<MessageBoard>() != nullptr;
}

// Takes the corner button's path so that the pane beneath is shown again; the check keeps a late
// call from closing some other page.
void AllianceView::closeBoardMsgDetail() {
    if (top<BoardNoteDetail>())
        closeButtonCallback();
}

void AllianceView::showEditInfo() {
    edits.showEditInfo();
}

void AllianceView::showEditNamePanel() {
    edits.showEditNamePanel();
}

void AllianceView::cancelEdit() {
    edits.cancelEdit();
}

void AllianceView::showDiplomacy() {
    // Until the answer the frame stands alone, and back closes it.
    clearPanes();
    refreshHead();
    user.getAllianceAllRelations();
}

void AllianceView::showRelationLayer(const AllianceRelations& relations) {
    // Only the home's diplomacy key asks, and it leaves the frame alone until this answer.
    if (!layer_ || !panes.empty())
        return;
    open<DiplomacyPage>(relations);
}

void AllianceView::showSearchListview(const std::vector<RelationAlliance>& alliances) {
    if (DiplomacyPage* diplomacy = top<DiplomacyPage>())
        diplomacy->showSearchListview(alliances);
}

void AllianceView::refreshSearchRowAfterRequest(RelationState state) {
    if (DiplomacyPage* diplomacy = top<DiplomacyPage>())
        diplomacy->refreshSearchRowAfterRequest(state);
}

void AllianceView::refreshRelationTabData(Id allianceId, RelationState state) {
    if (DiplomacyPage* diplomacy = top<DiplomacyPage>())
        diplomacy->refreshRelationTabData(allianceId, state);
}

Group AllianceView::openPanel() {
    closePanel();
    panel = kit.layer(parent);
    return panel;
}

void AllianceView::closePanel() {
    panel.remove();
}

void AllianceView::creationFailed() {
    if (CreateAlliance* creation = top<CreateAlliance>())
        creation->showFields();
}

void AllianceView::showResourceView() {
    if (StoragePage* storage = top<StoragePage>())
        redraw(*storage);
}

void AllianceView::showBrief(const AlliancePage<BattleLogEntry>& page) {
    if (ActivityLog* log = top<ActivityLog>())
        log->showBrief(page);
}

void AllianceView::showShared(const AlliancePage<SharedReportEntry>& page) {
    if (ActivityLog* log = top<ActivityLog>())
        log->showShared(page);
}

void AllianceView::afterDeleteMailSuccess() {
    if (ActivityLog* log = top<ActivityLog>())
        log->afterDeleteMailSuccess();
}

void AllianceView::reloadLang() {
    titleTextValue_ = lang.word_alliance;
    refreshHead();
}

} // namespace vantrel
