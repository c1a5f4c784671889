/*
 * Tests the alliance's message board through the screen, checking both what is drawn and which
 * requests went out. The fixture opens the board as the alliance's leader, and its tests write,
 * edit, delete and turn pages from there. Counting the requests shows that a button at the end of
 * the pages asks for nothing, which the screen alone would not tell. The member's test makes its
 * own journey, because the role has to change before the board is opened.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "journeys/AllianceSteps.h"
#include "model/state/PlayerData.h"
#include "view/alliance/AllianceView.h"
#include "view/alliance/MessageBoard.h"

namespace vantrel {
namespace {

constexpr std::string_view deleteButton = "res/ui/mail_view_delete.png";
constexpr std::string_view editButton = "res/ui/edit_alliance_note.png";
constexpr std::string_view nextButton = "res/ui/mail_view_next.png";
/// One that a scripted member wrote.
const std::string scriptedNote = "Fleet meeting tonight";

/// The leader of an alliance whose board holds a page of notes from others.
struct Board : testing::Test, AllianceJourney {
    // Each test on this fixture therefore begins on the board's first page, with no note open.
    Board() : AllianceJourney("frontier") {
        openAlliance();
        press(lang().word_alliance_notes);
    }

    // The result is dereferenced unchecked, so the board has to be on the screen when this is
    // called.
    MessageBoard& board() { return *screen().find<MessageBoard>(); }

    // Begins and ends on the board: Send closes the form, so that calls can follow one another.
    void write(const std::string& subject, const std::string& text) {
        press(lang().phrase_new_note);
        fill(0, subject);
        fill(1, text);
        press(lang().word_send);
    }

    // Compares whole picture names in one look at the screen. The cast turns the signed result of
    // count() into the type of the sizes it is compared with.
    std::size_t count(std::string_view picture) {
        const std::vector<SeenObject> images = look().images;
        return static_cast<std::size_t>(std::ranges::count(images, picture, &SeenObject::content));
    }
};

TEST_F(Board, WritesEditsAndDeletesNotesOverTwoPages) {
    EXPECT_TRUE(shows(lang().phrase_alliance_notes_title));
    EXPECT_TRUE(shows(lang().word_page + ": 1/1"));
    // Others' notes: the leader may delete them, and edit none.
    const std::size_t others = count(deleteButton);
    EXPECT_GT(others, 0u);
    // The notes already there fill no more than one page, and six more push the board on to a
    // second. The newest is shown on the first page.
    for (int note = 1; note <= 6; ++note)
        write("Orders " + std::to_string(note), "Gather at dawn");
    ASSERT_TRUE(shows(lang().word_page + ": 1/2")) << sent("messageBoard").size();
    EXPECT_TRUE(shows(lang().word_subject + ": Orders 6"));

    press(lang().word_subject + ": Orders 6");
    EXPECT_TRUE(seesImage(editButton));
    pressImage(editButton);
    fill(1, "Gather at dusk");
    press(lang().word_send);
    // One press of Send makes one edit request; a second would mean that the note was sent twice.
    EXPECT_EQ(sent("action=2").size(), 1u);
    EXPECT_THAT(sent("action=2").back(), testing::HasSubstr("dusk"));
    // The note in full closes, and the board shows its first page again.
    EXPECT_TRUE(shows(lang().word_page + ": 1/2"));
    EXPECT_FALSE(screen().top<BoardNoteDetail>());

    pressImage(nextButton);
    EXPECT_TRUE(shows(lang().word_page + ": 2/2"));
    // Counted once page 2 has arrived, so that a further request can only come from the next
    // press.
    const std::size_t asked = sent("messageBoard& ").size();
    pressImage(nextButton);
    EXPECT_EQ(sent("messageBoard& ").size(), asked) << "Next asked past the last page";

    // The last note of the last page goes: the page shown is asked for again, and Next stops at
    // whatever total the answer brings.
    std::size_t deleted = 0;
    // Each round deletes one note until the board falls back to page 1; the limit of 10 ends the
    // loop if it never does. `deleted` grows only after the body, hence the + 1: in the first
    // round it is 0 and one new request is expected.
    for (; board().currentPage() == 2 && deleted < 10; ++deleted) {
        pressImage(deleteButton);
        press(lang().word_ok);
        EXPECT_EQ(sent("messageBoard& ").size(), asked + deleted + 1);
    }
    EXPECT_TRUE(shows(lang().word_page + ": 1/1"));
    pressImage(nextButton);
    // After the loop `deleted` counts every round, so the sum is the same as in the last one: Next
    // has added nothing.
    EXPECT_EQ(sent("messageBoard& ").size(), asked + deleted) << "Next asked past a shrunk total";
}

// Deleting has to close the note as well as remove it, and the board beneath must be drawn again
// without it.
TEST_F(Board, DeletingFromTheNoteInFullComesBackToTheSamePage) {
    const std::string note = lang().word_subject + ": " + scriptedNote;
    press(note);
    ASSERT_TRUE(screen().top<BoardNoteDetail>());
    pressImage(deleteButton);
    press(lang().word_ok);
    EXPECT_FALSE(screen().top<BoardNoteDetail>());
    EXPECT_TRUE(shows(lang().word_page + ": 1/1"));
    EXPECT_FALSE(sees(note));
    EXPECT_EQ(sent("action=1").size(), 1u);
}

TEST_F(Board, AnAnswerDrawsNothingOverTheBoardOrANote) {
    // An answer arrives that the board did not ask for. The text for mailing all members belongs
    // to the alliance's home, so seeing it would mean that the home was drawn over the board.
    answerFromOutside();
    EXPECT_TRUE(shows(lang().phrase_new_note));
    EXPECT_FALSE(sees(lang().phrase_mail_all));

    press(lang().word_subject + ": " + scriptedNote);
    ASSERT_TRUE(screen().top<BoardNoteDetail>());
    // The same again with a note open, one level deeper.
    answerFromOutside();
    EXPECT_TRUE(screen().top<BoardNoteDetail>());
    EXPECT_FALSE(sees(lang().phrase_mail_all));
    // Back steps to the board, then home, then out.
    pressImage(allianceUi::back);
    EXPECT_TRUE(shows(lang().phrase_new_note));
    pressImage(allianceUi::back);
    EXPECT_TRUE(shows(lang().phrase_mail_all));
    pressImage(allianceUi::close);
    EXPECT_FALSE(view().isShown());
}

// Not on the Board fixture, whose constructor would open the board as leader before the role could
// be changed.
TEST(AllianceBoard, AMemberEditsAndDeletesOnlyHisOwnNotes) {
    AllianceJourney member("frontier");
    const Lang& lang = member.lang();
    member.openAlliance();
    // The board takes the role as it opens.
    member.playerData().alliance_iamowner = AllianceRole::member;
    member.press(lang.word_alliance_notes);
    const auto count = [&](std::string_view picture) {
        const std::vector<SeenObject> images = member.look().images;
        return static_cast<std::size_t>(std::ranges::count(images, picture, &SeenObject::content));
    };
    // The notes of others are on the page all the same, as the next press opens one.
    EXPECT_EQ(count(deleteButton), 0u);
    member.press(lang.word_subject + ": " + scriptedNote);
    EXPECT_FALSE(member.seesImage(editButton));
    EXPECT_FALSE(member.seesImage(deleteButton));
    member.pressImage(allianceUi::back);

    member.press(lang.phrase_new_note);
    member.fill(0, "Mine");
    member.fill(1, "My own words");
    member.press(lang.word_send);
    // Exactly one: the member's own note gains the button, and the others still have none.
    EXPECT_EQ(count(deleteButton), 1u);
    member.press(lang.word_subject + ": Mine");
    EXPECT_TRUE(member.seesImage(editButton));
    EXPECT_TRUE(member.seesImage(deleteButton));
}

} // namespace
} // namespace vantrel
