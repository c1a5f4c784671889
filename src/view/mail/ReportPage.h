#pragma once

#include <functional>
#include <string>

#include "model/screens/WarSceneData.h"
#include "view/mail/MailFrame.h"

namespace vantrel {

class Json;

/// The page of one open mail or shared report, over its owner's screen. It owns its frame and, over
/// that, a battle's web page: its back button closes the web page while one is open, and else the page
/// itself, which then tells its owner.
class ReportPage {
public:
    struct Actions {
        /// After the page has gone by its back button or by `close`.
        Action closed;
        /// The replay button: where the replay is to run, the figures that the rounds join, and the
        /// link that they are asked from.
        std::function<void(const Group& stage, const WarSceneData& figures, const std::string& url)> replay;
    };

    ReportPage(Kit& kit, Actions actions) : kit(kit), actions(std::move(actions)) {}
    ReportPage(const ReportPage&) = delete;

    /// An empty page in `parent`, in place of the one open, which goes without a word.
    const MailFrame& open(const Group& parent);
    /// Removes the page and tells the owner, when it is open.
    void close();
    /// Removes the page without a word, as when the mail that it showed has gone.
    void remove();
    bool isOpen() const { return frame_.layer.exists(); }
    void setVisible(bool visible) const { frame_.layer.setVisible(visible); }
    const MailFrame& frame() const { return frame_; }

    /// A battle's figures, with the buttons for its web page and its replay.
    void showBattle(const std::string& reportText, ReportVariant variant);
    void showSpy(const Json& spyData, ReportVariant variant);

private:
    void back();
    void openWebPage(const std::string& url);
    void closeWebPage();

    Kit& kit;
    Actions actions;
    Group parent;
    MailFrame frame_;
    WebView webView;
};

} // namespace vantrel
