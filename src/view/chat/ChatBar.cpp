/*
 * Draws the chat strip and keeps its one line of text current. `show` rebuilds the strip inside
 * the given group and starts the poll, whose messages come in through `loadLatestMsg`. That method
 * draws into a child group of the strip, so it needs `show` to have run with an existing parent.
 */
#include "view/chat/ChatBar.h"

#include "model/screens/IChatView.h"
#include "util/DevUtil.h"
#include "util/SystemInfo.h"
#include "util/Utf8.h"
#include "view/chat/ChatList.h"
#include "view/kit/ChatPoll.h"

namespace vantrel {
namespace {

constexpr Point usualPlace{397, 457};
constexpr ButtonStyle strip{
    .picture = "res/ui/chat_bar_bg.png", .size = {430, 36}, .isShowVisualEffect = false};
constexpr double textX = -201, textWidth = 378, nameWidth = 150, nameGap = 2;
constexpr TextStyle nameStyle = type::body(20, {124, 222, 255}, anchor::left);
constexpr TextStyle textStyle = type::body(20, {215, 242, 251}, anchor::left);
/// In bytes.
constexpr std::size_t longestText = 22;

// A text of 22 bytes stays whole; one of 23 is cut to at most 22 and then gets " ...".
std::string beginningOf(const std::string& text) {
    return text.size() <= longestText ? text : std::string(utf8::truncated(text, longestText)) + " ...";
}

} // namespace

void ChatBar::show(const Group& group, std::optional<double> yPos) {
    parent = group;
    layer.remove();
    if (!parent)
        return;
    layer = parent.addGroup({usualPlace.x, yPos.value_or(usualPlace.y - systemInfo.offsetY)});
    kit.button(layer, strip, {}, [this] { game.screens.chatView->show(); });
    // The new layer starts out visible, so a hiding asked for earlier by `makeRoomForArrow` has to
    // be applied again.
    layer.setVisible(!outOfSight);
    getMsgTimer = startChatPoll(game);
}

void ChatBar::makeRoomForArrow(bool room) {
    outOfSight = room;
    layer.setVisible(!room);
}

void ChatBar::loadLatestMsg(const std::vector<ChatMessage>& messages) {
    if (messages.empty() || !layer)
        return;
    const std::string name = messages.front().username.value_or("");
    const std::string text = messages.front().text.value_or("");
    if (name.empty() || text.empty())
        return game.devUtil.LOG("ERROR. Chat msg bad format");

    lastOneMsgTextLayer.remove();
    lastOneMsgTextLayer = layer.addGroup({textX, 0});
    const bool isSystem = name == systemSender;
    double x = 0;
    if (!isSystem)
        x = DisplayUtil::addCutText(lastOneMsgTextLayer, name + ": ", {}, nameStyle, nameWidth).width() +
            nameGap;
    // The text gets what the name leaves: a name filling its 150 puts x at 152, so 226 of the 378
    // remain.
    DisplayUtil::addCutText(lastOneMsgTextLayer, beginningOf(text), {x, 0},
                            isSystem ? textStyle.colored(systemLineColor) : textStyle, textWidth - x);
}

} // namespace vantrel
