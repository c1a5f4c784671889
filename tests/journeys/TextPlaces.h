#pragma once

#include <string>
#include <vector>

#include "platform/Stage.h"

namespace vantrel {

/// What is wrong with where the texts on the screen stand: a fixed text that leaves the visible
/// area, a text that runs out of the button, row or panel it is drawn on, and a text drawn over
/// another. One line for each fault, which names the texts.
std::vector<std::string> misplacedTexts(const StageContents& seen, const Rect& visible);

} // namespace vantrel
