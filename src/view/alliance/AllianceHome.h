#pragma once

#include "view/alliance/AlliancePane.h"

namespace vantrel {

/// The top page of a member: the alliance's name, standing, slogan and internal message, and the
/// buttons to everything else, each as the server's mode and the player's role allow.
class AllianceHome final : public AlliancePane {
public:
    using AlliancePane::AlliancePane;

    void draw() override;
    bool isTopPage() const override { return true; }

    /// The news mark on the diplomacy button, while requests for an alliance wait.
    void showMainviewPendingIcon();

private:
    void drawCommands(Rect panel);
    void drawFunctions();
    void drawInfoPanel(Rect panel);
    /// On the big map: the level and the credit bar towards the next, from `lineY`; gives the next line.
    double drawLevel(const Group& content, const AllianceRecord& alliance, double width, double lineY);
    void drawInternalMessage(Rect panel);
    void dismissOrQuit();

    AllianceRole role = AllianceRole::member;
    Button diplomacyButton;
    Image pendingIcon;
};

} // namespace vantrel
