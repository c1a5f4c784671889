#include "model/data/Lang.h"
#include "model/net/NetHandler.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "util/Guards.h"
#include "util/StringUtil.h"
#include "util/SystemInfo.h"
#include "view/mail/BattleReportView.h"
#include "view/mail/MailView.h"
#include "view/mail/SpyReportView.h"

namespace vantrel {
namespace {

/// The foot's buttons stand on places counted from either end.
constexpr double leftEndX = 60, rightEndX = 740, buttonStep = 78;
constexpr ButtonStyle replyButton{"res/ui/mail_view_reply.png", {110, 40}, type::medium(18)};
constexpr double replyX = 80, translateX = 178;

constexpr Point textAt{20, 0};
constexpr TextStyle textStyle = type::body(18, COLOR_LIGHT_CYAN, anchor::topLeft).wrapped(720);
constexpr double textPadding = 8, textInset = 6;
constexpr Rect webArea{0, 60, 800, 420};

/// The types of `SharedReportEntry`, which are not those of mails.
constexpr int sharedBattleReport = 1;

bool isMarked(int type) {
    return getMailType(type) == MailType::MARKED;
}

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

void MailView::showMailDetail(const MailRecord& mail) {
    currentMail = mail;
    oldMailType = mail.type;
    if (std::exchange(currentMail.unread, false)) {
        storeCurrentMail();
        user.setMailStatus(mail.id, 0);
        mailbox.showAsRead(mail.id);
    }
    mailbox.showUnreadIcon();
    mailbox.setVisible(false);

    mailDetail.layer.remove();
    mailDetail = MailFrame(kit, layer, [this] { backButtonCallback(); });
    mailDetail.showHead(lang, mail.subject, mail.from, mail.time);
    const int kind = unmarked(mail.type);
    if (kind == SystemMailTypes::battleReport)
        showBattleContent(mail.text, mailDetail, ReportVariant::mail);
    else if (kind == SystemMailTypes::spy && mail.spy_data.present())
        showSpyContent(game, SpyReport::parse(mail.spy_data), mailDetail, ReportVariant::mail);
    else
        showNormalContent();
    drawMailButtons(kind);
}

void MailView::showSharedMailDetail(const SharedReportEntry& entry, const Group& allianceLayer) {
    AllianceViewLayer = allianceLayer;
    sharedMailDetail.layer.remove();
    sharedMailDetail = MailFrame(kit, allianceLayer, [this] { backButtonCallback(); });
    sharedMailDetail.showHead(lang, lang.sentence_alliance_member_shared_report, entry.name, entry.time);
    if (unmarked(entry.type) == sharedBattleReport)
        showBattleContent(entry.mail_detail, sharedMailDetail, ReportVariant::shared);
    else
        showSpyContent(game, SpyReport::parse(entry.spy_data), sharedMailDetail, ReportVariant::shared);
}

void MailView::closeMailDetail() {
    mailDetail.layer.remove();
    warSceneData = {};
    if (currentMail.type == oldMailType)
        return mailbox.setVisible(true);
    storeCurrentMail();
    refreshMailBox();
    user.markMail(currentMail.id, isMarked(currentMail.type) ? 1 : 0,
                  BattleReport::parse(currentMail.text).reportId());
}

void MailView::storeCurrentMail() {
    for (MailRecord& mail : playerData.messages) {
        if (mail.id == currentMail.id) {
            mail.type = currentMail.type;
            mail.unread = currentMail.unread;
        }
    }
}

void MailView::showBattleContent(const std::string& reportText, const MailFrame& frame,
                                 ReportVariant variant) {
    const BattleReport report = BattleReport::parse(reportText);
    warSceneData = {.steal = report.steal,
                    .debris = report.debris,
                    .attackerName = report.attacker.name,
                    .defenderName = report.defender.name,
                    .battlePoints = report.battle_points,
                    .attackerID = report.att,
                    .result = report.result};
    drawBattleReport(kit, report, frame, variant);

    const double x = variant == ReportVariant::mail ? leftEndX : contentCentre.x - buttonStep / 2;
    kit.button(frame.buttons, footButton("res/ui/battle_detail.png"), {x, frame.footY},
               [this, url = report.url, page = frame.layer] { battleDetailButtonCallback(url, page); });
    kit.button(frame.buttons, footButton("res/ui/battle_replay.png"), {x + buttonStep, frame.footY},
               [this, url = report.url] { user.loadBattleRoundsData(url); })
        .setEnabled(report.canBeReplayed());
}

void MailView::showNormalContent() {
    const Rect area = mailDetail.content;
    mailDetail.layer.addImage("res/ui/mail_text_bg.png", area);
    const ScrollView list = mailDetail.layer.addScrollView(
        Rect::around(area.centre(), {area.width, area.height - 2 * textInset}), {.padding = textPadding});
    const Text body =
        list.content().addText(StringUtil::formatHtmlString(currentMail.text), textAt, textStyle);
    if (!isLetter(currentMail.type))
        return;
    kit.button(mailDetail.buttons, replyButton, {replyX, mailDetail.footY}, lang.word_reply,
               [this] { replyButtonCallback(); });
    kit.button(mailDetail.buttons, footButton("res/ui/trans_actived.png"), {translateX, mailDetail.footY},
               [this, body] { transContentText(body); });
}

void MailView::drawMailButtons(int kind) {
    Point at{rightEndX, mailDetail.footY};
    const auto addLeftwards = [&](std::string_view picture, Action action) {
        const Button added = kit.button(mailDetail.buttons, footButton(picture), at, std::move(action));
        at.x -= buttonStep;
        return added;
    };
    const auto addShare = [&] {
        addLeftwards("res/ui/mail_view_share.png", [this] { shareButtonCallback(); });
    };

    if (kind == SystemMailTypes::battleReport)
        addShare();
    addLeftwards("res/ui/mail_view_delete.png", [this] { deleteButtonCallback(); });
    const Button markButton = addLeftwards(markPicture(currentMail.type), {});
    markButton.onRelease([this, markButton] { markButtonCallback(markButton); });
    if (kind == SystemMailTypes::spy)
        addShare();
}

void MailView::markButtonCallback(const Button& markButton) {
    currentMail.type += isMarked(currentMail.type) ? -markedMailOffset : markedMailOffset;
    markButton.replaceImg(markPicture(currentMail.type));
    storeCurrentMail();
}

void MailView::deleteButtonCallback() {
    kit.noticeView.show(lang.phase_delet_a_mail, lang.sentence_sure_delete_a_mail, NoticeStyle::STYLE_YESNO,
                        [this, id = currentMail.id] { user.delMailById(id); });
}

void MailView::shareButtonCallback() {
    if (currentMail.id == 0)
        return;
    kit.noticeView.ask(lang.sentence_sure_to_share,
                       [this, id = currentMail.id] { user.shareMailToAlly(id); });
}

void MailView::replyButtonCallback() {
    mailDetail.layer.setVisible(false);
    composeMail({.toName = currentMail.from,
                 .toId = currentMail.sender.value_or(0),
                 .subject = lang.word_re + ": " + currentMail.subject});
}

void MailView::transContentText(const Text& body) {
    normalMailText = body;
    user.sendNormalTransRequest(StringUtil::formatHtmlString(currentMail.text));
}

void MailView::battleDetailButtonCallback(const std::string& url, const Group& page) {
    // The address carries the session, and a shared report's link is another player's word.
    if (!isRelativeEndpoint(url))
        return;
    hideBtns(true);
    webView = kit.webView(page, systemInfo.stretched(webArea));
    webView.load(game.netHandler.url + url + "&bsl_id=" + std::to_string(user.id) +
                 "&sess_id=" + NetHandler::urlencode(user.sess_id));
}

void MailView::closeWebPage() {
    webView.remove();
    hideBtns(false);
}

void MailView::hideBtns(bool hidden) {
    mailDetail.buttons.setVisible(!hidden);
    sharedMailDetail.buttons.setVisible(!hidden);
}

} // namespace vantrel
