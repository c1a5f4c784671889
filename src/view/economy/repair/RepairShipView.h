#pragma once

#include <vector>

#include "model/screens/IRepairShipView.h"
#include "view/economy/repair/RepairRow.h"
#include "view/kit/Screen.h"

namespace vantrel {

/// The repair dock: the ships damaged in battle, a page at a time. The server decides every repair;
/// between its answers the dock counts the rows and the slots in use on by itself.
class RepairShipView final : public Screen, public IRepairShipView {
public:
    explicit RepairShipView(Kit& kit) : Screen(kit) {}

    void show() override;
    void fillContent(const RepairPage& page) override;
    std::optional<Id> optID() const override { return optID_; }
    void updateRow(std::optional<Seconds> end_ts) override;
    bool isOptRowRepairing() const override;
    void repairStarted(Seconds end_ts) override;
    void trackItemsData() override;
    void reset() override;

private:
    void showTop(double y);
    void showBottom(const RepairPage& page, double y);
    void showListview(const std::vector<RepairGroup>& list);
    void showSlots();

    void repairBtnCallback(const RepairGroup& group);
    void speedUpBtnCallback(const RepairGroup& group);
    void closeCallback();

    Group layer;
    std::vector<RepairRow> rowsDetail;
    std::optional<Id> optID_;
    std::int64_t currentSlotNum = 0;
    int maxSlotNum = 0;
    Text slotText;
};

} // namespace vantrel
