/*
 * Lets a player look up alliances by a typed text and change how their own alliance stands to one
 * of them. Requests go out through `User` and are answered later: showResults() rebuilds the list,
 * and settle() applies a change that was accepted. In between, `rows` holds what is listed and
 * `asked` the index of the row whose question was opened last. A tap on a row's button goes
 * through ask(), which checks the player's role and puts the question before sending. The buttons
 * follow from the row's state, so settle() has them drawn again.
 */
#include "view/alliance/RelationSearch.h"

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "view/alliance/AllianceLayout.h"

namespace vantrel {
namespace {

constexpr TextStyle titleStyle = type::medium(20, COLOR_LIGHT_CYAN);
constexpr TextStyle fieldStyle = type::body(18, {191, 242, 255}, anchor::left);
constexpr TextStyle cellStyle = type::light(15, {191, 242, 255});
constexpr TextStyle emptyStyle = type::light(20, COLOR_LIGHT_BLUE);
constexpr TextStyle instructStyle = type::body(16, {191, 242, 255}, anchor::topLeft);
constexpr double rowHeight = 46;
/// The rows end above the dialog frame's lit bottom edge.
constexpr double dialogRim = 28;
constexpr Size rowButton{40, 40};
// Centres 60 apart leave 20 free between two buttons 40 wide.
constexpr double peaceX = 560, warX = 620;

constexpr std::string_view peaceIcon = "res/ui/peace_icon.png";
constexpr std::string_view warIcon = "res/ui/war_icon.png";
constexpr std::string_view maskSrc = "res/ui/peace_war_mask.png";
constexpr std::string_view infoSrc = "res/ui/info_small_icon.png";

// showResults() reads these by position, 0 to 2, for the x and width of a row's texts, so a
// changed order must be followed there.
constexpr Column columns[] = {
    {&Lang::word_alliance, 110, 160},
    {&Lang::word_owner, 280, 140},
    {&Lang::word_inrank_rank, 400, 52},
};

} // namespace

// In the search this runs at the tap, not when the buttons are drawn: a member sees the same
// buttons as the owner and gets the notice on touching one.
bool mayChangeRelations(Kit& kit) {
    if (kit.game.playerData.alliance_iamowner == AllianceRole::owner)
        return true;
    kit.noticeView.tell(kit.game.lang.sentence_ceo_only);
    return false;
}

void RelationSearch::open(const Group& parent, Rect shownIn) {
    // Opening again would otherwise leave the former panel standing under the new one.
    close();
    const Lang& lang = kit.game.lang;
    area = shownIn;
    panel = kit.layer(parent);
    panel.addImage(picture::dialogFrame, area);
    const double headY = area.y + 28;
    DisplayUtil::addFittedText(panel, lang.phrase_search_alliance_title, {area.centre().x, headY}, titleStyle,
                               300);
    kit.button(panel, button::smallClose, {area.right() - 40, headY}, [this] { close(); });
    kit.pictureButton(panel, infoSrc, ButtonStyle{.size = {36, 36}}, {area.x + 34, headY},
                      [this] { showInstructions(); });

    // The field's centre lies 28 + 44 = 72 below the top of the area, so the field spans 54 to 90,
    // and the list in showResults() starts at 110. Move one and the others must follow.
    const double fieldY = headY + 44;
    input = kit.textField(
        panel, {area.x + 30, fieldY - 18, 420, 36},
        {.placeholder = lang.sentence_click_edit, .style = fieldStyle, .hasBackground = true}, 0);
    kit.button(panel, button::wide, {area.x + 560, fieldY}, lang.word_search, [this] {
        kit.autoFitKeyboard.endInput();
        kit.game.user.searchAllianceWithRelation(input.text());
    });
    results = panel.addGroup();
    // Sent once the panel and its results group exist, since showResults() drops an answer that
    // finds no panel.
    kit.game.user.searchAllianceWithRelation("");
}

void RelationSearch::close() {
    // An empty `panel` is what showResults() and settle() take for a closed search, so an answer
    // that comes after this changes nothing.
    panel.remove();
    rows.clear();
}

void RelationSearch::showInstructions() {
    const Lang& lang = kit.game.lang;
    // In place of the search, which would show through the frame: its list and field wait hidden.
    const Group overlay = instructions = kit.layer(panel);
    overlay.addImage(picture::mask, area);
    overlay.addImage(picture::dialogFrame, area);
    // The heading in the frame's band, as the search's own; what it says below the band.
    DisplayUtil::addFittedText(overlay, lang.phrase_diplomacy_instruct, {area.centre().x, area.y + 28},
                               titleStyle, 300);
    DisplayUtil::addParagraph(
        overlay, lang.sentence_diplomacy_instruct_1of2 + "\n\n" + lang.sentence_diplomacy_instruct_2of2,
        {area.centre().x - 300, area.y + 130, 600, area.height - 150}, instructStyle);
    input.setVisible(false);
    results.setVisible(false);
    // Goes through `this` for the list and not through a copy of its handle: an answer may have
    // replaced `results` meanwhile, and the new group is the one to show.
    overlay.onTap([this, overlay] {
        overlay.remove();
        input.setVisible(true);
        results.setVisible(true);
    });
}

void RelationSearch::showResults(const std::vector<RelationAlliance>& alliances) {
    if (!panel)
        return;
    const Lang& lang = kit.game.lang;
    // The old buttons carry indexes into `rows`, so they go together with the rows before new ones
    // are numbered from 0.
    results.remove();
    rows.clear();
    results = panel.addGroup();
    // An answer that comes while the instructions stand waits behind them.
    if (instructions) {
        // This group replaces the one that showInstructions() hid, so it has to be hidden in its
        // turn.
        results.setVisible(false);
        instructions.toFront();
    }
    // An area 500 high gives a list of 500 - 110 - 28 = 362, which runs from 110 to 472 within the
    // area.
    const Rect list{area.x + 20, area.y + 110, area.width - 40, area.height - 110 - dialogRim};
    // With nothing found `rows` stays empty, and settle() then stops at its bounds check.
    if (alliances.empty()) {
        DisplayUtil::addFittedText(results, lang.sentence_no_results_found, list.centre(), emptyStyle, 320);
        return;
    }
    const ScrollView view = addColumnList(results, list, lang, columns);
    for (const RelationAlliance& alliance : alliances) {
        const Group row = view.addRow(rowHeight);
        drawRowPlate(row, list.width, rowHeight);
        const double y = rowHeight / 2;
        DisplayUtil::addOneLine(row, alliance.name, {columns[0].x, y}, cellStyle, columns[0].width);
        DisplayUtil::addOneLine(row, alliance.ceo, {columns[1].x, y}, cellStyle, columns[1].width);
        DisplayUtil::addFittedText(row, cellNumber(alliance.rank), {columns[2].x, y}, cellStyle,
                                   columns[2].width);
        // The row must be in `rows` before drawButtons(), which finds it by index and stores the
        // group of its buttons there.
        rows.push_back({alliance, row, {}});
        drawButtons(rows.size() - 1);
    }
}

void RelationSearch::drawButtons(std::size_t index) {
    const Lang& lang = kit.game.lang;
    // Good for this call alone: the next push_back in showResults() may move the rows, which is
    // why the buttons keep the index and not a reference.
    Row& searched = rows[index];
    searched.buttons.remove();
    searched.buttons = searched.row.addGroup();
    const double y = rowHeight / 2;
    // A null `sentence` marks an action that the row's state rules out. Otherwise it points into
    // the game's own `Lang`, not at a local, so the button may keep the pointer after this call.
    const auto add = [&](std::string_view picture, double x, const std::string* sentence,
                         void (User::*send)(Id)) {
        const Button made =
            kit.pictureButton(searched.buttons, picture, ButtonStyle{.size = rowButton}, {x, y}, {});
        if (!sentence) {
            // Shown, yet covered so that it takes no touch.
            const Image mask = searched.buttons.addImage(maskSrc, {x, y}, rowButton);
            mask.onTap([] {});
            return;
        }
        made.onRelease([this, index, sentence, send] { ask(index, *sentence, send); });
    };
    // Peace and the enemy mark exclude each other: an enemy has to be unmarked before peace can be
    // asked for, and an alliance or a request cancelled before the mark. With `none` both buttons
    // work, and with `unknown` neither is drawn.
    switch (searched.alliance.state) {
    case RelationState::none:
        add(peaceIcon, peaceX, &lang.sentence_sure_to_align, &User::requestPeaceInSearchList);
        add(warIcon, warX, &lang.sentence_sure_to_mark_enemy, &User::markWarInSearchList);
        break;
    case RelationState::enemy:
        add(peaceIcon, peaceX, nullptr, nullptr);
        add(warIcon, warX, &lang.sentence_sure_to_unmark_enemy, &User::unMarkWarInSearchList);
        break;
    case RelationState::allied:
    case RelationState::requested:
        add(peaceIcon, peaceX, &lang.sentence_sure_to_cancel_align, &User::cancelRequestPeaceInSearchList);
        add(warIcon, warX, nullptr, nullptr);
        break;
    case RelationState::unknown: break;
    }
}

void RelationSearch::ask(std::size_t index, const std::string& sentence, void (User::*send)(Id)) {
    // The search field hides by itself while either notice is open.
    const RelationAlliance& alliance = rows[index].alliance;
    // The role is checked first, so anyone but the owner gets the notice; an alliance with id 0
    // then ends the call without one.
    if (!mayChangeRelations(kit) || alliance.id == 0)
        return;
    // settle() is given a state but no id, and finds the row by this index.
    asked = index;
    // Holds `User` itself, for the reason given at `DiplomacyPage::listAction`.
    kit.noticeView.ask(fillIn(sentence, alliance.name),
                       [&user = kit.game.user, send, id = alliance.id] { (user.*send)(id); });
}

void RelationSearch::settle(RelationState state) {
    if (!panel || asked >= rows.size())
        return;
    // The state is set before the drawing, which reads it from the row. After `requested`, for
    // example, the peace button cancels and the war button is covered.
    rows[asked].alliance.state = state;
    drawButtons(asked);
    if (changed)
        changed(rows[asked].alliance, state);
    // Comes last so that the panel ends up above whatever the callback drew.
    panel.toFront();
}

} // namespace vantrel
