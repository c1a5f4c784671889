#pragma once

#include "model/screens/ISandBoxView.h"
#include "view/kit/Screen.h"

namespace vantrel {

/// Replays a battle against the pirates, which the server fights at once, in a layer of its own over
/// all that the base layer shows. The layer stays, empty, after the replay has closed itself, until the
/// next battle replaces it.
class SandBoxView final : public Screen, public ISandBoxView {
public:
    explicit SandBoxView(Kit& kit) : Screen(kit) {}

    void showWarScene(const Json& answer) override;
    bool isShowing() const override { return layer.childCount() > 0; }
    void destroy() { layer.remove(); }

private:
    Group layer;
};

} // namespace vantrel
