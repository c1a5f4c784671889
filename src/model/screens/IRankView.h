#pragma once

namespace vantrel {

/// The rankings.
class IRankView {
public:
    virtual ~IRankView() = default;

    virtual void show() {}
    virtual void closeButtonCallback() {}
    /// Redraws the lists if the screen is open.
    virtual void refresh() {}
    virtual bool isShowing() const { return false; }
    virtual void showPreTournamentStateBtn() {}
    virtual void reloadLang() {}
};

} // namespace vantrel
