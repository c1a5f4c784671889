/*
 * Runs the chat room: its two tabs, the choice of world channel and the input field. A tab change
 * sets `visibleKind`, on which the input's layout, the polled channel and the target of a sent
 * message all depend. Polls and sends go out through `user` with the last id the list holds;
 * messages come back through `loadLatestMsg`, which picks the list by channel id. A sent text
 * stays in `lastSentWord` until `settleSentWord` learns how it went.
 */
#include "view/chat/ChatView.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "util/Utf8.h"
#include "view/kit/Glass.h"

namespace vantrel {
namespace {

struct WorldChannel {
    int id;
    /// The global channel is named in the player's language instead.
    std::string_view label;
    // Shown on the world tab's button, so the channel can be told while the other tab is open.
    std::string_view mark;
};

// The ids must stay at 0 or below, as `loadLatestMsg` takes any positive channel for an
// alliance's. The global channel must stay first, because `channelOf` falls back on the first
// entry.
constexpr WorldChannel worldChannels[] = {
    {0, "", "(G)"},          {-1, "English", "(En)"},  {-2, "Русский", "(Ru)"},  {-3, "Français", "(Fr)"},
    {-4, "Deutsch", "(De)"}, {-5, "简体中文", "(简)"}, {-6, "繁體中文", "(繁)"},
};

// Tabs count from 1, so an index into the array of tabs needs 1 taken off.
constexpr int worldTab = 1, allianceTab = 2;
constexpr Millis pollPeriod = 5000;
/// In bytes, of a message together with its sender's name.
constexpr std::size_t longestLine = 100;

constexpr ButtonStyle headButton{"res/ui/button_bg3.png", {136, 32}, type::medium(15)};
constexpr double rulesX = 578, blockListX = 720;
constexpr Size tabSize{180, 40};
constexpr double tabDrop = 28;
constexpr TextStyle markStyle = type::light(14, COLOR_YELLOW);
constexpr Point markAt{62, 0};

constexpr double sideMargin = 12;
/// What the tabs take above the list, and the input row below it.
constexpr double listHead = 48, listFoot = 60;
constexpr Size listInset{10, 3};

constexpr double inputRise = 31, inputHeight = 45, inputGap = 6;
constexpr double keyboardLift = -289;
/// In the type of the lines above it, so that neither what is typed nor the placeholder outweighs them.
constexpr TextStyle inputStyle = type::body(20, COLOR_LIGHT_BLUE);
constexpr ButtonStyle switchButton{"res/ui/switch_channel.png", {116, 45}, type::light(18, COLOR_LIGHT_CYAN)};

constexpr Size channelRow{150, 38};
constexpr double channelListPadding = 10;
constexpr TextStyle channelStyle = type::body(19, COLOR_LIGHT_CYAN);

/// The global channel stands in for an unknown one.
const WorldChannel& channelOf(int id) {
    const auto found = std::ranges::find(worldChannels, id, &WorldChannel::id);
    return found == std::end(worldChannels) ? worldChannels[0] : *found;
}

std::string labelOf(const WorldChannel& channel, const Lang& lang) {
    return channel.label.empty() ? lang.word_global : std::string(channel.label);
}

Rect listFrame(Rect body) {
    return {body.x + sideMargin, body.y + listHead, body.width - 2 * sideMargin,
            body.height - listHead - listFoot};
}

// The row reaches from 53.5 to 8.5 above the bottom of the body. The list ends at 60 above it,
// which leaves 6.5 between them.
Rect inputRow(Rect body) {
    return Rect::around({body.centre().x, body.bottom() - inputRise},
                        {body.width - 2 * sideMargin, inputHeight});
}

} // namespace

void ChatView::show() {
    // Clears away a room that is still open, so a second `show` neither stacks layers nor keeps
    // old lines.
    closeButtonCallback();
    const Panel panel =
        kit.loadUnchangeablePart(parent, {.title = lang.phrase_chat_room,
                                          .closeStyle = CloseStyle::LABELLED_CLOSE_STYLE,
                                          .onCornerButton = [this] { closeButtonCallback(); }});
    layer = panel.layer;
    body = panel.body;
    layer.addImage("res/ui/infoview_bg2.png", listFrame(body));
    kit.button(layer, headButton, {rulesX, panel.headY}, lang.phrase_chat_rule, [this] { showRules(); });
    kit.button(layer, headButton, {blockListX, panel.headY}, lang.phrase_block_list,
               [this] { showBlockList(); });

    const Rect row = inputRow(body);
    // Has to exist before `showChat`, since `tabCallback` hides or shows it.
    channelButton = kit.button(layer, switchButton, {row.x + switchButton.size.width / 2, row.centre().y},
                               [this] { showChatChannelList(); });
    kit.button(layer, button::dialog, {row.right() - button::dialog.size.width / 2, row.centre().y},
               lang.word_send, [this] { send(); });

    // The channel is settled before the tabs exist, because a tab's first poll reads it.
    // `showWorldChannel` has to wait until after `showChat`, as it writes on a tab button.
    setWorldChannel(game.accountCache.getLastChatChannelID().value_or(0));
    showChat();
    showWorldChannel();
}

// Serves the close button, `reset` and the start of `show`, so it must also work when nothing is
// open. Emptying the lists sets their last ids back to 0, and the next opening asks from the
// beginning.
void ChatView::closeButtonCallback() {
    layer.remove();
    worldChatTexts.clear();
    allianceChatTexts.clear();
    lastSentWord.clear();
}

void ChatView::showChat() {
    const auto tabs =
        TabView::row({lang.word_world, lang.word_alliance}, {body.centre().x, body.y + tabDrop}, tabSize);
    tabview = kit.tabView(layer, tabs, [this](int index, const Group& page) { tabCallback(index, page); });
    // Without an alliance, a picture lies over the second tab and takes the touches meant for it.
    if (playerData.isNoAlliance)
        layer.addImage("res/ui/disabled_alliance_chat_tab.png", tabs[allianceTab - 1].at, tabSize)
            .swallowTouches();
}

void ChatView::tabCallback(int index, const Group& page) {
    // Comes first, since `drawInput`, `listOf` and `poll` below all go by it.
    visibleKind = index == worldTab ? ChatKind::world : ChatKind::alliance;
    channelList.remove();
    channelButton.hide(visibleKind != ChatKind::world);
    drawInput();

    // A list is drawn on the first visit to its tab only. On later visits its rows and lines are
    // still there, and the poll asks just for what follows them.
    if (ChatList& list = listOf(visibleKind); !list.isDrawn()) {
        const Rect frame = listFrame(body);
        list.drawChatListview(page,
                              Rect::around(frame.centre(), {frame.width - 2 * listInset.width,
                                                            frame.height - 2 * listInset.height}),
                              [this](const ChatLine& line) { showChatOperation(line); });
    }
    poll();
    // The old timer goes before a new one starts, so there is a single one, and its period counts
    // from the poll just made.
    pollTimer.cancel();
    pollTimer = layer.every(pollPeriod, [this] { poll(); });
}

std::optional<Id> ChatView::visibleChannel() const {
    if (visibleKind == ChatKind::world)
        return currentWorldChannelID;
    return playerData.alliance_info ? std::optional(playerData.alliance_info->id) : std::nullopt;
}

void ChatView::poll() {
    if (const auto channel = visibleChannel())
        user.getChatMsg(listOf(visibleKind).lastID(), visibleKind, *channel);
}

// Sorts the whole batch by its first message, so a batch must come from one channel. Channel -2
// goes to the world list. Channel 57 goes to the alliance list if 57 is the player's alliance now,
// and is otherwise dropped, as after leaving one.
void ChatView::loadLatestMsg(const std::vector<ChatMessage>& messages) {
    if (messages.empty())
        return;
    const Id channel = messages.front().channelID;
    if (channel <= 0)
        worldChatTexts.add(messages);
    else if (playerData.alliance_info && playerData.alliance_info->id == channel)
        allianceChatTexts.add(messages);
}

void ChatView::showTranslation(ChatKind kind, std::int64_t messageId, const std::string& text) {
    listOf(kind).showTranslation(messageId, text);
}

// Stores the id that `channelOf` settled on, so an unknown one is replaced by 0 in the cache as
// well.
void ChatView::setWorldChannel(int id) {
    currentWorldChannelID = channelOf(id).id;
    game.accountCache.setLastChatChannelID(currentWorldChannelID);
}

void ChatView::showWorldChannel() {
    const WorldChannel& channel = channelOf(currentWorldChannelID);
    channelButton.setLabel("[" + labelOf(channel, lang) + "]");
    channelMark.remove();
    channelMark = tabview.tabButton(worldTab).layer().addText(channel.mark, markAt, markStyle);
}

void ChatView::showChatChannelList() {
    // The same button opens and closes the list.
    if (channelList)
        return channelList.remove();
    const Rect row = inputRow(body);
    const Size size{channelRow.width + 2 * channelListPadding,
                    channelRow.height * std::size(worldChannels) + 2 * channelListPadding};
    // Seven rows of 38 and two paddings of 10 make it 286 high. It grows upwards from 3 above the
    // input row.
    channelList = layer.addGroup({row.x, row.y - inputGap / 2 - size.height});
    // Keeps touches on the padding from reaching the chat lines beneath.
    channelList.swallowTouches();
    addGlass(channelList, "res/ui/bookmark_bg.png", {}, size, anchor::topLeft);

    Point at{size.width / 2, channelListPadding + channelRow.height / 2};
    for (const WorldChannel& channel : worldChannels) {
        const bool isCurrent = channel.id == currentWorldChannelID;
        const Group entry = channelList.addGroup(at);
        entry.addImage(isCurrent ? "res/ui/pressed_bookmark_row_bg.png" : "res/ui/bookmark_row_bg.png", {},
                       Size{channelRow.width, channelRow.height - 3});
        entry.addText(labelOf(channel, lang), {},
                      isCurrent ? channelStyle.colored(COLOR_WHITE) : channelStyle);
        entry.onTouch([this, id = channel.id](const TouchEvent& touch) {
            if (touch.phase == TouchPhase::began)
                chooseWorldChannel(id);
            return true;
        });
        at.y += channelRow.height;
    }
}

// The list is emptied before the poll: its last id is then 0, and the new channel is asked from
// the beginning. Polling first would send the former channel's last id.
void ChatView::chooseWorldChannel(int id) {
    setWorldChannel(id);
    showWorldChannel();
    worldChatTexts.clear();
    poll();
    channelList.remove();
}

// Builds the field anew for each tab, because its left edge differs: in the world tab it starts
// 116 + 6 = 122 further right, to clear the channel button. The draft is read before the old layer
// goes and so carries over from tab to tab.
void ChatView::drawInput() {
    const Rect row = inputRow(body);
    const double left = visibleKind == ChatKind::world ? switchButton.size.width + inputGap : 0;
    const double right = button::dialog.size.width + inputGap;
    const std::string draft = chatInputField.text();

    inputLayer.remove();
    inputLayer = layer.addGroup();
    chatInputField = kit.textField(
        inputLayer, {row.x + left, row.y, row.width - left - right, row.height},
        {.text = draft, .placeholder = lang.sentence_click_edit, .style = inputStyle, .hasBackground = true},
        keyboardLift, [this](InputPhase phase) { onInput(phase); });
}

void ChatView::onInput(InputPhase phase) {
    const std::string text = chatInputField.text();
    // Passing the typed text back through `setInput` trims it at the limit as it grows. When the
    // editing is over, a text that `isValidString` refuses is wiped.
    if (phase == InputPhase::editing)
        setInput(text);
    else if (phase != InputPhase::began && !StringUtil::isValidString(text))
        setInput("");
}

void ChatView::setInput(std::string_view text) {
    // A name of 12 bytes leaves 88 for the text. The inner minimum keeps the unsigned subtraction
    // from wrapping round: a name over 100 bytes leaves 0.
    const std::size_t room = longestLine - std::min(longestLine, playerData.current_user_name.size());
    // Setting the same text again would move the caret.
    if (const std::string_view kept = utf8::truncated(text, room); kept != chatInputField.text())
        chatInputField.setText(kept);
}

// Leaves the field as it is; `settleSentWord` empties it once the message is delivered. Nothing is
// sent for an invalid text, or in the alliance tab without an alliance.
void ChatView::send() {
    const std::string text = chatInputField.text();
    const auto channel = visibleChannel();
    if (!channel || !StringUtil::isValidString(text))
        return;
    lastSentWord = text;
    user.sendChatMsg(visibleKind, listOf(visibleKind).lastID(), *channel, text);
}

// After a failure the text returns to the field, so the player can send it again without retyping.
void ChatView::settleSentWord(bool delivered) {
    chatInputField.setText(delivered ? "" : lastSentWord);
}

} // namespace vantrel
