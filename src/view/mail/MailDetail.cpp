/*
 * Opens one mail from the mailbox on a ReportPage and handles the buttons at its foot. The type
 * without its mark selects between battle report, spy report and plain text, and also which
 * buttons appear. Changes are made to the copy in `mail` and carried by store to the matching
 * record in playerData. When the page closes, afterClosing compares the type with the one found at
 * opening and reports a difference to the server and the owner.
 */
#include "view/mail/MailDetail.h"

#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "view/kit/Captions.h"

namespace vantrel {
namespace {

/// The mail's own buttons stand leftwards from the right end of the foot, the letter's from the left.
constexpr double rightEndX = 740;
constexpr ButtonStyle replyButton{"res/ui/mail_view_reply.png", {110, 40}, type::medium(18)};
constexpr double replyX = 80, translateX = 178;

constexpr Point textAt{20, 0};
constexpr TextStyle textStyle = type::body(18, COLOR_LIGHT_CYAN, anchor::topLeft).wrapped(720);
constexpr double textPadding = 8, textInset = 6;

bool isMarked(int type) {
    return getMailType(type) == MailType::MARKED;
}

// Marking adds markedMailOffset to the type, so it must be taken off before a type is compared
// with a kind of mail.
int unmarked(int type) {
    return isMarked(type) ? type - markedMailOffset : type;
}

/// From a player, or to all of an alliance.
bool isLetter(int type) {
    return unmarked(type) == 1 || unmarked(type) == 2;
}

const char* markPicture(int type) {
    return isMarked(type) ? "res/ui/mail_view_marked.png" : "res/ui/mail_view_unmarked.png";
}

} // namespace

// The parameter has been moved from by the time `page` is built, hence this->actions, which is
// declared before `page` and so already filled.
MailDetail::MailDetail(Kit& kit, Actions actions)
    : kit(kit),
      actions(std::move(actions)),
      page(kit, {.closed = [this] { afterClosing(); }, .replay = this->actions.replay}) {}

void MailDetail::open(const Group& parent, const MailRecord& opened) {
    mail = opened;
    oldMailType = mail.type;
    // Clears the flag and tests its old value in one step, so opening a mail that was already read
    // sends nothing.
    if (std::exchange(mail.unread, false)) {
        store();
        kit.game.user.setMailStatus(mail.id, 0);
    }

    const MailFrame& frame = page.open(parent);
    frame.showHead(kit.game.lang, mail.subject, mail.from, mail.time);
    const int kind = unmarked(mail.type);
    // A spy mail without data falls through to the plain text, but drawButtons still receives the
    // spy kind and adds the share button.
    if (kind == SystemMailTypes::battleReport)
        page.showBattle(mail.text, ReportVariant::mail);
    else if (kind == SystemMailTypes::spy && mail.spy_data.present())
        page.showSpy(mail.spy_data, ReportVariant::mail);
    else
        showLetter();
    drawButtons(kind);
}

void MailDetail::reset() {
    mail = {};
}

void MailDetail::afterClosing() {
    // Only the final state counts: marking a mail and unmarking it again leaves the type equal to
    // oldMailType, and no request is sent.
    const bool remarked = mail.type != oldMailType;
    if (remarked) {
        store();
        kit.game.user.markMail(mail.id, isMarked(mail.type) ? 1 : 0,
                               BattleReport::parse(mail.text).reportId());
    }
    if (actions.closed)
        actions.closed(remarked);
}

// Finds the record by id rather than by a kept pointer; if it is no longer in the list, nothing
// happens.
void MailDetail::store() const {
    for (MailRecord& record : kit.game.playerData.messages) {
        if (record.id == mail.id) {
            record.type = mail.type;
            record.unread = mail.unread;
        }
    }
}

void MailDetail::showLetter() {
    const MailFrame& frame = page.frame();
    const Rect area = frame.content;
    frame.layer.addImage("res/ui/mail_text_bg.png", area);
    const ScrollView list = frame.layer.addScrollView(
        Rect::around(area.centre(), {area.width, area.height - 2 * textInset}), {.padding = textPadding});
    const Text body = list.content().addText(StringUtil::formatHtmlString(mail.text), textAt, textStyle);
    if (!isLetter(mail.type))
        return;
    kit.button(frame.buttons, replyButton, {replyX, frame.footY}, kit.game.lang.word_reply,
               [this] { answer(); });
    kit.button(frame.buttons, footButton("res/ui/trans_actived.png"), {translateX, frame.footY},
               [this, body] { translate(body); });
}

void MailDetail::drawButtons(int kind) {
    const MailFrame& frame = page.frame();
    Point at{rightEndX, frame.footY};
    // Each call places a button and moves `at` one step left, so the order of calls is the order
    // from the right. A battle report begins with share at 740; a spy report begins with delete
    // there and has share last.
    const auto addLeftwards = [&](std::string_view picture, Action action) {
        const Button added = kit.button(frame.buttons, footButton(picture), at, std::move(action));
        at.x -= footButtonStep;
        return added;
    };
    const auto addShare = [&] { addLeftwards("res/ui/mail_view_share.png", [this] { confirmSharing(); }); };

    if (kind == SystemMailTypes::battleReport)
        addShare();
    addLeftwards("res/ui/mail_view_delete.png", [this] { confirmDeletion(); });
    // Created with an empty action, because its handler needs the finished button in order to
    // change the picture.
    const Button markButton = addLeftwards(markPicture(mail.type), {});
    markButton.onRelease([this, markButton] { toggleMark(markButton); });
    if (kind == SystemMailTypes::spy)
        addShare();
}

void MailDetail::toggleMark(const Button& markButton) {
    mail.type += isMarked(mail.type) ? -markedMailOffset : markedMailOffset;
    markButton.replaceImg(markPicture(mail.type));
    store();
}

void MailDetail::confirmDeletion() const {
    const Lang& lang = kit.game.lang;
    // The id is copied into the callback, so a late answer still deletes the mail that was asked
    // about, even if another has been opened since.
    kit.noticeView.show(lang.phase_delet_a_mail, lang.sentence_sure_delete_a_mail, NoticeStyle::STYLE_YESNO,
                        [this, id = mail.id] { kit.game.user.delMailById(id); });
}

void MailDetail::confirmSharing() const {
    if (mail.id == 0)
        return;
    kit.noticeView.ask(kit.game.lang.sentence_sure_to_share,
                       [this, id = mail.id] { kit.game.user.shareMailToAlly(id); });
}

void MailDetail::answer() {
    page.setVisible(false);
    // A mail without a sender id is answered with a toId of 0.
    if (actions.reply)
        actions.reply({.toName = mail.from,
                       .toId = mail.sender.value_or(0),
                       .subject = labelled(kit.game.lang, kit.game.lang.word_re, mail.subject)});
}

void MailDetail::translate(const Text& body) {
    // Remembers which text to replace when the answer arrives. The request sends the same
    // formatted text that the page shows, not the raw mail.
    translated = body;
    kit.game.user.sendNormalTransRequest(StringUtil::formatHtmlString(mail.text));
}

} // namespace vantrel
