#pragma once

namespace vantrel {

/// Hostile flights, at the side of the big maps.
class ISideEnemyVisionView {
public:
    virtual ~ISideEnemyVisionView() = default;

    virtual void refresh() {}
};

} // namespace vantrel
