/*
 * Runs the mail screen by passing events between its parts. `playerData.messages` is the common
 * store: the delete and mark methods change it and then rebuild the mailbox, which draws from
 * copies. An open mail hides the mailbox instead of removing it, and `afterMail` brings it back. A
 * replay takes two steps: `askReplay` keeps the stage and figures and asks for the rounds, and
 * `showWarScene` joins them to the answer.
 */
#include "view/mail/MailView.h"

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/screens/IWarScene.h"
#include "model/state/PlayerData.h"
#include "view/kit/Captions.h"

namespace vantrel {

MailView::MailView(Kit& kit)
    : Screen(kit),
      mailbox(kit,
              {.close = [this] { close(); }, .open = [this](const MailRecord& mail) { openMail(mail); }}),
      detail(kit, {.closed = [this](bool remarked) { afterMail(remarked); },
                   .reply = [this](const ComposeMailOptions& options) { composeMail(options); },
                   .replay = std::bind_front(&MailView::askReplay, this)}),
      shared(kit, {.replay = std::bind_front(&MailView::askReplay, this)}),
      // A reply hid the mail that it answers.
      composer(kit, [this] { detail.setVisible(true); }) {}

void MailView::getNewMail() {
    // The three numbers are the pages wanted of the system, user and marked tabs, as in
    // `Mailbox::turnPage`.
    user.fetchMoreMail(MailCategory::system, 1, 1, 1);
}

void MailView::show() {
    layer = kit.layer(parent);
    mailbox.reset();
    mailbox.showMailBox(layer, 1);
    kit.noticeView.toFront();
}

void MailView::close() {
    layer.remove();
    reset();
}

void MailView::reset() {
    mailbox.reset();
    detail.reset();
    // With no stage kept, `showWarScene` drops an answer that is still on its way.
    replay = {};
}

void MailView::refreshMailBox(std::optional<int> tab) {
    if (!layer)
        return show();
    mailbox.showMailBox(layer, tab);
    // The rebuilt mailbox has a new layer, which must be hidden again while a mail is open.
    mailbox.setVisible(!detail.isOpen());
}

void MailView::setPages(int systemPage, int userPage, int markedPage) {
    if (layer)
        mailbox.setPages({systemPage, userPage, markedPage});
}

void MailView::openMail(const MailRecord& mail) {
    // Both are read before `open`, so that the row is updated by the state that the mail had when
    // it was tapped.
    const bool wasUnread = mail.unread;
    const Id id = mail.id;
    detail.open(layer, mail);
    if (wasUnread)
        mailbox.showAsRead(id);
    mailbox.showUnreadIcon();
    mailbox.setVisible(false);
}

void MailView::afterMail(bool remarked) {
    replay = {};
    // When `remarked` is set the mailbox is rebuilt, because its own copies of the records would
    // still show the old state.
    if (remarked)
        refreshMailBox();
    else
        mailbox.setVisible(true);
}

void MailView::deleteAllMail() {
    std::erase_if(playerData.messages, [type = mailbox.visibleType()](const MailRecord& mail) {
        return getMailType(mail.type) == type;
    });
    refreshMailBox();
}

void MailView::deleteCurrentMail() {
    // The id is taken before `remove`, and the refill comes last because it looks at the lists
    // that the refresh rebuilt.
    std::erase_if(playerData.messages,
                  [id = detail.mailId()](const MailRecord& mail) { return mail.id == id; });
    detail.remove();
    refreshMailBox();
    mailbox.refillEmptyPage();
}

void MailView::markAllAsRead(const std::string& action) {
    for (MailRecord& mail : playerData.messages) {
        const MailType type = getMailType(mail.type);
        if ((action == "marksys" && type == MailType::SYSTEM) ||
            (action == "markuser" && type == MailType::USER))
            mail.unread = false;
    }
    refreshMailBox();
}

void MailView::showSharedMailDetail(const SharedReportEntry& entry, const Group& allianceLayer) {
    // `open` comes first because it makes the frame that `showBattle` and `showSpy` draw in.
    const MailFrame& frame = shared.open(allianceLayer);
    frame.showHead(lang, lang.sentence_alliance_member_shared_report, entry.name, entry.time);
    if (entry.isBattleReport())
        shared.showBattle(entry.mail_detail, ReportVariant::shared);
    else
        shared.showSpy(entry.spy_data, ReportVariant::shared);
}

void MailView::askReplay(const Group& stage, const WarSceneData& figures, const std::string& url) {
    replay = {stage, figures};
    user.loadBattleRoundsData(url);
}

void MailView::showWarScene(const Json& answer) {
    if (!replay.stage)
        return;
    WarSceneData data = replay.figures;
    data.rounds = answer;
    data.items = picturedItems(answer["result"]["Raport"]["items"]);
    game.screens.warScene->start(replay.stage, data);
}

// The first match wins: an alliance note, then a report on a player, then a mail to a name.
// Options with none of these open nothing.
void MailView::composeMail(const ComposeMailOptions& options) {
    if (options.isAllianceBoardMsg)
        composer.open(parent,
                      options.messageID ? lang.phrase_edit_alliance_note : lang.phrase_new_alliance_note,
                      options);
    else if (options.badGuyName)
        composer.open(parent, lang.phrase_report_player + " ", options);
    else if (options.toName)
        composer.open(parent, labelled(lang, lang.word_to, *options.toName), options);
}

} // namespace vantrel
