#pragma once

#include <map>

#include "view/kit/Button.h"

namespace vantrel {

class OperationView;

/// The top of the heads-up display: the five stocks, the clock, the planet's name, the officers and the
/// player's title.
class TitleBars {
public:
    TitleBars(Kit& kit, OperationView& hud) : kit(kit), hud(hud) {}

    void build(const Group& parent);
    /// Changes only the labels whose text or colour has changed.
    void refresh();
    void drawOfficerBar();
    void drawTitleIcon();

    /// In content coordinates.
    Point planetNamePlace() const;

private:
    void refreshResources();

    Kit& kit;
    OperationView& hud;
    Group layer;
    std::map<int, Text> res_labels;
    Text planet_name_label;
    Text clockText;
    Group officer_bar;
    Button titleBtn;
};

} // namespace vantrel
