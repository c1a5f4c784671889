#pragma once

#include <map>
#include <string>

#include "model/state/ItemRecords.h"
#include "platform/Scene.h"

namespace vantrel {

class Kit;

/// From one skill button's centre to the next.
inline constexpr double skillGap = 42;
inline constexpr double skillButtonHeight = 22;

/// The letter that a skill goes by; 7 and 10 share theirs.
std::string skillLetter(int skill);

/// A flagship's skills as a row of small buttons from `at` rightwards, in ascending order of their
/// numbers. A tap shows the skill's text and its bonus now and after the next upgrade in a tooltip in
/// `tooltipLayer`, which is in content coordinates. The tooltip stands above the button with the tip of
/// its tail at `tooltipFoot`, a height in `group`, so that what lies between stays in sight.
void drawSkillButtons(Kit& kit, const Group& group, Point at, const std::map<int, FlagshipSkill>& prop,
                      const Group& tooltipLayer, double tooltipFoot);

} // namespace vantrel
