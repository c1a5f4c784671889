/*
 * Turns a flagship's skills into a row of lettered buttons and puts together the text of each
 * tooltip while the row is drawn, so that a tap has only to place and show it.
 */
#include "view/flagship/SkillRow.h"

#include "model/data/Lang.h"
#include "view/kit/Captions.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

constexpr ButtonStyle skillButton{"res/ui/lv_bg.png", {38, skillButtonHeight}, type::bold(14, COLOR_YELLOW)};
constexpr double tooltipWidth = 250;

} // namespace

std::string skillLetter(int skill) {
    constexpr const char* letters[] = {"A", "S", "P", "F", "R", "C", "D", "M", "X", "D"};
    // Skill numbers count from 1: skill 3 reads index 2 and gives "P", while 0 or 11 gives "0".
    return skill >= 1 && skill <= 10 ? letters[skill - 1] : "0";
}

void drawSkillButtons(Kit& kit, const Group& group, Point at, const std::map<int, FlagshipSkill>& prop,
                      const Group& tooltipLayer, double tooltipFoot) {
    const Lang& lang = kit.game.lang;
    for (const auto& [number, skill] : prop) {
        const std::string text = skill.desc + " \r\n" +
                                 labelled(lang, lang.word_current, "+" + skill.current.value_or("0") + "%") +
                                 "\r\n" +
                                 labelled(lang, lang.word_upgraded, "+" + skill.next.value_or("0") + "%");
        const Button button = kit.button(group, skillButton, at, skillLetter(number), {});
        button.onRelease([&kit, group, button, tooltipLayer, text, tooltipFoot] {
            group.toFront();
            // Converted at the tap rather than when the row is drawn, so the tooltip still meets
            // the group if it has moved since.
            const double foot = group.localToContent({0, tooltipFoot}).y;
            kit.toolsView.ShowTooltip(tooltipLayer, {button.layer().bounds().centre().x, foot}, text,
                                      tooltipWidth, TooltipStyle::largeAbove);
        });
        at.x += skillGap;
    }
}

} // namespace vantrel
