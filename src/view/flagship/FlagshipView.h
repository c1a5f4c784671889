#pragma once

#include <memory>

#include "model/screens/IFlagshipView.h"
#include "view/flagship/ManagePage.h"
#include "view/kit/Screen.h"

namespace vantrel {

struct FlagshipRecord;

/// The player's flagships as a row of cards: the blueprints owned of each type, and what can be done
/// with it next (assemble it, deploy it to the current planet, or man and upgrade it on its manage
/// page). The server decides each step, and every answer redraws the cards or the open page.
class FlagshipView final : public Screen, public IFlagshipView {
public:
    explicit FlagshipView(Kit& kit);
    ~FlagshipView() override;

    void show() override;
    void refresh() override;
    bool isShowing() const override { return layer.exists(); }
    void reset() override;

    void destroy();

private:
    /// As `show`, with the cards scrolled as they were.
    void showInPlace();
    void drawShipList(const Panel& panel);
    void drawCard(const Group& card, const ScrollView& list, const FlagshipRecord& ship);
    void drawStatus(const Group& card, const FlagshipRecord& ship);
    void drawPicture(const Group& card, const FlagshipRecord& ship);
    void drawBlueprints(const Group& card, const ScrollView& list, const FlagshipRecord& ship);
    void drawAction(const Group& card, const ScrollView& list, const FlagshipRecord& ship);
    void showLuckButton(const Panel& panel);

    void askToDeploy(int type);
    void manageShip(Id id);
    void leaveManagePage();
    void infoButtonCallback();

    Group layer;
    TableView shipScrollView;
    std::unique_ptr<ManagePage> page;
    /// The flagship whose manage page is open; 0 while the cards show.
    Id current_focus_shipID = 0;
};

} // namespace vantrel
