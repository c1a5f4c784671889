/*
 * Plays a leader at the alliance research tree: cancelling the running research, starting another,
 * closing its popup, following an unmet requirement and measuring the node names in different
 * languages. The fixture's constructor opens the tree, so a test starts with one research in the
 * queue and its popup showing. Expected texts are built from the live player data and the current
 * language. Effects are checked on the drawn stage, in the player data and in the requests that
 * AllianceJourney has noted. A test that needs a free queue has to cancel the running research
 * first.
 */
#include <algorithm>
#include <cmath>
#include <ranges>

#include "journeys/AllianceSteps.h"
#include "model/data/LangController.h"
#include "model/data/Units.h"
#include "model/screens/IResearchView.h"
#include "model/state/PlayerData.h"
#include "util/LangType.h"
#include "util/StringUtil.h"

namespace vantrel {
namespace {

constexpr std::string_view cancelButton = "res/ui/red_cancel.png";

/// The leader of an alliance at its research tree, while one technology is being researched.
struct Research : testing::Test, AllianceJourney {
    Research() : AllianceJourney("frontier") {
        openAlliance();
        press(lang().word_research_noun);
    }

    const std::string& name(int id) { return lang().unit(id).name; }

    /// The first technology in view whose record passes `test`.
    const UnitRecord* find(const std::function<bool(const UnitRecord&)>& test) {
        // An entry without a record is passed over, and one whose name is not drawn does not
        // count. The answer therefore depends on how far the tree is scrolled, and is null when
        // nothing in view fits.
        for (const UnitEntry& entry : game().units.exploreTech) {
            const UnitRecord* record = playerData().getItemInfo(entry.id);
            if (record && test(*record) && sees(name(entry.id)))
                return record;
        }
        return nullptr;
    }
};

TEST_F(Research, CancelsOnlyOnYesAndResearchesAtOnce) {
    ASSERT_FALSE(playerData().alliance_researchQueue.empty());
    // Copied, because the cancel below empties the queue while running.level is still needed
    // afterwards.
    const ResearchQueueEntry running = playerData().alliance_researchQueue.front();
    // The popup of the research under way opens with the tree.
    EXPECT_TRUE(shows(lang().phrase_upgrading + " " + std::to_string(running.level)));
    EXPECT_TRUE(seesImage(cancelButton));
    // Formatted before the wait, so that two seconds later this very text must have gone.
    const std::string left =
        game().stringUtil.formatTime(playerData().getItemInfo(running.element)->left_time);
    wait(2000);
    EXPECT_FALSE(sees(left)) << "the remaining time stood still";

    // The first round declines the question and must send nothing; the second accepts it. sent()
    // counts from the start of the journey, so exactly one cancel request shows that only the
    // second round sent one.
    pressImage(cancelButton);
    press(lang().word_cancel);
    EXPECT_TRUE(sent("cmd=cancel").empty());
    pressImage(cancelButton);
    press(lang().word_ok);
    EXPECT_EQ(sent("cmd=cancel").size(), 1u);
    EXPECT_TRUE(playerData().alliance_researchQueue.empty());
    EXPECT_FALSE(sees(lang().phrase_upgrading + " " + std::to_string(running.level)));

    const UnitRecord* offered = find([](const UnitRecord& record) {
        return record.enable && record.couldBuild && record.level < record.maxLevel;
    });
    ASSERT_TRUE(offered);
    // Read before the tap, since starting research may change the record. A technology at level 3
    // must show level 3 in its popup and then be upgrading to level 4.
    const int id = offered->type_id, level = offered->level;
    press(name(id));
    EXPECT_TRUE(shows(lang().word_level + " " + std::to_string(level)));
    // No question first: research starts at the tap.
    press(lang().word_research);
    EXPECT_EQ(sent("cmd=insert").size(), 1u);
    EXPECT_TRUE(shows(lang().phrase_upgrading + " " + std::to_string(level + 1)));
}

TEST_F(Research, StartingOneKeepsTheTreeWhereThePlayerScrolledIt) {
    pressImage(cancelButton);
    press(lang().word_ok);
    ASSERT_TRUE(playerData().alliance_researchQueue.empty());
    // Gives the centre of the first text that matches exactly, or -1 when it is not drawn. A node
    // scrolled out of sight thus counts as moved too.
    const auto xOf = [this](const std::string& text) {
        const std::vector<SeenObject> texts = look().texts;
        const auto found = std::ranges::find(texts, text, &SeenObject::content);
        return found == texts.end() ? -1.0 : found->bounds.centre().x;
    };
    const auto offered = [](const UnitRecord& record) {
        return record.enable && record.couldBuild && record.level < record.maxLevel;
    };
    const UnitRecord* first = find(offered);
    ASSERT_TRUE(first);
    const double startX = xOf(name(first->type_id));
    drag({600, 150}, {300, 150});
    // The final comparison is exact, so scrolledX may only be read once the tree has had time to
    // come to rest.
    wait(1000);
    // Searched again, because the first technology may have left the view and could then not be
    // pressed.
    const UnitRecord* chosen = find(offered);
    ASSERT_TRUE(chosen);
    const std::string chosenName = name(chosen->type_id);
    const double scrolledX = xOf(chosenName);
    ASSERT_NE(xOf(name(first->type_id)), startX) << "the tree did not scroll";

    press(chosenName);
    press(lang().word_research);
    ASSERT_EQ(sent("cmd=insert").size(), 1u);
    EXPECT_TRUE(showsPart(lang().phrase_upgrading));
    EXPECT_EQ(xOf(chosenName), scrolledX);
}

TEST_F(Research, ATapOnThePopupOnlyClosesIt) {
    ASSERT_FALSE(playerData().alliance_researchQueue.empty());
    const int level = playerData().alliance_researchQueue.front().level;
    ASSERT_TRUE(shows(lang().phrase_upgrading + " " + std::to_string(level)));
    const std::vector<SeenObject> panels = look().images;
    // The last panel drawn lies on top, hence the search from the back. The list is a named local
    // because the iterator points into it.
    const auto popup = std::ranges::find(panels | std::views::reverse,
                                         std::string("res/ui/alliance_panel_bg.png"), &SeenObject::content);
    ASSERT_NE(popup, panels.rend());
    // Its upper right, clear of the close and cancel keys.
    const Rect box = popup->bounds;
    tap({box.x + box.width * 0.75, box.y + box.height * 0.15});
    EXPECT_FALSE(sees(lang().phrase_upgrading + " " + std::to_string(level)));
    EXPECT_TRUE(game().screens.researchView->isShowing());
    // The bare prefix matches cancel and insert commands alike, so the tap may have caused
    // neither.
    EXPECT_TRUE(sent("cmd=").empty());
}

TEST_F(Research, FollowsAnUnmetRequirementToItsNode) {
    const auto lacks = [](const UnitRecord& record) {
        return std::ranges::any_of(record.require_list, &RequireEntry::isOpen);
    };
    const UnitRecord* locked = find(lacks);
    // Locked technologies may lie further right; the search stops at the first one in view, or
    // after four drags.
    for (int drags = 0; !locked && drags < 4; ++drags) {
        drag({600, 150}, {200, 150});
        wait(1000);
        locked = find(lacks);
    }
    ASSERT_TRUE(locked);
    // Copied before the tree changes. If level 5 is needed and 2 is reached, the line pressed says
    // 5 and the popup it leads to says level 2.
    const RequireEntry need = *std::ranges::find_if(locked->require_list, &RequireEntry::isOpen);
    press(name(locked->type_id));
    EXPECT_TRUE(showsPart(lang().word_requirement));
    EXPECT_FALSE(sees(lang().phrase_upgrading));
    press("Lv." + std::to_string(need.count) + " " + name(need.id) + " ");
    EXPECT_TRUE(shows(lang().word_level + " " + std::to_string(need.own)));
    EXPECT_TRUE(seesImage("res/ui/tech_tree_node_focus.png"));

    press(lang().word_close);
    EXPECT_FALSE(game().screens.researchView->isShowing());
    EXPECT_TRUE(shows(lang().phrase_mail_all));
}

TEST_F(Research, EveryNodeSetsItsNameAtTheSameSizeInEveryLanguage) {
    for (const std::string_view code : LangType::all) {
        SCOPED_TRACE(code);
        // The language is set before show(), so the tree is drawn with the same names that isName
        // compares against.
        game().langController.setUserLang(code);
        game().screens.researchView->show();
        const StageContents seen = look();
        const auto nodeUnder = [&](const SeenObject& text) -> const SeenObject* {
            for (const SeenObject& image : seen.images) {
                if (image.content == "res/ui/tech_tree_node_bg.png" &&
                    image.bounds.contains(text.bounds.centre()))
                    return &image;
            }
            return nullptr;
        };
        // A level, "3/10", is one line at the size that every name keeps, on one line or two.
        double line = 0;
        // Names are collected first and measured later, because the level text that gives the line
        // height may come after them in the list.
        std::vector<std::pair<SeenObject, Rect>> names;
        const auto isName = [&](const std::string& text) {
            return std::ranges::any_of(game().units.exploreTech,
                                       [&](const UnitEntry& entry) { return name(entry.id) == text; });
        };
        for (const SeenObject& text : seen.texts) {
            const SeenObject* node = nodeUnder(text);
            if (node && isName(text.content))
                names.emplace_back(text, node->bounds);
            else if (node && text.content.find('/') != std::string::npos)
                line = text.bounds.height;
        }
        ASSERT_GT(line, 0);
        ASSERT_GE(names.size(), 6u);
        for (const auto& [name, node] : names) {
            // With a line of 14, a name 28 high counts as two lines and passes. One 12 high rounds
            // to one line but is 2 off, so a shrunken font fails.
            const double lines = std::round(name.bounds.height / line);
            EXPECT_TRUE(lines == 1 || lines == 2) << name.content;
            EXPECT_NEAR(name.bounds.height, lines * line, 0.5) << name.content;
            EXPECT_LE(name.bounds.x + name.bounds.width, node.x + node.width) << name.content;
        }
    }
}

} // namespace
} // namespace vantrel
