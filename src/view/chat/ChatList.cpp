/*
 * Keeps the newest lines of one chat channel and shows them in a fixed set of rows.
 * `drawChatListview` creates the rows once, empty; `add`, `showTranslation` and `clear` then
 * change `lines` and have `drawLine` refresh the rows concerned. Touch and button handlers are
 * bound to a row's index and not to a line, so they look up what the row holds when they run.
 */
#include "view/chat/ChatList.h"

#include <algorithm>
#include <cmath>

#include "model/net/User.h"
#include "model/services/Music.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

constexpr double rowHeight = 30;
constexpr double markRoom = 56;
constexpr TextStyle lineStyle = type::body(20, COLOR_LIGHT_CYAN, anchor::left);
/// A long line shrinks this far, and is cut from there on.
constexpr double smallestLineSize = 14;
constexpr Color lightShade = COLOR_LIGHT_CYAN, darkShade{50, 194, 255}, emperorColor{191, 62, 255};
constexpr ButtonStyle translateMark{"res/ui/trans_actived.png", {44, 25}};
constexpr Millis scrollTime = 100;

/// A finger that moves almost straight covers no area, so the length of its way counts too.
bool isDrag(Point moved) {
    // Moving by (12, 9) covers 108 and is a drag, while (5, 10) covers 50 and is still a tap.
    // Straight up or down it takes more than 45. A purely sideways slide never counts.
    constexpr double dragArea = 100, dragLength = 1.5 * rowHeight;
    return std::abs(moved.x * moved.y) > dragArea || std::abs(moved.y) > dragLength;
}

std::string playerLine(const ChatLine& line, const std::string& text) {
    return (line.isKing ? "[Emperor " : "[") + line.username + "]: " + text;
}

// A missing name or text becomes an empty string. The king's title, and the system's line without
// a name in front, apply in the world chat alone.
ChatLine lineOf(const ChatMessage& message, ChatKind kind) {
    const bool inWorld = kind == ChatKind::world;
    ChatLine line{.id = message.id,
                  .username = message.username.value_or(""),
                  .userID = message.user_id,
                  .isKing = inWorld && message.isKing,
                  .msg = message.text.value_or("")};
    line.shownText = inWorld && line.username == systemSender ? line.msg : playerLine(line, line.msg);
    return line;
}

} // namespace

void ChatList::drawChatListview(const Group& page, Rect area, LineCallback onLineTapped) {
    // With no lines `lastID` is 0 again, so the next poll does not skip messages the new rows have
    // yet to show.
    lines.clear();
    isNewestLight = false;
    view = page.addScrollView(area);
    // Runs downwards because rows are added from top to bottom and index 0, the newest, belongs at
    // the bottom.
    for (int index = MAX_MSG - 1; index >= 0; --index)
        addRow(index, onLineTapped);
    view.scrollToEnd(scrollTime);
}

void ChatList::addRow(int index, const LineCallback& onLineTapped) {
    Row& row = rows[index];
    row.layer = view.addRow(rowHeight);
    const double textWidth = view.width() - markRoom;
    // Touches go to this invisible shape, which stays for the life of the row, whereas `drawLine`
    // replaces the text on each change.
    const Shape target = row.layer.addRect({0, 0, textWidth, rowHeight}, COLOR_WHITE);
    target.setVisible(false);
    target.setHitTestable(true);
    target.onTouch(lineListener(target, index, onLineTapped));
    // The mark, 44 wide, takes the stretch from 4 to 48 of the 56 that `markRoom` leaves beside
    // the text.
    row.trans_btn = kit.button(row.layer, translateMark, {textWidth + markRoom / 2 - 2, rowHeight / 2},
                               [this, index] { sendTransRequest(index); })
                        .setDraggableLayer(view)
                        .hide();
}

TouchListener ChatList::lineListener(const Node& target, int index, LineCallback onLineTapped) {
    // The line is noted at the touch, as a poll may move it before the release.
    const auto touched = std::make_shared<std::optional<ChatLine>>();
    // The note is shared through a pointer, since the lambda is const and may be copied. An empty
    // row notes nothing, and its release then does nothing.
    return [=, this](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::began) {
            target.takeFocus(touch);
            *touched = holds(index) ? std::optional(lines[index]) : std::nullopt;
        } else if (!target.hasFocus(touch)) {
            return true;
        } else if (touch.phase == TouchPhase::moved && isDrag(touch.point - touch.start)) {
            view.takeOver(touch);
        } else if (touch.phase == TouchPhase::ended && *touched) {
            kit.game.music.playSound(SoundName::clickSound);
            onLineTapped(**touched);
        }
        return true;
    };
}

void ChatList::add(const std::vector<ChatMessage>& messages) {
    if (!isDrawn())
        return;
    const auto isSeen = [last = lastID()](const ChatMessage& message) { return message.id <= last; };
    // Counts the messages ahead of the first one already seen, which relies on the newest coming
    // first. With a last id of 7, the ids 10, 9, 8, 7 give 3.
    const auto count = std::ranges::find_if(messages, isSeen) - messages.begin();
    if (count == 0)
        return;
    // Goes from the oldest new message to the newest, each put in front, so the newest ends at
    // index 0. Of 25 new messages only the first 20 are taken.
    for (auto index = std::min<std::ptrdiff_t>(count, MAX_MSG); index-- > 0;)
        lines.insert(lines.begin(), lineOf(messages[index], kind));
    // The minimum matters: a plain resize to `MAX_MSG` would fill a short list with blank lines.
    lines.resize(std::min<std::size_t>(lines.size(), MAX_MSG));
    // After an odd number of arrivals each old line has changed between even and odd index. A
    // light line at 0 moves to 1, and with the flag now false `colorOf` still makes it light.
    isNewestLight ^= count % 2 == 1;
    for (int index = 0; index < MAX_MSG; ++index)
        drawLine(index);
}

// Finds the line by id, as it may have moved since the request. A line that has left the window is
// ignored. `msg` stays untouched, so a later request still sends the original.
void ChatList::showTranslation(std::int64_t messageId, const std::string& text) {
    const auto line = std::ranges::find(lines, messageId, &ChatLine::id);
    if (line == lines.end())
        return;
    line->shownText = line->username == systemSender ? text : playerLine(*line, text);
    drawLine(static_cast<int>(line - lines.begin()));
}

// Also runs when the rows were never drawn or their layer is gone. With `lines` empty, `drawLine`
// uses neither the row's layer nor the view, and that must stay so.
void ChatList::clear() {
    lines.clear();
    for (int index = 0; index < MAX_MSG; ++index)
        drawLine(index);
}

void ChatList::sendTransRequest(int index) const {
    // Passes the place counted from 1, and the text as written without the name in front.
    if (holds(index))
        kit.game.user.sendTransRequest(kind, index + 1, lines[index].id, lines[index].msg);
}

void ChatList::drawLine(int index) {
    Row& row = rows[index];
    row.text.remove();
    row.trans_btn.hide(!holds(index));
    if (holds(index))
        row.text = DisplayUtil::addOneLine(row.layer, lines[index].shownText, {0, rowHeight / 2},
                                           lineStyle.colored(colorOf(index)), view.width() - markRoom,
                                           smallestLineSize);
}

// The order decides: the system's colour in the world chat goes before the emperor's, and the
// alternating shades are for the remaining lines.
Color ChatList::colorOf(int index) const {
    if (kind == ChatKind::world && lines[index].username == systemSender)
        return systemLineColor;
    if (lines[index].isKing)
        return emperorColor;
    return isNewestLight == (index % 2 == 0) ? lightShade : darkShade;
}

} // namespace vantrel
