#pragma once

#include "view/kit/BigMapTopPanel.h"

namespace vantrel {

/// The current planet's resources along the top of the star map. A touch on the dark matter opens the
/// store.
class StarTopPanel : public BigMapTopPanel {
public:
    /// How far down from the screen's top edge the bar reaches.
    static constexpr double depth = 32;

    using BigMapTopPanel::BigMapTopPanel;

    void show(const Group& layer);
};

} // namespace vantrel
