#pragma once

#include "platform/ScrollView.h"

namespace vantrel {

class Kit;
struct GameEvent;

/// The game's running events as a list of banners, each of which opens a page with its dates and story.
class GameEventDialog {
public:
    explicit GameEventDialog(Kit& kit) : kit(kit) {}

    /// Downloads the banners that the device does not have yet, then opens the list.
    void loadRemoteGameEventPic(const Group& parent);
    /// Also keeps downloads that are under way from opening the list.
    void close();

private:
    void showGameEventsList(const Group& parent);
    void showEventDetail(const GameEvent& event);
    Group drawBanner(const Group& slot, const GameEvent& event) const;

    Kit& kit;
    /// How many are under way. Their listeners hold it weakly.
    std::shared_ptr<std::size_t> pendingDownloads;
    Group gameEventLayer;
    ScrollView eventListScrollView;
};

} // namespace vantrel
