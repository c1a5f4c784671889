#pragma once

#include <string>

#include "model/screens/IMailView.h"
#include "model/screens/WarSceneData.h"
#include "view/kit/Screen.h"
#include "view/mail/Composer.h"
#include "view/mail/MailDetail.h"
#include "view/mail/Mailbox.h"
#include "view/mail/ReportPage.h"

namespace vantrel {

/// The mail screen: the mailbox, the mail open over it, a report that a member shared, and the
/// composer, which others open too. Each of these closes itself and tells the screen through one
/// callback; the screen takes the server's answers and hands each to the part that it concerns.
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

    void showSharedMailDetail(const SharedReportEntry& entry, const Group& allianceLayer) override;
    void showWarScene(const Json& answer) override;
    void showTranslation(const std::string& text) override { detail.showTranslation(text); }

    void composeMail(const ComposeMailOptions& options) override;
    void closeComposeMail() override { composer.close(); }

    void reset() override;

private:
    /// The replay asked for last: where it is to run, and the report's figures.
    struct Replay {
        Group stage;
        WarSceneData figures;
    };

    void show();
    void close();
    void openMail(const MailRecord& mail);
    void afterMail(bool remarked);
    void askReplay(const Group& stage, const WarSceneData& figures, const std::string& url);

    Group layer;
    Mailbox mailbox;
    MailDetail detail;
    /// Lies in the layer of the alliance screen, which opened it.
    ReportPage shared;
    Composer composer;
    Replay replay;
};

} // namespace vantrel
