#pragma once

#include <vector>

namespace vantrel {

struct FortressManageInfo;
struct FortressWarInfo;
struct FoundPlayer;

/// The war for the galaxy fortress, and the giving of its titles.
class IFortressView {
public:
    virtual ~IFortressView() = default;

    virtual void showBattle(const FortressWarInfo& /*info*/) {}
    virtual void refresh(const FortressWarInfo& /*info*/) {}
    virtual bool isShowing() const { return false; }
    virtual void closeButtonCallback() {}
    virtual void showManage(const FortressManageInfo& /*info*/) {}
    virtual void refreshSearchList(const std::vector<FoundPlayer>& /*players*/) {}
    /// The title that the player gave last has been accepted.
    virtual void showTitleAssigned() {}
};

} // namespace vantrel
