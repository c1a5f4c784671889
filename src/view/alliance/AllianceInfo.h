#pragma once

#include <optional>

#include "model/state/AllianceRecords.h"
#include "view/alliance/AlliancePane.h"

namespace vantrel {

/// One alliance's page, with the button to apply to it or to withdraw the application. Opened from
/// the search list with that list's entry; without one it shows the alliance applied to, as the top
/// page of a player whose application waits.
class AllianceInfo final : public AlliancePane {
public:
    explicit AllianceInfo(AllianceView& screen, std::optional<AllianceListEntry> entry = {})
        : AlliancePane(screen), entry(std::move(entry)) {}

    void draw() override;
    bool isTopPage() const override { return !entry; }

private:
    std::optional<AllianceListEntry> entry;
};

} // namespace vantrel
