#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "journeys/Journey.h"
#include "model/screens/IAllianceView.h"

namespace vantrel {

class AllianceView;

/// The alliance screen's corner button in its two looks.
namespace allianceUi {
inline constexpr std::string_view close = "res/ui/alliance_view_close.png";
inline constexpr std::string_view back = ui::backButton;
} // namespace allianceUi

/// A player at the alliance screen, whose requests are noted and whose answers may be spoiled.
class AllianceJourney : public Journey {
public:
    explicit AllianceJourney(std::string scenario, Device device = Device::profile(DeviceShape::phone));
    ~AllianceJourney();

    IAllianceView& view();
    AllianceView& screen();
    /// Opens the screen as the HUD's button does, and waits for its page.
    void openAlliance();
    /// The requests sent so far whose address holds `mode`.
    std::vector<std::string> sent(std::string_view mode) const;
    /// Sends the alliance request that the research timer sends, as if from outside the screen.
    void answerFromOutside();

    std::vector<std::string> requests;
    /// When set, answers to requests whose address holds it are replaced by `spoilt`.
    std::string spoiling;
    std::string spoilt = "<html>";
};

} // namespace vantrel
