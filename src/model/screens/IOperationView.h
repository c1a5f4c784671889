#pragma once

namespace vantrel {

/// The heads-up display over the base.
class IOperationView {
public:
    virtual ~IOperationView() = default;

    /// Lets the next `show` build it. Until then, and again after a logout, `show` does nothing.
    virtual void init() {}
    /// Builds it, or brings its figures and marks up to date. Called every second.
    virtual void show() {}
    virtual void drawOfficerBar() {}
    virtual void drawTitleIcon() {}
    /// The server accepted the name that was typed for the planet.
    virtual void refreshPlanetName() {}
    /// Redraws the planet's information dialog if that is open.
    virtual void refreshPlanetInfoView() {}
    virtual void showPlanetOverview() {}
    virtual bool isNeedToShowPlanetOverview() const { return false; }
    virtual void reloadLang() {}
};

} // namespace vantrel
