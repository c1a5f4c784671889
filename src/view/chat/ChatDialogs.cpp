/*
 * Builds the panels that open over the chat room: a tapped line's operations, the block list and
 * the rules. Each passes through `openDialog`, which keeps one dialog at a time and hides the
 * input, and `closeDialog` brings the input back. Blocking and unblocking first ask the player,
 * then change the list in the account cache, and then go through `blockListChanged`, which drops
 * the derived list in `playerData` and reports a failure.
 */
#include <algorithm>

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/screens/IMailView.h"
#include "model/state/PlayerData.h"
#include "util/Utf8.h"
#include "view/chat/ChatView.h"
#include "view/kit/Captions.h"

namespace vantrel {
namespace {

constexpr Rect operationFrame = Rect::around(contentCentre, {700, 310});
constexpr Rect quoteFrame{84, 114, 632, 104};
// Lies inside `quoteFrame` with 16 to spare at the left and right and 6 above and below.
constexpr Rect quoteArea{100, 120, 600, 92};
constexpr TextStyle quoteStyle = type::bold(24, COLOR_LIGHT_CYAN).aligned(Align::centre);
/// In bytes; more than the frame holds.
constexpr std::size_t longestQuote = 1000;
constexpr ButtonStyle operationButton{"", {90, 90}, type::light(16, COLOR_LIGHT_CYAN), {0, 60}, 118};
constexpr Point firstOperationAt{152, 280};
// Five buttons stand at x = 152, 276, 400, 524 and 648, and pictures 90 wide leave 34 between
// neighbours.
constexpr double operationPitch = 124;

constexpr double blockRowHeight = 50, blockListInset = 8;
constexpr Size blockRowSize{505, 44};
constexpr TextStyle blockedName = type::body(20, COLOR_LIGHT_CYAN, anchor::left);
// Measured from the middle of the row. A name of full width ends at -234 + 400 = 166, and the
// button, 60 wide around 210, begins at 180.
constexpr double blockedNameX = -234, blockedNameWidth = 400, unblockX = 210;
constexpr ButtonStyle unblockButton{"res/ui/delete_account.png", {60, 30}};
constexpr TextStyle noBlocksStyle = type::body(20, {96, 226, 120}).wrapped(440).aligned(Align::centre);

constexpr Rect rulesFrame = Rect::around(contentCentre, {700, 400});
constexpr Point rulesTitleAt{400, 78};
constexpr TextStyle rulesTitle = type::medium(22, COLOR_LIGHT_BLUE);
constexpr Rect rulesArea{90, 126, 620, 284};
constexpr TextStyle rulesStyle = type::body(20, COLOR_LIGHT_CYAN);

} // namespace

// The caller has already built `opened` by the time the former dialog goes. The channel list
// closes too, and `closeDialog` does not bring it back.
void ChatView::openDialog(const Group& opened) {
    dialog.remove();
    dialog = opened;
    channelList.remove();
    inputLayer.setVisible(false);
}

void ChatView::closeDialog() {
    dialog.remove();
    inputLayer.setVisible(true);
}

// Lines from `systemSender` have no player behind them to report, write to or block, so a tap on
// one opens nothing.
void ChatView::showChatOperation(const ChatLine& line) {
    if (line.username == systemSender)
        return;
    openDialog(kit.modalLayer(layer));
    dialog.onTap([this] { closeDialog(); });
    dialog.addImage("res/ui/chat_operation_bg.png", operationFrame);
    dialog.addImage("res/ui/chat_quote_bg.png", quoteFrame);
    const Text quote = DisplayUtil::addParagraph(dialog, utf8::truncated(line.shownText, longestQuote),
                                                 quoteArea, quoteStyle);
    // Centres a short quote vertically: one that needs 40 of the 92 moves down by 26. For a quote
    // taller than the area the difference is negative, and the maximum keeps it at the top.
    quote.moveBy({0, std::max(0.0, quoteArea.height - quote.neededHeight()) / 2});

    Point at = firstOperationAt;
    // Each call places one button and moves `at` on, so the order of the calls is the order on
    // screen. The actions run after this method has returned, which is why they hold copies of the
    // line or its id and not the reference.
    const auto addOperation = [&](const char* picture, const std::string& label, Action action) {
        kit.pictureButton(dialog, picture, operationButton, at, std::move(action)).setLabel(label);
        at.x += operationPitch;
    };
    // The composer opens over this panel, which keeps the input hidden meanwhile.
    addOperation("res/ui/chat_report.png", lang.word_report, [this, line] {
        game.screens.mailView->composeMail(
            {.badGuyName = line.username, .badGuyId = line.userID, .badText = line.shownText});
    });
    addOperation("res/ui/chat_mail.png", lang.word_mail, [this, line] {
        game.screens.mailView->composeMail({.toName = line.username, .toId = line.userID});
    });
    addOperation("res/ui/chat_mention.png", lang.word_mention, [this, line] { mention(line.username); });
    addOperation("res/ui/chat_achievement.png", lang.word_achievement,
                 [this, id = line.userID] { user.getAchievement(id); });
    // The panel stays open beneath the question, and also after the answer.
    addOperation("res/ui/chat_block.png", lang.word_block, [this, line] { confirmBlock(line); });
}

// Adds the name at the end of the draft, wherever the caret is: "hi " becomes "hi @Ann".
// `setInput` applies the length limit, so in a nearly full field the end of the name is cut off.
void ChatView::mention(const std::string& name) {
    closeDialog();
    setInput(chatInputField.text() + "@" + name);
}

void ChatView::confirmBlock(const ChatLine& line) {
    askAboutPlayer(lang.sentence_sure_to_add_block, line.username, [this, line] {
        // Only a positive id identifies the player; with 0 or less the entry is made by name
        // alone.
        const auto id = line.userID > 0 ? std::optional(line.userID) : std::nullopt;
        if (blockListChanged(game.accountCache.addChatBlockList(id, line.username)))
            kit.toolsView.showToastMsg(lang.phrase_operation_succeed);
    });
}

void ChatView::showBlockList() {
    ContentView& panel = kit.contentView;
    openDialog(panel.show(lang.phrase_block_list, layer));
    // Set before the list is filled, so that the early return for an empty list still leaves a
    // panel whose close button brings the input back.
    panel.closeBtnCallback = [this] {
        kit.contentView.close();
        closeDialog();
    };

    const Rect area = panel.listArea();
    const std::vector<ChatBlockEntry> entries = game.accountCache.getChatBlockList();
    if (entries.empty()) {
        dialog.addText(lang.sentence_blocklist_tips, area.centre(), noBlocksStyle);
        return;
    }
    const ScrollView list =
        dialog.addScrollView(Rect::around(area.centre(), {area.width, area.height - 2 * blockListInset}));
    for (const ChatBlockEntry& entry : entries) {
        // The group sits at the centre of the row, so the x values below count from there and may
        // be negative.
        const Group row = list.addRow(blockRowHeight).addGroup({area.width / 2, blockRowHeight / 2});
        row.addImage("res/ui/acs_detail_row_normal_bg.png", {}, blockRowSize);
        DisplayUtil::addCutText(row, entry.name, {blockedNameX, 0}, blockedName, blockedNameWidth);
        // Holds its own copy of the entry, as `entries` ends with this method while the button
        // lives on.
        kit.button(row, unblockButton, {unblockX, 0}, [this, entry] { deleteBlockPlayer(entry); })
            .setDraggableLayer(list);
    }
}

// Once confirmed, the deletion is followed by a full redraw from the cache, so after a failed save
// the list shows what the cache holds. The redraw removes the row whose button led here; the
// action therefore owns a copy of the id. The result is kept until the new panel stands, and a
// failure is reported last.
void ChatView::deleteBlockPlayer(const ChatBlockEntry& entry) {
    askAboutPlayer(lang.sentence_sure_to_remove_block, entry.name, [this, id = entry.id] {
        const SaveResult result = game.accountCache.deleteChatBlockList(id);
        showBlockList();
        blockListChanged(result);
    });
}

void ChatView::askAboutPlayer(const std::string& question, const std::string& name, Action onYes) {
    kit.noticeView.ask(kit.joinedWords(question, labelled(lang, lang.word_player, name)), std::move(onYes));
}

// Resets `blockedPlayerList` whether or not the save succeeded. `result.error` is read only on
// failure. Success is returned without a message: `confirmBlock` adds its own, while
// `deleteBlockPlayer` lets the redrawn list speak for itself.
bool ChatView::blockListChanged(const SaveResult& result) {
    playerData.blockedPlayerList.reset();
    if (!result)
        kit.toolsView.showToastMsg(fillIn(lang.phrase_sorry_because, *result.error));
    return static_cast<bool>(result);
}

void ChatView::showRules() {
    openDialog(kit.modalLayer(layer));
    dialog.onTap([this] { closeDialog(); });
    dialog.addImage("res/ui/warscene_result_bg.png", rulesFrame);
    DisplayUtil::addFittedText(dialog, lang.phrase_chat_rule, rulesTitleAt, rulesTitle, rulesArea.width);
    // The four parts form one paragraph block, with an empty line between each two.
    DisplayUtil::addParagraph(
        dialog,
        lang.sentence_chat_rule_content_1of4 + "\n\n" + lang.sentence_chat_rule_content_2of4 + "\n\n" +
            lang.sentence_chat_rule_content_3of4 + "\n\n" + lang.sentence_chat_rule_content_4of4,
        rulesArea, rulesStyle);
}

} // namespace vantrel
