#pragma once

#include <cstdint>
#include <vector>

namespace vantrel {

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
    virtual void reloadLang() {}
};

} // namespace vantrel
