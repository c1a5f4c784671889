#pragma once

namespace vantrel {

enum class SceneName { PLANET_SCENE, STARVIEW_SCENE, TERRITORY_SCENE };

/// Knows which scene is shown, and draws the bottom bar that goes with it.
class IOperationBar {
public:
    virtual ~IOperationBar() = default;

    virtual SceneName scene() const { return SceneName::PLANET_SCENE; }
    virtual void switchScene(SceneName /*scene*/) {}
};

} // namespace vantrel
