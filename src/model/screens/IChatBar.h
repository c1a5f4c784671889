#pragma once

#include <optional>
#include <vector>

namespace vantrel {

class Group;
struct ChatMessage;

/// The strip that shows the latest chat line.
class IChatBar {
public:
    virtual ~IChatBar() = default;

    /// Draws it in `parent`, at its usual height or at `yPos`, and restarts its poll.
    virtual void show(const Group& /*parent*/, std::optional<double> /*yPos*/ = {}) {}
    /// The newest message comes first.
    virtual void loadLatestMsg(const std::vector<ChatMessage>& /*messages*/) {}
};

} // namespace vantrel
