#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/state/MailRecords.h"
#include "view/kit/Button.h"

namespace vantrel {

/// The name under which the server itself speaks.
inline constexpr std::string_view systemSender = "root";
inline constexpr Color systemLineColor{255, 255, 0};

struct ChatLine {
    std::int64_t id = 0;
    std::string username;
    Id userID = 0;
    bool isKing = false;
    /// As it was written, whatever shows.
    std::string msg;
    /// With the name in front, and perhaps translated.
    std::string shownText;
};

/// One tab of the chat room: a fixed window of the newest lines, which move up as others arrive.
class ChatList {
public:
    static constexpr int MAX_MSG = 20;
    using LineCallback = std::function<void(const ChatLine&)>;

    ChatList(Kit& kit, ChatKind kind) : kit(kit), kind(kind) {}
    ChatList(const ChatList&) = delete;

    void drawChatListview(const Group& page, Rect area, LineCallback onLineTapped);
    bool isDrawn() const { return view.exists(); }

    /// Takes those of the messages, newest first, that it has not seen.
    void add(const std::vector<ChatMessage>& messages);
    void showTranslation(std::int64_t messageId, const std::string& text);
    void clear();
    /// 0 until there is a line.
    std::int64_t lastID() const { return lines.empty() ? 0 : lines.front().id; }

private:
    struct Row {
        Group layer;
        Text text;
        Button trans_btn;
    };

    void addRow(int index, const LineCallback& onLineTapped);
    TouchListener lineListener(const Node& target, int index, LineCallback onLineTapped);
    void sendTransRequest(int index) const;
    void drawLine(int index);
    Color colorOf(int index) const;
    bool holds(int index) const { return index < std::ssize(lines); }

    Kit& kit;
    const ChatKind kind;
    ScrollView view;
    /// Both count from the newest, which is the bottom row.
    std::array<Row, MAX_MSG> rows;
    std::vector<ChatLine> lines;
    /// Flips as the lines move, so that each keeps its shade.
    bool isNewestLight = false;
};

} // namespace vantrel
