#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "model/screens/INaviPath.h"

namespace vantrel {

/// A navigation path on either big map: dotted legs between lattice points, red where a leg cannot be
/// flown, with a marker at each end. Only the legs near the host's window are drawn, and they follow
/// it as it moves. The spacing of the host's lattice chooses the look: fine dots and a marker that
/// waits at the start on the star map, soft dots and a marker that runs along the path on the
/// territory map.
class NaviPath final : public INaviPath {
public:
    void setParent(IMapHost& host, const Group& mapLayer) override;
    void showPath(std::optional<std::vector<NaviPoint>> points = {}) override;
    void optimize() override;
    bool isShowingPath() const override { return pathLayer.exists(); }
    std::vector<NaviSegment> path() const override { return path_.value_or(std::vector<NaviSegment>{}); }
    void forgetPath() override { path_.reset(); }
    void toFront() override { layer.toFront(); }

    /// False when both ends of the leg lie out of the host's view.
    bool isNeedToDisplayThisPart(std::size_t index) const;
    bool isDrawn(std::size_t index) const { return existPart.contains(index); }
    bool isUnreachable(std::size_t index) const { return isReachAbleRecord.contains(index); }

private:
    bool isInView(const NaviPoint& point) const;
    Point placeOf(const NaviPoint& point) const;
    void drawPath();
    void drawPart(std::size_t index);
    void runMarker(const Image& marker, std::size_t leg);

    IMapHost* host = nullptr;
    Group parent;
    Group layer;
    Group pathLayer;
    /// Unset until a path is given, and again once it is forgotten.
    std::optional<std::vector<NaviSegment>> path_;
    std::set<std::size_t> isReachAbleRecord;
    std::map<std::size_t, Group> existPart;
};

} // namespace vantrel
