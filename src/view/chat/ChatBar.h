#pragma once

#include "model/screens/IChatBar.h"
#include "view/kit/Screen.h"

namespace vantrel {

/// The strip at the foot of the base and the big maps. It shows the newest chat line, opens the room,
/// and keeps polling behind other screens until the logout.
class ChatBar final : public Screen, public IChatBar {
public:
    explicit ChatBar(Kit& kit) : Screen(kit) {}

    void show(const Group& group, std::optional<double> yPos) override;
    void loadLatestMsg(const std::vector<ChatMessage>& messages) override;
    void makeRoomForArrow(bool room) override;
    void reset() override {
        getMsgTimer.cancel();
        outOfSight = false;
    }

private:
    Group layer;
    Group lastOneMsgTextLayer;
    Timer getMsgTimer;
    bool outOfSight = false;
};

} // namespace vantrel
