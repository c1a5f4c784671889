#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "platform/web/WebPage.h"

namespace vantrel::detail {

namespace {

constexpr QColor blankColor(6, 14, 28);

/// Follows links only on the web, and between shipped pages.
class ConfinedPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& address, NavigationType type, bool isMainFrame) override {
        const bool isShipped = address.isLocalFile() && (type == NavigationTypeTyped || url().isLocalFile());
        return isWebAddress(address) || isShipped || (!isMainFrame && address.scheme() == "about");
    }

    /// A page knows the session from its address, so what it says stays out of the log.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}
};

class EnginePage final : public QWebEngineView, public WebPage {
public:
    explicit EnginePage(QWidget* parent) : QWebEngineView(parent) {
        setPage(new ConfinedPage(this));
        setContextMenuPolicy(Qt::NoContextMenu);
        page()->setBackgroundColor(blankColor);
        connect(this, &QWebEngineView::loadFinished, this, [this] {
            loading = false;
            // Pages that name no background expect a white one.
            page()->setBackgroundColor(Qt::white);
            setZoomFactor(scale);
        });
    }

    QWidget* asWidget() override { return this; }
    void open(const QUrl& address, const QString& language) override {
        page()->profile()->setHttpAcceptLanguage(language);
        loading = true;
        load(address);
    }
    void setScale(double pixelsPerPoint) override {
        scale = pixelsPerPoint;
        setZoomFactor(scale);
    }
    bool isLoading() const override { return loading; }

private:
    double scale = 1;
    bool loading = false;
};

} // namespace

WebPage* vantrelMakeWebPage(QWidget* parent) {
    return new EnginePage(parent);
}

} // namespace vantrel::detail
