#pragma once

#include <map>
#include <vector>

#include "model/data/Units.h"
#include "model/screens/IProductionView.h"
#include "view/kit/AdjustBar.h"
#include "view/kit/Screen.h"

namespace vantrel {

struct BuildingRecord;
struct CostItem;
struct QueuedOrder;
struct ResourceCost;
struct UnitRecord;

/// The tabbed lists through which the player orders things: research in the lab, ships and defences
/// in the shipyard, and with building id 0 what can still be raised on an empty slot. The lists are
/// built once an opening; a refresh redraws only the rows that are queued or were acted on.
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

    struct Row {
        Group group;
        ScrollView list;
        /// Points into `Units`, whose lists never change.
        const UnitEntry* detail = nullptr;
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
    void watch(const Row& row) { building_row[row.detail->id] = row; }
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
    void drawTechTreeButton(const Row& row);
    Button addButton(const Row& row, const ButtonStyle& style, Point at, std::string_view label,
                     Action action);
    void pointAt(const Row& row, Point button);

    int buildingID_ = 0;
    /// The empty slot's number.
    int posIndex = 0;
    Group layer;
    TabView tabview;
    /// By unit id.
    std::map<int, Row> building_row;
    /// The tutorial's arrow points at its row, which the list therefore opens on.
    int unitWithArrow = 0;
    Text leftTimeText;
    AdjustBar adjustBar;
};

} // namespace vantrel
