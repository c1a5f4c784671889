#pragma once

#include "model/screens/IOperationBar.h"
#include "view/kit/Screen.h"

namespace vantrel {

/// Knows which scene the player is in, and draws its bottom bar: on the base only the chat strip, on the
/// big maps also buttons for the mail and the player's planets.
class OperationBar final : public Screen, public IOperationBar {
public:
    explicit OperationBar(Kit& kit) : Screen(kit) {}

    /// Where the base's bar is drawn.
    void setBaseLayer(const Group& group) { baseLayer = group; }

    SceneName scene() const override { return scene_; }
    void switchScene(SceneName scene) override;

private:
    void show();
    void showMailBtnLayer() const;
    void showPlanetBtnLayer() const;

    SceneName scene_ = SceneName::PLANET_SCENE;
    Group baseLayer;
    Group layer;
};

} // namespace vantrel
