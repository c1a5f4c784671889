#pragma once

#include "view/alliance/AlliancePane.h"

namespace vantrel {

/// The top page of a player without an alliance: what an alliance is, what founding one costs, the
/// way to the search and, at the second step, the name and slogan of a new alliance.
class CreateAlliance final : public AlliancePane {
public:
    using AlliancePane::AlliancePane;

    /// In bytes, as the server counts them.
    static constexpr std::size_t maxAllianceNameLength = 20;
    static constexpr std::size_t maxAllianceSloganLength = 200;

    void draw() override;
    bool isTopPage() const override { return true; }
    /// Back from the second step leads to the first.
    bool stepBack() override;
    bool leadsBack() const override { return creatingAllianceStep == 2; }

    /// The founding request failed: the fields that it hid come back as they were.
    void showFields();
    int step() const { return creatingAllianceStep; }

private:
    void drawTerms();
    void drawConditions();
    void drawStep2();
    void createButtonCallback();
    void onSloganInput(InputPhase phase);

    int creatingAllianceStep = 1;
    Group conditions;
    Group step2;
    TextField newNameText;
    TextField newSloganText;
    Button sloganCancel;
};

} // namespace vantrel
