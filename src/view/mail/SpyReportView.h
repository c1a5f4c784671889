#pragma once

#include "view/mail/MailFrame.h"

namespace vantrel {

/// Draws what the probes found: three panels of forces, research and buildings over the resources.
void showSpyContent(const Game& game, const SpyReport& report, const MailFrame& frame, ReportVariant variant);

} // namespace vantrel
