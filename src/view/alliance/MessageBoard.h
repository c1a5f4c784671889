#pragma once

#include "model/state/AllianceRecords.h"
#include "view/alliance/AlliancePane.h"

namespace vantrel {

/// The notes that members leave for the whole alliance, a page at a time. Everyone writes new ones;
/// a writer edits and deletes his own, and the owner and the senators delete any.
class MessageBoard final : public AlliancePane {
public:
    using AlliancePane::AlliancePane;

    void draw() override;
    bool needsMembership() const override { return true; }
    /// Its pages come from answers of their own; an alliance answer leaves them as they are.
    AnswerRedraw afterAnswer() override { return AnswerRedraw::nothing; }
    std::string title() const override;

    void showMsgBoardList(const AlliancePage<BoardNote>& shown);
    /// Asks again for the page shown, after a note on it went.
    void refreshCurrentMsgBoardPage();

    int currentPage() const { return currentPageNum; }

private:
    void drawRow(const Group& row, const ScrollView& list, const BoardNote& note);

    AllianceRole role = AllianceRole::member;
    int totalPageNum = 1;
    int currentPageNum = 1;
    Group msgBoardChangeableLayer;
};

/// One note of the board in full, over the board that it was opened from.
class BoardNoteDetail final : public AlliancePane {
public:
    BoardNoteDetail(AllianceView& screen, BoardNote note, bool enableEdit, bool enableDelete)
        : AlliancePane(screen), note(std::move(note)), enableEdit(enableEdit), enableDelete(enableDelete) {}

    void draw() override;
    bool needsMembership() const override { return true; }
    AnswerRedraw afterAnswer() override { return AnswerRedraw::nothing; }
    std::string title() const override;

private:
    BoardNote note;
    bool enableEdit;
    bool enableDelete;
};

/// Asks whether to delete the note, and sends the deletion on yes.
void confirmNoteDeletion(Kit& kit, Id noteId);

} // namespace vantrel
