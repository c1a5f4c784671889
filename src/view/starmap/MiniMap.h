#pragma once

#include <optional>
#include <vector>

#include "model/screens/IMiniMap.h"
#include "model/screens/INaviPath.h"
#include "view/kit/Screen.h"

namespace vantrel {

/// The whole universe in one picture, laid over either big map. Small, it sits in the top-right corner
/// with the galaxy and system at the host's centre beneath it. A touch opens it large: dragging its
/// frame or tapping a point moves the host there, the fortress mark jumps to the fortress, and a
/// galaxy and system typed into its search bar jump to that system. It marks the fortress, the
/// territories of the player and the alliance as soft glows, the nebulae, the player's planets and,
/// during a tournament, its targets.
class MiniMap final : public Screen, public IMiniMap {
public:
    /// The map picture is this large in the map group's own units, and the universe fills this much.
    static constexpr Size mapSize{595, 360};
    static constexpr Size universeSize{510, 320};

    explicit MiniMap(Kit& kit);

    void show(IMapHost& host, const Group& parent, MiniMapOptions options) override;
    void updatePos(int galaxy, int system) override;

    void largeSize();
    void smallSize();
    bool isLarge() const { return largeMask.exists(); }

    /// The place of a galaxy and system in the map group, whose origin is the map's middle.
    Point coordsToXY(int galaxy, int system) const;
    /// The galaxy and system at a place of the map group.
    SystemCoord xyToCoords(Point at) const;
    /// What the search bar would jump to, for what was typed; none when it would not jump.
    std::optional<SystemCoord> searchTarget() const;

    /// Draws the host's navigation path.
    void showPath(const std::vector<NaviSegment>& path);

    // Parts of the build.
    void showMarks();
    void showCoords();
    void showSmallMapBg();
    void showSearchBar();
    void hideSearchBar() { searchBarLayer.remove(); }
    void showTournamentTargets(const Group& label);
    void hideTournamentTargets();

    /// What the player has typed into the search bar, as the number pad gave it.
    std::optional<int> searchGalaxy;
    std::optional<int> searchSystem;

private:
    void pulse(const Image& frame);
    void addGlow(const std::vector<SystemCoord>& places, double alpha);
    bool touchFrame(const TouchEvent& touch);
    bool touchBackground(const TouchEvent& touch);
    /// Follows the frame with the host's layer, and gives the galaxy and system under it.
    SystemCoord followFrame();
    void holdFrame();
    void moveFrameTo(Point at);
    void writeCoords(int galaxy, int system);
    void placeCoordsBar(bool large);
    void askNumber(bool forGalaxy);
    void search();
    void drawSearchCaption(bool forGalaxy);
    void runPathMarker(const Image& runner, std::size_t leg);

    // Fixed places near the right edge, in content coordinates.
    const Point small_map_at;
    const Point coords_bar_at;
    const Point coords_bar_large_at;

    IMapHost* host = nullptr;
    Group parent;
    MiniMapOptions options;

    Group miniMapImgLayer;
    Image focusRect;
    Image mask;
    Image largeMask;
    Group coordsLayer;
    Text xCoordsText;
    Text yCoordsText;
    Image smallSizeMapBg;
    Group searchBarLayer;
    Text galaxyText;
    Text systemText;
    Group pathLayer;
    std::vector<NaviSegment> drawnPath;
    std::vector<Image> tournamentTargets;

    // The touch on the large map that is under way.
    bool hasMoved = false;
    bool isTapOnMap = false;
    std::optional<Point> grip;
};

} // namespace vantrel
