#pragma once

#include <string>

#include "model/screens/IMailView.h"
#include "model/screens/WarSceneData.h"
#include "view/mail/Composer.h"
#include "view/mail/Mailbox.h"

namespace vantrel {

/// The mail screen. It leads between the mailbox, the open mail or shared report, a battle's web page
/// and replay, and the composer, and takes the server's answers for all of them. MailDetail.cpp has
/// the open mail and what its buttons do.
class MailView final : public Screen, public IMailView {
public:
    explicit MailView(Kit& kit);

    void getNewMail() override;
    void refreshMailBox(std::optional<int> tab = {}) override;
    void setPages(int systemPage, int userPage, int markedPage) override;
    bool isPastFirstPage() const override { return layer && mailbox.isPastFirstPage(); }
    void deleteAllMail() override;
    void deleteCurrentMail() override;
    void markAllAsRead(const std::string& action) override;
    void backButtonCallback() override;

    void showSharedMailDetail(const SharedReportEntry& entry, const Group& allianceLayer) override;
    void showWarScene(const Json& answer) override;
    void showTranslation(const std::string& text) override { normalMailText.setText(text); }

    void composeMail(const ComposeMailOptions& options) override;
    void composeAllianceMsg(const AllianceMsgOptions& note = {}) override;
    void closeComposeMail() override;

    void reset() override;

private:
    void show();
    void closeButtonCallback();

    void showMailDetail(const MailRecord& mail);
    void closeMailDetail();
    /// Carries `currentMail`'s type and read state over to its record in `messages`.
    void storeCurrentMail();
    void showBattleContent(const std::string& reportText, const MailFrame& frame, ReportVariant variant);
    void showNormalContent();
    /// Mark, delete and, for a report, share. `kind` is the type without the mark.
    void drawMailButtons(int kind);

    void markButtonCallback(const Button& markButton);
    void deleteButtonCallback();
    void shareButtonCallback();
    void replyButtonCallback();
    void transContentText(const Text& body);
    void battleDetailButtonCallback(const std::string& url, const Group& page);
    void closeWebPage();
    void hideBtns(bool hidden);

    Group layer;
    Mailbox mailbox;
    Composer composer;
    MailFrame mailDetail;
    MailFrame sharedMailDetail;
    /// Where the last shared report was shown, and so where its replay runs.
    Group AllianceViewLayer;
    WebView webView;
    /// The text that a translation was asked for. It goes with its mail, so a late answer is lost.
    Text normalMailText;

    /// A copy, since a planet refresh may replace the record while the mail is open.
    MailRecord currentMail;
    /// As the server knows it.
    int oldMailType = 0;
    WarSceneData warSceneData;
};

} // namespace vantrel
