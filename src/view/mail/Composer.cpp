/*
 * Builds the page for writing a message and turns its fields into one of several server requests.
 * The draft passed to open is kept in `options`, which decides both what is drawn and what is
 * sent. The subject is copied back into it when editing of that field ends, whereas the body is
 * read only when Send is pressed. Both ways of leaving the page go through remove, but only close
 * calls the owner back.
 */
#include "view/mail/Composer.h"

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "util/StringUtil.h"
#include "util/SystemInfo.h"
#include "view/kit/Captions.h"

namespace vantrel {
namespace {

constexpr TextStyle titleStyle = type::screenTitle;
constexpr double left = 80, width = 640;
constexpr double headingY = 92, subjectY = 144, fieldMargin = 12;
constexpr TextStyle headingStyle = type::medium(20, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle labelStyle = type::medium(17, COLOR_LIGHT_BLUE, anchor::left);
constexpr double subjectLabelWidth = 100;
constexpr Rect subjectArea{left + 110, subjectY - 20, width - 110, 40};
constexpr Rect reportedArea{left, 112, width, 42};
constexpr TextStyle reportedStyle = type::body(17, {203, 224, 25});
constexpr double commentY = 166;
constexpr Rect bodyArea{left, 182, width, 226};
// Shifted by -50, the box ends at 670 instead of 720, clear of the Done button, which spans 680 to
// 776.
constexpr double bodyShift = -50, bodyLift = -180;
constexpr ButtonStyle doneButton = button::dialog.sized({96, 42});
constexpr Point doneAt{728, bodyArea.y + 21};
constexpr ButtonStyle sendButton{"res/ui/golden_ok.png", {150, 42}, type::medium(20)};

constexpr Color dimColor{46, 117, 158}, typedColor{91, 199, 237};
constexpr TextStyle fieldStyle = type::body(18, dimColor);
constexpr std::size_t longestSubject = 70;
/// The player who receives reports of chat lines.
constexpr int supportId = 1;

// The side margin is always fieldMargin; only the vertical one varies. The subject's area of 530
// by 40 with a margin of 2 gives a field of 506 by 36.
Rect inside(Rect area, double verticalMargin) {
    return Rect::around(area.centre(), {area.width - 2 * fieldMargin, area.height - 2 * verticalMargin});
}

// Puts the reported player's id, the quoted line and the typed body, as the reason, into one text.
// The wording does not follow the player's language.
std::string reportText(const ComposeMailOptions& report) {
    return "Bad guy id is " + std::to_string(report.badGuyId) + ".  \" " + report.badText +
           " \"  Reason: " + report.body + ".";
}

} // namespace

void Composer::open(const Group& parent, const std::string& heading, ComposeMailOptions draft) {
    const Lang& lang = kit.game.lang;
    // Has to come before the draft is stored, because removing an open page also clears `options`.
    remove();
    options = std::move(draft);
    frame = MailFrame(kit, parent, [this] { close(); });
    frame.layer.addText(lang.word_mail, {contentCentre.x, frame.headY}, titleStyle);

    // Only half way up on a tablet, so that the box's first line stays in sight when it is lifted.
    form = frame.layer.addGroup({0, kit.game.systemInfo.offsetY / 2});
    DisplayUtil::addOneLine(form, heading, {left, headingY}, headingStyle, width);
    // The presence of badGuyName makes this a report. Sending tests the same field, so a report
    // never needs the subject input that is not drawn here.
    if (options.badGuyName)
        drawReportedLine();
    else
        drawSubjectField();
    drawBodyBox();
    kit.button(frame.buttons, sendButton, {contentCentre.x, frame.footY}, lang.word_send,
               [this] { sendMailButtonCallback(); });
}

void Composer::close() {
    if (!isOpen())
        return;
    // The page goes first, so the owner's callback finds the composer closed and may open a new
    // draft. The check above keeps a second call from notifying twice.
    remove();
    if (closed)
        closed();
}

void Composer::remove() {
    if (!isOpen())
        return;
    frame.layer.remove();
    options = {};
    // Sending hid the fields of the screens beneath as well.
    if (!kit.noticeView.isShowing())
        kit.autoHideInputArea.show();
}

void Composer::drawSubjectField() {
    const Lang& lang = kit.game.lang;
    DisplayUtil::addFittedText(form, withColon(lang, lang.word_subject), {left, subjectY}, labelStyle,
                               subjectLabelWidth);
    form.addImage("res/ui/mail_subject_bg.png", subjectArea);
    mailSubjectInput = kit.textField(form, inside(subjectArea, 2),
                                     {.text = options.subject.value_or(""),
                                      .placeholder = lang.sentence_click_edit,
                                      .style = fieldStyle.colored(typedColor)},
                                     0, [this](InputPhase phase) { onSubjectInput(phase); });
}

void Composer::drawReportedLine() {
    DisplayUtil::addParagraph(form, options.badText, reportedArea, reportedStyle);
    DisplayUtil::addFittedText(form, withColon(kit.game.lang, kit.game.lang.phrase_additional_words),
                               {left, commentY}, labelStyle, width);
}

void Composer::drawBodyBox() {
    Rect area = bodyArea;
    // The height changes by one and a half times offsetY: the value itself and the half by which
    // the form has already been moved. An offsetY of -40 gives 226 + 60 = 286.
    area.height -= kit.game.systemInfo.offsetY + form.y();
    bodyGroup = form.addGroup();
    bodyGroup.addImage("res/ui/infoview_bg2.png", area);
    // The body starts in the dim colour and takes the typed one at its first touch, then keeps it;
    // the subject field has the typed colour from the start.
    mailBodyInput = kit.textField(bodyGroup, inside(area, fieldMargin),
                                  {.text = options.body, .style = fieldStyle, .multiline = true}, bodyLift,
                                  [this](InputPhase phase) { onBodyInput(phase); });
}

void Composer::onSubjectInput(InputPhase phase) {
    const std::string text = mailSubjectInput.text();
    if (phase == InputPhase::editing) {
        keepWithin(mailSubjectInput, longestSubject);
    } else if (phase == InputPhase::ended) {
        // An unusable subject is replaced by the "no subject" phrase in what is sent, while the
        // field itself is emptied. A field that was never edited leaves the draft's subject as it
        // was, possibly absent.
        const bool isValid = StringUtil::isValidString(text);
        options.subject = isValid ? text : kit.game.lang.phrase_no_subject;
        if (!isValid)
            mailSubjectInput.setText("");
    }
}

void Composer::onBodyInput(InputPhase phase) {
    if (phase == InputPhase::began)
        mailBodyInput.setTextColor(typedColor);
    // The box makes room for a key that puts the keyboard away, where there is one to put away.
    if (phase == InputPhase::began && kit.autoFitKeyboard.rises() && !editDoneBtn) {
        bodyGroup.setX(bodyShift);
        editDoneBtn = kit.button(form, doneButton, doneAt, kit.game.lang.word_done,
                                 [this] { kit.autoFitKeyboard.endInput(); });
    } else if (phase == InputPhase::ended) {
        // Undoes the shift whether or not the box had made room, so it returns to its place
        // however the input ended.
        bodyGroup.setX(0);
        editDoneBtn.destroy();
    }
}

void Composer::sendMailButtonCallback() {
    options.body = mailBodyInput.text();
    // Leaves before the fields are hidden, so a rejected body keeps the page ready for typing. The
    // subject is not checked here.
    if (!StringUtil::isValidString(options.body))
        return;
    // The fields would draw over the waiting cursor. Any failure brings them back.
    kit.autoHideInputArea.hide();
    User& user = kit.game.user;
    // The order of the tests matters. A report wins over everything else, and editing a board
    // message needs both the flag and a messageID, so it must be tested before posting a new one,
    // which needs the flag alone.
    if (options.badGuyName)
        user.sendMail(supportId, "Report player", reportText(options));
    else if (options.isAllyMail)
        user.sendAllyMail(options.subject, options.body);
    else if (options.isAllianceBoardMsg && options.messageID)
        user.editAllianceBoardMsg(*options.messageID, options.subject, options.body);
    else if (options.isAllianceBoardMsg)
        user.sendAllianceBoardMsg(options.subject, options.body);
    else
        user.sendMail(options.toId, options.subject, options.body);
}

} // namespace vantrel
