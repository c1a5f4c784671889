#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "model/data/Units.h"
#include "model/screens/IProductionView.h"
#include "model/state/CommonRecords.h"
#include "view/kit/AdjustBar.h"
#include "view/kit/Screen.h"

namespace vantrel {

struct BuildingRecord;
struct CostItem;
struct QueuedOrder;
struct UnitRecord;

/// The tabbed lists through which the player orders things: research in the lab, ships and defences
/// in the shipyard, and with building id 0 what can still be raised on an empty slot. The lists are
/// built once an opening; a refresh redraws the rows that are queued or were acted on, and every other
/// row whose look has changed: the end of a research may open others, and new stocks cover new costs.
class ProductionView final : public Screen, public IProductionView {
public:
    explicit ProductionView(Kit& kit) : Screen(kit), adjustBar(kit) {}

    void show(int buildingId, int posIndex, int tab, int unitId) override;
    int buildingID() const override { return buildingID_; }
    void refresh(int buildingId) override;
    void updateTimeLabel(Seconds left, int buildingId) override;
    void reset() override { destroy(); }

private:
    struct Column {
        std::string label;
        /// Null for a tab that offers nothing here.
        const UnitList* units = nullptr;
    };

    /// All that a unit row shows, apart from the time of an order in progress.
    struct RowLook {
        int level = 0, maxLevel = 0;
        std::int64_t available = 0;
        bool enable = false, alreadyBuilt = false;
        Seconds buildTime = 0;
        ResourceCost cost;
        /// The planet's stock falls short of the metal, crystal or deuterium.
        std::array<bool, 3> lacking{};
        std::optional<std::array<std::int64_t, 3>> costItem;
        std::optional<std::array<std::int64_t, 4>> order;
        bool pointedAt = false;

        bool operator==(const RowLook&) const = default;
    };

    struct Row {
        Group group;
        ScrollView list;
        /// Points into `Units`, whose lists never change.
        const UnitEntry* detail = nullptr;
        RowLook look;
        /// Queued, or acted on: the next refresh redraws it whatever it looks like.
        bool watched = false;
    };

    std::vector<Column> columns() const;
    /// False when the tab has no row.
    bool fillTab(const Group& page, const UnitList* units, int rec_item_id);
    bool isOffered(int id) const;
    void tabCallback(int tab);
    void pointAtTab(HintKey key, int tab);
    void destroy();
    void closeButtonCallback();

    /// Makes the next refresh redraw the row.
    void watch(const Row& row);
    RowLook lookOf(const UnitRecord& unit) const;
    /// The tutorial leads to this idle row's order.
    bool wantsArrow(const UnitRecord& unit) const;
    void showTechTree(int id);
    void askAmount(const Row& row);
    void orderUnits(int id, std::int64_t amount);
    void constuctBuilding(int id);

    // ProductionRows.cpp
    void drawRow(const Row& row, const UnitRecord& unit);
    void drawIdle(const Row& row, const UnitRecord& unit);
    void drawInProgress(const Row& row, const UnitRecord& unit, const QueuedOrder& order);
    void drawWaiting(const Row& row, const UnitRecord& unit, const QueuedOrder& order);
    void drawBuildingItemRow(const Row& row, const BuildingRecord& building);
    /// Gives the time's text.
    Text drawHead(const Row& row, Seconds time);
    /// True when the stock covers them.
    bool drawCosts(const Row& row, const ResourceCost& cost);
    void drawCostItem(const Row& row, const CostItem& item);
    void drawCancelButton(const Row& row, Point at);
    Button drawTechTreeButton(const Row& row);
    Button addButton(const Row& row, const ButtonStyle& style, Point at, std::string_view label,
                     Action action);
    void pointAt(const Row& row, const Button& button);

    int buildingID_ = 0;
    /// The empty slot's number.
    int posIndex = 0;
    Group layer;
    TabView tabview;
    /// Every unit row, by unit id.
    std::map<int, Row> building_row;
    /// The tutorial's arrow points at its row, which the list therefore opens on.
    int unitWithArrow = 0;
    Text leftTimeText;
    AdjustBar adjustBar;
};

} // namespace vantrel
