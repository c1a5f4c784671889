#pragma once

#include "platform/Scene.h"

namespace vantrel::ProgressBar {

/// A row of twenty nodes that light up as a timed order runs, starting at `at` and centred on it
/// vertically. It counts its own seconds and fades away when the order is complete.
Group newProgressBar(const Group& parent, Seconds remaining, Seconds total, Point at, Size size);

} // namespace vantrel::ProgressBar
