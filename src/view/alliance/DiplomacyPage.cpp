/*
 * Shows the alliance's relations in three tabs, allies, enemies and pending requests, from the
 * page's own copy in `relationData`. The counts, the tabs and the icon for waiting requests are
 * all derived from that copy, so a change goes into the lists first and is drawn afterwards. A tab
 * is filled when it is first opened or when a change touches it. The row buttons only ask for
 * confirmation and send a request; the lists move when refreshRelationTabData() is called with the
 * outcome. The search panel is a separate part that this page opens and passes answers to.
 */
#include "view/alliance/DiplomacyPage.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "util/LangType.h"
#include "view/alliance/AllianceLayout.h"
#include "view/alliance/AllianceView.h"
#include "view/kit/Captions.h"

namespace vantrel {
namespace {

constexpr double headTop = 10, listTop = 96;
constexpr double rowHeight = 44;
constexpr TextStyle headerStyle = type::medium(18, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle countStyle = type::medium(18, {191, 242, 255}, anchor::left);
constexpr TextStyle cellStyle = type::light(15, {191, 242, 255});
constexpr TextStyle emptyStyle = type::light(20, COLOR_LIGHT_BLUE);
constexpr Size relationIcon{30, 30};
constexpr Size tabSize{180, 34};
constexpr ButtonStyle searchButton = button::wide.sized({190, 37});
constexpr double searchLabel = 18, searchLabelInFrench = 16;
constexpr Size rowButton{38, 38};
// Measured from the list's left edge. The approve button is centred at 722 - 46 = 676, which
// leaves 8 between two buttons 38 wide; the last text column ends at 530 + 40 = 570, well clear of
// both.
constexpr double lastButtonX = 722, buttonGap = 46;

constexpr std::string_view peaceIcon = "res/ui/peace_icon.png";
constexpr std::string_view warIcon = "res/ui/war_icon.png";
constexpr std::string_view approveSrc = "res/ui/alliance_apply_approve.png";
constexpr std::string_view denySrc = "res/ui/alliance_apply_deny.png";

// The order has to match the `cells` array in drawList(), which pairs texts and columns by index.
constexpr Column relationColumns[] = {
    {&Lang::word_alliance, 80, 110},    {&Lang::word_owner, 210, 110},  {&Lang::word_points, 340, 110},
    {&Lang::word_inrank_rank, 440, 52}, {&Lang::word_members, 530, 80},
};
/// The search panel, within the page's list area.
constexpr double panelMargin = 6;

void removeId(std::vector<RelationAlliance>& list, Id id) {
    std::erase_if(list, [id](const RelationAlliance& entry) { return entry.id == id; });
}

} // namespace

DiplomacyPage::DiplomacyPage(AllianceView& screen, AllianceRelations relations)
    : AlliancePane(screen), relationData(std::move(relations)) {}

std::string DiplomacyPage::title() const {
    return lang.phrase_alliance_relation;
}

void DiplomacyPage::draw() {
    // A redraw makes new, empty tabs, so the marks of the old ones must go or the tabs would stay
    // blank.
    isFilled = {};
    const AllianceLayout layout(screen.body());
    // The panel starts 52 below the body's top and the tabs are centred 24 further down, at 76.
    // Being 34 high they end at 93, just above the lists at 96.
    const Rect list = layout.wide(listTop - 44, false);
    page.addImage(alliancePicture::panel, {list.x, list.y, list.width, list.height});

    const double y = layout.body.y + headTop + 18;
    double x = layout.body.x + 24;
    const Text label = page.addText(withColon(lang, lang.word_diplomacy), {x, y}, headerStyle);
    x += label.size().width + 24;
    page.addImage(peaceIcon, {x, y}, relationIcon);
    amityNumText = page.addText("", {x + 22, y}, countStyle);
    x += 120;
    page.addImage(warIcon, {x, y}, relationIcon);
    enemyNumText = page.addText("", {x + 22, y}, countStyle);
    refreshCounts();
    ButtonStyle style = searchButton;
    style.label.size = kit.sizeFor(searchLabel, searchLabelInFrench);
    kit.button(page, style, {layout.body.right() - 24 - style.size.width / 2, y}, lang.phrase_search_alliance,
               [this] { openSearchPanel(); });

    relationTabview = kit.tabView(page,
                                  TabView::row({lang.word_amity, lang.word_enemy, lang.word_pending},
                                               {layout.body.centre().x, list.y + 24}, tabSize),
                                  [this](int index, const Group& tab) { relationTabCallback(index, tab); });
    // Comes after the tabs are made, because the icon is placed by the third tab's button.
    showRelationPendingIcon();
}

void DiplomacyPage::refreshCounts() {
    amityNumText.setText(std::to_string(relationData.ally.size()) + "/" +
                         std::to_string(relationData.max_ally_num));
    enemyNumText.setText(std::to_string(relationData.enemy.size()) + "/" +
                         std::to_string(relationData.max_enemy_num));
}

void DiplomacyPage::relationTabCallback(int index, const Group& tab) {
    // The first call comes while the tabs are being made, before `relationTabview` holds them.
    if (index >= 1 && index <= 3 && !isFilled[index - 1])
        drawTab(index, tab);
}

// Also called for tabs that have never been opened, when a change touches them; the mark then
// spares them a second drawing on the first visit. Clearing first keeps a redrawn list from lying
// over the old one.
void DiplomacyPage::drawTab(int index, const Group& tab) {
    isFilled[index - 1] = true;
    tab.clear();
    const std::vector<RelationAlliance>& list = index == 1   ? relationData.ally
                                                : index == 2 ? relationData.enemy
                                                             : relationData.ally_request;
    drawList(tab.addGroup(), list, index);
}

void DiplomacyPage::drawList(const Group& tab, const std::vector<RelationAlliance>& entries, int index) {
    const AllianceLayout layout(screen.body());
    const Rect list = inside(layout.wide(listTop, false), 4);
    if (entries.empty()) {
        DisplayUtil::addFittedText(tab, lang.sentence_no_item_in_tab, list.centre(), emptyStyle, 450);
        return;
    }
    const ScrollView view = addColumnList(tab, list, lang, relationColumns);
    for (const RelationAlliance& entry : entries) {
        const Group row = view.addRow(rowHeight);
        drawRowPlate(row, list.width, rowHeight);
        const double y = rowHeight / 2;
        const std::string cells[] = {entry.name, entry.ceo, entry.point, cellNumber(entry.rank),
                                     entry.member_num};
        for (std::size_t column = 0; column < std::size(cells); ++column)
            DisplayUtil::addFittedText(row, cells[column], {relationColumns[column].x, y}, cellStyle,
                                       relationColumns[column].width);
        // The three tabs differ only in picture, question and the `User` method to call, so `send`
        // carries that method as a pointer. The handler copies the entry and the sentence: it runs
        // long after this loop, when `relationData` may have changed and a reference into it would
        // dangle.
        const auto add = [&](std::string_view picture, double x, const std::string& sentence,
                             void (User::*send)(Id)) {
            kit.pictureButton(row, picture, ButtonStyle{.size = rowButton}, {x, y},
                              [this, entry, sentence, send] { listAction(entry, sentence, send); })
                .setDraggableLayer(view);
        };
        if (index == 1)
            add(denySrc, lastButtonX, lang.sentence_sure_to_terminate_align, &User::deleteAmityAlliance);
        else if (index == 2)
            add(denySrc, lastButtonX, lang.sentence_sure_to_unmark_enemy, &User::deleteEnemyAlliance);
        else {
            add(approveSrc, lastButtonX - buttonGap, lang.sentence_sure_to_accept_align,
                &User::acceptAlliancePeace);
            add(denySrc, lastButtonX, lang.sentence_sure_to_deny_align, &User::denyAlliancePeace);
        }
    }
}

void DiplomacyPage::listAction(const RelationAlliance& entry, const std::string& sentence,
                               void (User::*send)(Id)) {
    // An entry with id 0 names no alliance to send a request for, so its buttons do nothing.
    if (!mayChangeRelations(kit) || entry.id == 0)
        return;
    // The confirmation holds `User` itself, not the page. Called through the page's `user`, the
    // member-function pointer miscompiles under -fsanitize=undefined with GCC 12: the object is
    // worked out only on the virtual branch, and the plain branch calls on a stale register.
    kit.noticeView.ask(fillIn(sentence, entry.name),
                       [&user = user, send, id = entry.id] { (user.*send)(id); });
}

void DiplomacyPage::showRelationPendingIcon() {
    // The old icon goes first, since this runs after each change and icons would otherwise pile
    // up.
    newPendingIcon.remove();
    const auto waiting = static_cast<int>(relationData.ally_request.size());
    // Stored before the early return, so that a count of zero is passed on too.
    playerData.alignAllianceRequest = waiting;
    if (waiting == 0 || !relationTabview)
        return;
    // With a tab of 180 by 34 the icon lands 80 to the right of the button's position and 11 above
    // it, near the upper right corner.
    const Point tab = relationTabview.tabButton(3).layer().position();
    newPendingIcon =
        page.addImage(AllianceView::newMemberIconSrc,
                      {tab.x + tabSize.width / 2 - 10, tab.y - tabSize.height / 2 + 6}, Size{22, 22});
}

// For callers that know only the id: the full entry is looked up, first among the requests, then
// the allies, then the enemies. It is copied because the other overload may erase the original
// from its list. An id found nowhere goes on as an entry with nothing but its id filled in.
void DiplomacyPage::refreshRelationTabData(Id id, RelationState state) {
    RelationAlliance change;
    for (const auto* list : {&relationData.ally_request, &relationData.ally, &relationData.enemy})
        if (const auto found = std::ranges::find(*list, id, &RelationAlliance::id); found != list->end()) {
            change = *found;
            break;
        }
    change.id = id;
    refreshRelationTabData(change, state);
}

// Moves the entry between the lists, then redraws just the tabs whose lists may have changed. With
// 2 requests and 3 allies, accepting one request leaves 1 and 4 and redraws tabs 1 and 3. For
// `none` the id is removed from all three lists, as the state does not tell which one held it.
// `requested` and `unknown` move nothing, and only the counts and the icon are set again.
void DiplomacyPage::refreshRelationTabData(const RelationAlliance& change, RelationState state) {
    RelationAlliance entry = change;
    entry.state = RelationState::none;
    std::vector<int> redrawn;
    switch (state) {
    case RelationState::none:
        removeId(relationData.ally, change.id);
        removeId(relationData.enemy, change.id);
        removeId(relationData.ally_request, change.id);
        redrawn = {1, 2, 3};
        break;
    case RelationState::enemy:
        relationData.enemy.push_back(entry);
        redrawn = {2};
        break;
    case RelationState::allied:
        relationData.ally.push_back(entry);
        removeId(relationData.ally_request, change.id);
        redrawn = {1, 3};
        break;
    case RelationState::requested:
    case RelationState::unknown: break;
    }
    for (int index : redrawn)
        drawTab(index, relationTabview.view(index));
    // Both read the sizes of the lists, so they have to follow the switch.
    refreshCounts();
    showRelationPendingIcon();
}

// The margin of 6 added to a top of 46 gives 52, level with the top of the glass under the tabs,
// so the panel covers tabs and list alike. It is opened in `page` and so goes when the page's
// group does.
void DiplomacyPage::openSearchPanel() {
    search.open(page, inside(AllianceLayout(screen.body()).wide(listTop - 50, false), panelMargin));
}

void DiplomacyPage::showSearchListview(const std::vector<RelationAlliance>& alliances) {
    search.showResults(alliances);
}

void DiplomacyPage::refreshSearchRowAfterRequest(RelationState state) {
    search.settle(state);
}

} // namespace vantrel
