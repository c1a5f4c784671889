#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {

enum class ChatKind;
struct ChatMessage;

/// The chat room.
class IChatView {
public:
    virtual ~IChatView() = default;

    virtual void show() {}
    virtual bool isShowing() const { return false; }
    /// The newest message comes first.
    virtual void loadLatestMsg(const std::vector<ChatMessage>& /*messages*/) {}
    /// The newest messages that the room has shown; 0 while it is closed.
    virtual std::int64_t lastWorldChatID() const { return 0; }
    virtual std::int64_t lastAllianceChatID() const { return 0; }
    /// The server took the line that was sent, which empties the input; or it did not, and the line goes back
    /// in.
    virtual void settleSentWord(bool /*delivered*/) {}
    /// Nothing happens when that line has gone.
    virtual void showTranslation(ChatKind /*kind*/, std::int64_t /*messageId*/, const std::string& /*text*/) {
    }
    virtual void reloadLang() {}
};

} // namespace vantrel
