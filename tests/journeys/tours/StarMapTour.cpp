/*
 * Walks through the star map's windows and popups in the frontier game, calling see with a name at
 * the stops. A bookmark is stored before the map opens, so that the list later has one to delete.
 * Controls are pressed by picture, text or position, while two fleets are opened straight through
 * the view with entries from the player's data.
 */
#include "journeys/CellSteps.h"
#include "journeys/Tour.h"
#include "model/net/User.h"
#include "model/screens/IStarView.h"

namespace vantrel {
namespace {

constexpr Millis slideTime = 600;

// Takes the first entry whose owner and leg both match; with own false, a fleet of another player
// matches. The reference points into visionInfo, so use it before that list changes. No match
// throws.
const VisionEntry& sighting(Tour& tour, bool own, int leg) {
    for (const VisionEntry& entry : tour.playerData().visionInfo)
        if ((entry.player == tour.playerData().current_user_name) == own && entry.fleet_mess == leg)
            return entry;
    throw std::out_of_range("no such fleet");
}

/// The map itself: its window, the minimap and its search, the server's bookmarks and the popups.
const TourLeg starMap("starmap", "frontier", [](Tour& tour) {
    const Lang& lang = tour.lang();
    tour.game().user.newGalaxyBookmark({.name = "Frontier", .galaxy = 6, .system = 200, .type = 3});
    tour.wait(500);
    openStarMap(tour);
    tour.see("window");

    // The taps are measured from the edges of the visible area, so they follow the screen's size.
    const Rect screen = tour.platform().device.visibleArea();
    tour.tap({screen.right() - 70, screen.y + 46});
    tour.wait(slideTime);
    tour.see("minimap");
    tour.pressImage("res/ui/search_bar_mini.png");
    tour.see("minimap-number");
    tour.dial(6);
    tour.see("minimap-galaxy");
    tour.tap({screen.x + 8, screen.y + 8});

    tour.pressImage("res/ui/showbookmark_btn.png");
    tour.see("bookmarks");
    tour.pressImage("res/ui/mail_view_delete.png");
    tour.see("delete-bookmark");
    tour.press(lang.word_cancel);
    tour.pressImage("res/ui/showbookmark_btn.png");

    IStarView& map = *tour.game().screens.starView;
    map.showVisionInfoDetail(sighting(tour, true, FleetState::outbound));
    tour.wait(slideTime);
    tour.see("own-fleet");
    tour.pressImage("res/ui/vision_troops_btn.png");
    tour.see("forces");
    tour.pressImage("res/ui/troops_list_close.png");
    map.showVisionInfoDetail(sighting(tour, false, FleetState::outbound));
    tour.wait(slideTime);
    tour.see("rival-fleet");
    map.hideAllPopups();

    // The pirate comes out from under the minimap.
    tour.wait(8'000);
    // The pirate moves, so its place is read from what is drawn at this moment.
    for (const SeenObject& image : tour.look().images)
        if (image.content == "res/ship/pirate_ship.png") {
            tour.tap(image.bounds.centre());
            break;
        }
    tour.wait(slideTime);
    tour.see("pirate");
    tour.pressImage("res/ui/p_search_btn.png");
    tour.see("pirate-level");
});

} // namespace
} // namespace vantrel
