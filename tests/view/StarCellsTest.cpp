#include <algorithm>

#include <gmock/gmock.h>

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/screens/IFleetView.h"
#include "model/screens/IStarView.h"
#include "model/state/PlayerData.h"
#include "support/TestPlatform.h"
#include "util/SystemInfo.h"
#include "view/kit/Kit.h"
#include "view/starmap/SolarSystem.h"
#include "view/starmap/SolarSystemItem.h"

namespace vantrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using enum TouchPhase;

constexpr double scale = 1.7;

/// The star map as far as cells see it: a system layer centred on one system, and a log of what
/// the cells asked of it.
struct FakeStarMap : IStarView {
    explicit FakeStarMap(const Group& parent) : map(parent.addGroup()), systems(map.addGroup()) {
        systems.setScale(1 / scale);
        map.onTouch([this](const TouchEvent& touch) {
            drags += touch.phase == moved;
            return true;
        });
    }

    void centreOn(int galaxy, int system) const {
        systems.setPosition(contentCentre - Point{galaxy * xGap() / 2 / scale, system * yGap() / 2 / scale});
    }

    Group layer() const override { return map; }
    Group systemLayer() const override { return systems; }
    double xGap() const override { return 720; }
    double yGap() const override { return 1200; }
    std::optional<PendingDetail>& needToOpenPlanetDetail() override { return pending; }
    void draw9SolarSystems(const std::vector<SystemCoord>& specified) override {
        redraws.push_back(specified);
    }
    void hideAllPopups() override { ++popupsHidden; }
    void addSystemToRefresher(int galaxy, int system, Seconds when) override {
        refreshes.push_back({galaxy, system});
        refreshAt = when;
    }
    void startFortressRouteRefresher() override { fortressRoutes = true; }
    void stopFortressRouteRefresher() override { fortressRoutes = false; }
    void showVisionInfoDetail(const VisionEntry& entry) override { visionDetails.push_back(entry.fleet_id); }

    Group map, systems;
    std::optional<PendingDetail> pending;
    std::vector<std::vector<SystemCoord>> redraws;
    std::vector<SystemCoord> refreshes;
    Seconds refreshAt = 0;
    std::optional<bool> fortressRoutes;
    std::vector<Id> visionDetails;
    int popupsHidden = 0;
    int drags = 0;
};

struct RecordedWizard : IFleetView {
    void setMissionInfo(const MissionTarget& target) override { given = target; }
    void start(FleetMode) override { opened = "start"; }
    void show(FleetMode) override { opened = "show"; }

    std::optional<MissionTarget> given;
    std::string opened;
};

struct StarCellsTest : testing::Test, TestPlatform {
    StarCellsTest() {
        game.screens.fleetView.attach(wizard);
        player.current_user_name = "me";
        player.fortressPos = {9, 9};
    }

    /// A drawn, filled cell at the centre of the screen.
    SolarSystem& cellFor(const SolarSystemRecord& record) {
        map.centreOn(record.galaxy, record.system);
        drawn.push_back(cells.make({record.galaxy * map.xGap() / 2, record.system * map.yGap() / 2}));
        drawn.back()->fillDataToSolarSystemItem(record);
        platform.advance(600);
        return *drawn.back();
    }
    static SolarSystemRecord system(int galaxy, int system) {
        SolarSystemRecord record;
        record.galaxy = galaxy;
        record.system = system;
        return record;
    }
    SolarSystemItem& itemAt(SolarSystem& cell, int position) {
        const auto items = cell.items();
        return **std::ranges::find(items, position, &SolarSystemItem::systemItemPos);
    }

    StageContents seen() { return platform.stage.look(); }
    std::vector<std::string> texts() {
        std::vector<std::string> all;
        for (const SeenObject& text : seen().texts)
            all.push_back(text.content);
        return all;
    }
    std::vector<std::string> images() {
        std::vector<std::string> all;
        for (const SeenObject& image : seen().images)
            all.push_back(image.content);
        return all;
    }
    Point placeOf(std::string_view content) {
        const StageContents all = seen();
        std::optional<Point> place;
        for (const auto* list : {&all.images, &all.texts})
            for (const SeenObject& object : *list)
                if (object.content == content)
                    place = object.bounds.centre();
        return place.value();
    }
    void touch(TouchPhase phase, Point at) {
        platform.stage.touch(phase, 1, at);
        platform.step();
    }
    void tap(Point at) {
        touch(began, at);
        touch(ended, at);
        platform.advance(100);
    }
    void open(const SolarSystemItem& item) { tap(item.layer().localToContent({})); }
    void press(std::string_view content) { tap(placeOf(content)); }

    Game game{platform};
    Kit kit{game};
    const Lang& lang = game.lang;
    PlayerData& player = game.playerData;
    RecordedWizard wizard;
    FakeStarMap map{kit.baseLayer};
    StarCells cells{kit, map};
    std::vector<std::unique_ptr<SolarSystem>> drawn;
};

TEST_F(StarCellsTest, ASystemsLayoutFollowsTheDigestOfItsCoordinates) {
    struct Case {
        int galaxy, system, layout;
    };
    for (const Case& c : {Case{1, 1, 2}, {3, 5, 1}, {10, 10, 3}})
        EXPECT_EQ(SolarSystem::layoutOf(c.galaxy, c.system), c.layout) << c.galaxy << ":" << c.system;
    // Both spell "123".
    EXPECT_EQ(SolarSystem::layoutOf(12, 3), SolarSystem::layoutOf(1, 23));
}

TEST_F(StarCellsTest, PositionsMapToTheirSlotsWithTheMineAndNebulaOneLower) {
    // Galaxy 1, system 1 uses the second layout.
    EXPECT_EQ(SolarSystem::slotOffset(1, 1, 1), (Point{0, 95}));
    EXPECT_EQ(SolarSystem::slotOffset(1, 1, 9), SolarSystem::slotOffset(1, 1, 8));
    EXPECT_EQ(SolarSystem::slotOffset(1, 1, 10), (Point{-209, 136}));
    for (const int position : {0, -1, 11, 300})
        EXPECT_EQ(SolarSystem::slotOffset(3, 5, position), Point{}) << position;
    EXPECT_EQ(SolarSystem::slotOffset(9, 9, 1, true), (Point{181, -126}));
    EXPECT_EQ(SolarSystem::coordsToPos(1, 1, 1, 720, 1200), (Point{360, 695}));
    EXPECT_EQ(SolarSystem::coordsToPos(9, 9, 1, 720, 1200, SystemCoord{9, 9}), (Point{3421, 5274}));
}

} // namespace
} // namespace vantrel
