#pragma once

#include "model/screens/ICrewView.h"
#include "view/kit/Screen.h"

namespace vantrel {

struct CrewRecord;

/// Every crew type in a grid: whether it is recruited, its level, its shards against those needed,
/// and whether it serves on a flagship. A tapped crew opens its officer panel, where it is recruited,
/// promoted or trained. Crews are placed on flagships in the flagship's manage page, not here.
class CrewView final : public Screen, public ICrewView {
public:
    explicit CrewView(Kit& kit) : Screen(kit) {}

    void show() override;
    void refresh() override;
    bool isShowing() const override { return layer.exists(); }
    void reset() override { current_type_id = 0; }

private:
    void drawList();
    void drawCell(const Group& cell, const ScrollView& list, const CrewRecord& crew);
    void selectCrew(int type, const Group& cell);
    void frameCell(const Group& cell);
    void showLuckButton();
    void showOfficerPanel(int type);
    void drawOfficerFacts(const Group& panel, const CrewRecord& crew);

    Group layer;
    Panel frame;
    TableView officerScrollView;
    Group collectButton;
    Image focusFrame;
    /// The crew whose cell has the frame; 0 once the grid is drawn anew.
    int focusedType = 0;
    Group config_parent;
    /// The crew tapped last since the screen opened; 0 for none.
    int current_type_id = 0;
};

} // namespace vantrel
