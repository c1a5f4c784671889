#pragma once

#include <string>
#include <string_view>

#include "model/state/Reports.h"
#include "view/kit/Kit.h"

namespace vantrel {

/// A report is drawn a little differently in its owner's mailbox and where it was shared.
enum class ReportVariant { mail, shared };

/// A green and a red that read on the dark panels.
inline constexpr Color goodColor{96, 226, 120}, badColor{255, 92, 92};

/// The page of one mail, shared report or draft: a top bar with the back button, which also carries
/// the head, over a panel with a row for buttons at its foot.
struct MailFrame {
    static constexpr std::string_view panelPicture = "res/ui/tab_bg2.png";
    /// The height of `content` on a phone.
    static constexpr double contentHeight = 346;

    MailFrame() = default;
    MailFrame(Kit& kit, const Group& parent, Action onBack);

    void showHead(const Lang& lang, std::string_view subject, std::string_view from,
                  std::string_view time) const;
    /// Where a report took place, under the time: "`label`: [1:12:3] Moon".
    void showPlace(const Lang& lang, const std::string& label, const std::string& coords, int bodyType) const;

    Group layer;
    /// Holds the buttons of the foot, so that they hide together.
    Group buttons;
    Rect content;
    double headY = 0;
    double footY = 0;
};

/// A button of the foot that shows a pictogram.
constexpr ButtonStyle footButton(std::string_view picture) {
    return {picture, {70, 40}};
}

/// From one button of the foot to the next.
inline constexpr double footButtonStep = 78;

/// "[1.12.3]", with that separator; "" for none.
std::string reportCoordsText(const ReportCoords& coords, char separator);

} // namespace vantrel
