#pragma once

#include <map>

#include "view/kit/Button.h"

namespace vantrel {

class OperationView;
struct PlanetInfo;

/// A stock as the title bar shows it, and the amount at which it turns red.
struct ResValue {
    double value;
    double cap;

    bool isWarning() const { return value < 0 || cap <= value; }
};

ResValue getResValue(const PlanetInfo& planet, int id);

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
    /// In content coordinates.
    Rect planetNameArea() const;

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
