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
    /// Steps out of sight while the tutorial points at a button of the foot bar, which leaves an arrow
    /// no room but where the strip lies.
    virtual void makeRoomForArrow(bool /*room*/) {}
};

} // namespace vantrel
