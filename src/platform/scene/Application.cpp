#include "platform/scene/Application.h"

#include <QApplication>
#include <QRegularExpression>
#include <QThreadPool>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace vantrel::detail {

namespace {

void setUnlessGiven(const char* name, const char* value) {
    if (!qEnvironmentVariableIsSet(name))
        qputenv(name, value);
}

/// The web engine is loaded later, if at all, but reads these from the start.
void prepareForWebPages() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    qputenv("QT_QUICK_BACKEND", "software");
    setUnlessGiven("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --log-level=3");
    setUnlessGiven("QT_LOGGING_RULES", "qt.webenginecontext=false");
    // Its sandbox refuses to start as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

/// Leaves out the warnings that only say there is no desktop or no OpenGL, neither of which is needed.
void logMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    for (const char* expected : {"This plugin does not support", "QStandardPaths: XDG_RUNTIME_DIR",
                                 "QXcbIntegration: Cannot create platform", "No suitable graphics backend"})
        if (message.startsWith(QLatin1String(expected)))
            return;
    // The query of a page's address may hold the session.
    const QRegularExpression query(R"((://[^\s?]*\?)\S+)");
    std::fprintf(stderr, "%s\n", qPrintable(QString(message).replace(query, "\\1***")));
}

/// The toolkit answers a display that it cannot open with a page of advice, and aborts.
void logWhileStarting(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg)
        return;
    std::fputs("vantrel: the display cannot be opened\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void ensureApplication(Display display) {
    if (QCoreApplication::instance())
        return;
    prepareForWebPages();
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    // A still screen redraws a few small areas fifteen times a second. Through shared memory each
    // costs the display a round trip before the next frame is painted and an event after it is shown,
    // two wake-ups that take longer than sending the pixels themselves.
    setUnlessGiven("QT_XCB_NO_MITSHM", "1");
    // The Chinese face has no bold, and thickened strokes run together at a phone's sizes.
    qputenv("QT_NO_SYNTHESIZED_BOLD", "1");
    QApplication::setDesktopSettingsAware(false);
    // The toolkit keeps referring to its arguments.
    static char program[] = "vantrel", flag[] = "-platform", offscreen[] = "offscreen";
    static char* arguments[] = {program, flag, offscreen, nullptr};
    static int count = 0;
    count = display == Display::none ? 3 : 1;
    if (display == Display::none)
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qInstallMessageHandler(display == Display::desktop ? logWhileStarting : logMessage);
    new QApplication(count, arguments);
    qInstallMessageHandler(logMessage);
    // The toolkit scales pictures in small strips, and waking a thread for each costs more than it saves.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // It has just adopted the user's locale, in which numbers might be written with a comma.
    std::setlocale(LC_NUMERIC, "C");
}

void endApplication() {
    delete QCoreApplication::instance();
}

} // namespace vantrel::detail
