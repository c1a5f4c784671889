#pragma once

#include "view/alliance/AlliancePane.h"

namespace vantrel {

/// The alliance's storage: what it holds of each resource and makes by the hour, its log, and the
/// share that each member may claim into their main planet once a day.
class StoragePage final : public AlliancePane {
public:
    using AlliancePane::AlliancePane;

    void draw() override;
    bool needsMembership() const override { return true; }
    AnswerRedraw afterAnswer() override { return AnswerRedraw::pane; }
    std::string title() const override;

private:
    void drawTiles(const AllianceRes& storage);
    void drawLog(const AllianceRes& storage);
    void drawClaimRow(const AllianceRes& storage);
};

} // namespace vantrel
