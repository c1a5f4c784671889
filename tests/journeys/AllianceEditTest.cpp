/*
 * Covers the panels with which a leader changes the alliance's name, slogan and internal message.
 * A table checks the rule for names directly; the other tests type into the panels and compare the
 * requests sent with what the screen then shows. They also check that the keys stay within reach
 * when a keyboard rises and that an answer arriving meanwhile leaves typed text alone.
 */
#include <algorithm>
#include <ranges>

#include <gmock/gmock.h>

#include "journeys/AllianceSteps.h"
#include "model/state/PlayerData.h"
#include "view/alliance/AllianceView.h"
#include "view/alliance/EditPanels.h"

namespace vantrel {
namespace {

constexpr std::string_view renameButton = "res/ui/alliance_rename_btn.png";

struct Edits : testing::Test, AllianceJourney {
    Edits() : AllianceJourney("frontier") { openAlliance(); }
};

// The limits count bytes of UTF-8, not letters. Each of the Chinese characters here takes three
// bytes, so six make 18 and pass, while seven make 21 and are refused. An empty name has a message
// of its own.
TEST(AllianceEdits, ANewNameTakesThreeToTwentyBytes) {
    AllianceJourney player("newcomer");
    const Lang& lang = player.lang();
    struct Case {
        std::string name;
        const std::string* problem;
    };
    // An empty text stands for a name without a problem. It needs a variable because the table
    // holds pointers.
    const std::string none;
    for (const Case& c : {Case{"", &lang.sentence_enter_new_nickname},
                          {"ab", &lang.sentence_enter_character_nickname},
                          {"abc", &none},
                          {std::string(20, 'a'), &none},
                          {std::string(21, 'a'), &lang.sentence_enter_character_nickname},
                          {"星际联盟指挥官", &lang.sentence_enter_character_nickname},
                          {"星际联盟指挥", &none}})
        EXPECT_EQ(nameProblem(lang, c.name), *c.problem) << c.name;
}

TEST_F(Edits, RenamesForDarkMatterAndRefusesAShortName) {
    pressImage(renameButton);
    EXPECT_TRUE(shows(lang().phrase_change_alliance_name));
    EXPECT_TRUE(showsPart(std::to_string(playerData().allianceNameCost)));
    fill(0, "ab");
    press(lang().word_ok);
    EXPECT_TRUE(shows(lang().sentence_enter_character_nickname));
    EXPECT_TRUE(sent("chname").empty());
    // The refused name leaves the panel open, so it has to be closed before the rename button can
    // be used afresh.
    press(lang().word_cancel);

    pressImage(renameButton);
    fill(0, "Starlight Accord");
    press(lang().word_ok);
    EXPECT_EQ(sent("chname").size(), 1u);
    EXPECT_FALSE(screen().isPanelOpen());
    EXPECT_TRUE(shows("Starlight Accord"));
}

TEST_F(Edits, SendsOnlyAChangedSloganOrMessage) {
    press(lang().phrase_edit_info);
    press(lang().phrase_edit_slogan);
    // OK on an untouched slogan closes the panel without a request.
    press(lang().word_ok);
    EXPECT_TRUE(sent("edit=ally").empty());
    EXPECT_FALSE(screen().isPanelOpen());

    press(lang().phrase_edit_info);
    press(lang().phrase_edit_internalmsg);
    fill(0, "Fleets home by dusk");
    press(lang().word_ok);
    // In these requests t=2 is the internal message and t=1 the slogan.
    ASSERT_EQ(sent("edit=ally&t=2").size(), 1u);
    EXPECT_TRUE(shows("Fleets home by dusk"));
}

// On a tablet the keys rise with the keyboard; in a desktop window none rises, and a click on OK
// where it stood before the typing began is a click on OK.
TEST(AllianceEdits, TheMessageBoxsKeysMakeWayOnlyForAKeyboardThatRises) {
    for (const bool rises : {true, false}) {
        SCOPED_TRACE(rises ? "a tablet" : "a desktop window");
        Device device = Device::profile(DeviceShape::tablet);
        // Has to be set before the journey is built, since the journey is given the device at its
        // construction.
        device.hasScreenKeyboard = rises;
        AllianceJourney player("frontier", device);
        player.openAlliance();
        player.press(player.lang().phrase_edit_info);
        player.press(player.lang().phrase_edit_internalmsg);
        // Finds the centre of the OK drawn last, searching from the end because later texts lie on
        // top. Without an OK it returns a default point. The texts are kept in a local vector so
        // that the iterator stays valid.
        const auto okAt = [&player] {
            const std::vector<SeenObject> texts = player.look().texts;
            const auto ok =
                std::ranges::find(texts | std::views::reverse, player.lang().word_ok, &SeenObject::content);
            return ok == texts.rend() ? Point{} : ok->shown.centre();
        };
        const Point before = okAt();
        player.fill(0, "Fleets home by dusk");
        // A rising keyboard must lift the key by more than 50 units; without one its height must
        // not change at all.
        EXPECT_EQ(okAt().y < before.y - 50, rises);
        EXPECT_EQ(okAt().y == before.y, !rises);
        // In the desktop window the place remembered from before the typing is tapped, which works
        // only if the key has not moved.
        player.tap(rises ? okAt() : before);
        player.wait(500);
        EXPECT_EQ(player.sent("edit=ally&t=2").size(), 1u);
    }
}

TEST_F(Edits, AnAnswerRedrawsUnderAnOpenPanelAndLeavesWhatIsTyped) {
    press(lang().phrase_edit_info);
    press(lang().phrase_edit_slogan);
    fill(0, "Hold the gate");
    answerFromOutside();
    ASSERT_TRUE(screen().isPanelOpen());
    ASSERT_EQ(look().fields.size(), 1u);
    // Only the end is compared, so a slogan that already stood in the field before the typing does
    // not matter.
    EXPECT_THAT(look().fields[0].content, testing::EndsWith("Hold the gate"));
    press(lang().word_ok);
    EXPECT_EQ(sent("edit=ally&t=1").size(), 1u);
    EXPECT_TRUE(showsPart("Hold the gate"));
}

} // namespace
} // namespace vantrel
