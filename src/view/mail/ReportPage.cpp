/*
 * Opens a report as a page and fills it. `open` makes the frame, `showBattle` or `showSpy` then
 * draws into it, and a battle's web page may later lie over it. The back button goes through
 * `back`, which takes away one level at a time, going by whether `webView` is there. Replays are
 * not run here but handed to the owner with the figures they need.
 */
#include "view/mail/ReportPage.h"

#include "model/Game.h"
#include "model/net/NetHandler.h"
#include "model/net/User.h"
#include "util/Guards.h"
#include "util/SystemInfo.h"
#include "view/mail/BattleReportView.h"
#include "view/mail/SpyReportView.h"

namespace vantrel {
namespace {

/// The battle's two buttons start at the left end of a mail's foot, and stand centred under a shared
/// report, which has no others.
constexpr double leftEndX = 60;
constexpr Rect webArea{0, 60, 800, 420};

// Leaves out the rounds and the items, which `MailView::showWarScene` adds from the server's
// answer.
WarSceneData figuresOf(const BattleReport& report) {
    return {.steal = report.steal,
            .debris = report.debris,
            .attackerName = report.attacker.name,
            .defenderName = report.defender.name,
            .battlePoints = report.battle_points,
            .attackerID = report.att,
            .result = report.result};
}

} // namespace

const MailFrame& ReportPage::open(const Group& parent_) {
    // The old page goes first, as the assignment below overwrites the handle to its layer.
    remove();
    parent = parent_;
    frame_ = MailFrame(kit, parent, [this] { back(); });
    return frame_;
}

void ReportPage::close() {
    if (!isOpen())
        return;
    // Removed before the call, so that the owner finds `isOpen` false.
    remove();
    if (actions.closed)
        actions.closed();
}

void ReportPage::remove() {
    frame_.layer.remove();
}

void ReportPage::back() {
    if (webView)
        closeWebPage();
    else
        close();
}

void ReportPage::showBattle(const std::string& reportText, ReportVariant variant) {
    const BattleReport report = BattleReport::parse(reportText);
    drawBattleReport(kit, report, frame_, variant);

    // Under a shared report the two buttons stand 39 to either side of the middle; in a mail they
    // stand at 60 and 60 + 78 = 138.
    const double x = variant == ReportVariant::mail ? leftEndX : contentCentre.x - footButtonStep / 2;
    kit.button(frame_.buttons, footButton("res/ui/battle_detail.png"), {x, frame_.footY},
               [this, url = report.url] { openWebPage(url); });
    kit.button(frame_.buttons, footButton("res/ui/battle_replay.png"), {x + footButtonStep, frame_.footY},
               [this, url = report.url, figures = figuresOf(report)] {
                   if (actions.replay)
                       actions.replay(parent, figures, url);
               })
        .setEnabled(report.canBeReplayed());
}

void ReportPage::showSpy(const Json& spyData, ReportVariant variant) {
    showSpyContent(kit.game, SpyReport::parse(spyData), frame_, variant);
}

void ReportPage::openWebPage(const std::string& url) {
    // The address carries the session, and a shared report's link is another player's word.
    if (!isRelativeEndpoint(url))
        return;
    const Game& game = kit.game;
    frame_.buttons.setVisible(false);
    webView = kit.webView(frame_.layer, game.systemInfo.stretched(webArea));
    // The parameters are joined on with "&", so the link must already have its "?".
    webView.load(game.netHandler.url + url + "&bsl_id=" + std::to_string(game.user.id) +
                 "&sess_id=" + NetHandler::urlencode(game.user.sess_id));
}

void ReportPage::closeWebPage() {
    // Once the web view is gone, the next press of the back button closes the page itself.
    webView.remove();
    frame_.buttons.setVisible(true);
}

} // namespace vantrel
