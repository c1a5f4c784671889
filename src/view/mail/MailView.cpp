#include "view/mail/MailView.h"

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/screens/IWarScene.h"
#include "model/state/PlayerData.h"

namespace vantrel {

MailView::MailView(Kit& kit)
    : Screen(kit),
      mailbox(kit, {.close = [this] { closeButtonCallback(); },
                    .open = [this](const MailRecord& mail) { showMailDetail(mail); }}),
      composer(kit) {}

void MailView::getNewMail() {
    user.fetchMoreMail(MailCategory::system, 1, 1, 1);
}

void MailView::show() {
    layer = kit.layer(parent);
    mailbox.reset();
    mailbox.setParent(layer);
    mailbox.showMailBox(1);
    kit.noticeView.toFront();
}

void MailView::closeButtonCallback() {
    layer.remove();
    reset();
}

void MailView::reset() {
    currentMail = {};
    warSceneData = {};
}

void MailView::refreshMailBox(std::optional<int> tab) {
    if (!layer)
        return show();
    mailbox.showMailBox(tab);
    mailbox.setVisible(!mailDetail.layer);
}

void MailView::setPages(int systemPage, int userPage, int markedPage) {
    if (layer)
        mailbox.setPages({systemPage, userPage, markedPage});
}

void MailView::deleteAllMail() {
    std::erase_if(playerData.messages, [type = mailbox.visibleType()](const MailRecord& mail) {
        return getMailType(mail.type) == type;
    });
    refreshMailBox();
}

void MailView::deleteCurrentMail() {
    std::erase_if(playerData.messages, [this](const MailRecord& mail) { return mail.id == currentMail.id; });
    mailDetail.layer.remove();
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

void MailView::backButtonCallback() {
    if (webView)
        closeWebPage();
    else if (sharedMailDetail.layer)
        sharedMailDetail.layer.remove();
    else if (game.screens.warScene->isShowing())
        game.screens.warScene->destroy();
    else if (composer.isOpen())
        closeComposeMail();
    else if (mailDetail.layer)
        closeMailDetail();
}

void MailView::showWarScene(const Json& answer) {
    const Group& stage = layer ? layer : AllianceViewLayer;
    if (!stage)
        return;
    warSceneData.rounds = answer;
    warSceneData.items = picturedItems(answer["result"]["Raport"]["items"]);
    game.screens.warScene->start(stage, warSceneData);
}

void MailView::composeMail(const ComposeMailOptions& options) {
    if (!options.toName && !options.badGuyName)
        return;
    const std::string heading =
        options.badGuyName ? lang.phrase_report_player + " " : lang.word_to + ": " + *options.toName;
    composer.open(parent, heading, options, [this] { backButtonCallback(); });
}

void MailView::composeAllianceMsg(const AllianceMsgOptions& note) {
    composer.open(
        parent, note.messageID ? lang.phrase_edit_alliance_note : lang.phrase_new_alliance_note,
        {.subject = note.subj, .body = note.body, .isAllianceBoardMsg = true, .messageID = note.messageID},
        [this] { backButtonCallback(); });
}

void MailView::closeComposeMail() {
    composer.close();
    closeWebPage();
    mailDetail.layer.setVisible(true);
}

} // namespace vantrel
