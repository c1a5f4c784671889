#pragma once

#include "view/mail/MailFrame.h"

namespace vantrel {

/// Draws a battle's two sides, their figures and what was won into the frame's content area.
void drawBattleReport(Kit& kit, const BattleReport& report, const MailFrame& frame, ReportVariant variant);

} // namespace vantrel
