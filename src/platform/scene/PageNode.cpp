/*
 * Shows web pages through a plug-in and can hold the caller until one is drawn. A load request is
 * checked, remembered in url_ and passed to show(), which makes the page on first need. On a stage
 * without real web pages, or if the plug-in fails, the page stays null and only the request is
 * kept.
 */
#include "platform/scene/PageNode.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLibrary>
#include <QTimer>
#include <QUrl>

#include "platform/MissingAssets.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/StageCore.h"
#include "platform/web/WebPage.h"

namespace vantrel::detail {

namespace {

// In milliseconds, like the two below.
constexpr int longestLoading = 10'000;
constexpr int loadingCheckInterval = 50;
/// The engine draws in another process, a little after it reports the page loaded.
constexpr int drawingTime = 500;

WebPage* makePage(QWidget* parent) {
    // QLibrary does not unload in its destructor, so the page's code outlives this local object.
    QLibrary plugin(QCoreApplication::applicationDirPath() + "/" + webPluginFile);
    const auto make = reinterpret_cast<decltype(&vantrelMakeWebPage)>(plugin.resolve(webPluginEntry));
    if (!make)
        qWarning("Web pages cannot be shown: %s", qPrintable(plugin.errorString()));
    return make ? make(parent) : nullptr;
}

// A nested event loop instead of a sleep, so that events are still handled while the time passes.
void runToolkit(int time) {
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

void PageNode::load(const std::string& url) {
    const QUrl address(QString::fromStdString(url));
    // A refused address leaves the former page and url_ as they were.
    if (!isWebAddress(address))
        return;
    url_ = url;
    show(address);
}

void PageNode::loadResource(const std::string& path) {
    if (!stage.files.exists(Folder::resource, path)) {
        stage.missing.note(path);
        return;
    }
    url_ = path;
    show(QUrl::fromLocalFile(QString::fromStdString(*stage.files.locate(Folder::resource, path))));
}

void PageNode::show(const QUrl& address) {
    // After a failed attempt page is still null, so the next load tries the plug-in again.
    if (!page && stage.realWebPages) {
        page = makePage(&stage.canvas());
        widget = page ? page->asWidget() : nullptr;
    }
    if (page)
        page->open(address, QString::fromStdString(language));
}

void PageNode::rescale(double scale) {
    page->setScale(scale);
}

void PageNode::awaitLoading() {
    if (!page || stage.watched)
        return;
    // The engine draws only into a window that is shown, be it off the screen.
    stage.canvas().show();
    // Checked every 50 ms for at most about 10 s; the drawing time is added even when the deadline
    // has passed.
    const QDeadlineTimer deadline(longestLoading);
    while (page->isLoading() && !deadline.hasExpired())
        runToolkit(loadingCheckInterval);
    runToolkit(drawingTime);
}

} // namespace vantrel::detail
