/*
 * Turns Qt's events into touches, key presses and suspensions for the platform, and drives the
 * game by a single-shot timer instead of a steady loop. Input, visibility changes and finished
 * HTTP work ask for a pass soon; a pass steps the platform, presents the canvas and sets the timer
 * for the next moment at which something is due. Ending signals take a path of their own, through
 * a pipe that the event thread reads. All of this hangs on objects that live as long as the event
 * loop runs, and that undo their hooks when it returns.
 */
#include "platform/Window.h"

#include <QApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <optional>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include "platform/Platform.h"
#include "platform/scene/Application.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/StageCore.h"

namespace vantrel {

namespace {

/// However fast input arrives, frames are drawn no closer than this.
constexpr Millis shortestFrame = 16;
// Keeps a far-off moment within the int that a QTimer takes. Waking too early does no harm, as the
// pass works out anew what is due.
constexpr Millis longestSleep = 3600 * 1000;
constexpr int tidyInterval = 3000;
constexpr QSize smallestWindow{320, 192};
// Touch ids are complemented before they are passed on, finger 0 to -1 and finger 3 to -4, so this
// id stays the mouse's own.
constexpr int mouseFinger = 0;
constexpr double wheelUnitsPerStep = 120;

/// The pipe to which a signal handler, which can reach nothing else, tells of an ending.
std::atomic<int> endingPipe = -1;

// Does no more than a signal handler may: `write` is async-signal-safe, and errno is put back
// because the signal may land between a failed call and the reading of its error.
void noteEnding(int) {
    const int saved = errno;
    const char byte = 0;
    // The result is of no use here. If the pipe is full, the bytes waiting in it already wake the
    // reader.
    [[maybe_unused]] const ssize_t written = ::write(endingPipe, &byte, 1);
    errno = saved;
}

/// A desktop that ends its session sends SIGTERM, a terminal that closes SIGHUP, and Ctrl+C SIGINT.
/// Each closes the window, and so ends the game as the player would, on the event thread.
class Endings {
public:
    // Pipe and notifier come before the handlers, so that a signal finds somewhere to write. If
    // the pipe cannot be made, `reading` stays -1 and the signals keep their earlier actions.
    explicit Endings(QWidget& window) {
        int ends[2];
        // Without O_NONBLOCK the loop that empties the pipe would hang at its last read, and the
        // handler could hang on a full pipe.
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        reading = ends[0];
        endingPipe = ends[1];
        notifier.emplace(reading, QSocketNotifier::Read);
        QObject::connect(&*notifier, &QSocketNotifier::activated, &window, [this, &window] {
            char bytes[16];
            // The notifier fires again for as long as bytes are left, so the pipe is emptied
            // first. Several signals in a row then close the window once.
            while (::read(reading, bytes, sizeof bytes) > 0) {
            }
            window.close();
        });
        struct sigaction action {};
        action.sa_handler = noteEnding;
        // System calls that the signal interrupts are resumed where possible, instead of failing
        // with EINTR.
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(endingSignals); ++i)
            sigaction(endingSignals[i], &action, &before[i]);
    }
    Endings(const Endings&) = delete;

    // The earlier actions return first, so that later signals no longer reach `noteEnding` when
    // its pipe closes. The notifier goes before the descriptor that it watches.
    ~Endings() {
        if (reading < 0)
            return;
        for (std::size_t i = 0; i < std::size(endingSignals); ++i)
            sigaction(endingSignals[i], &before[i], nullptr);
        notifier.reset();
        ::close(endingPipe.exchange(-1));
        ::close(reading);
    }

private:
    static constexpr int endingSignals[] = {SIGTERM, SIGHUP, SIGINT};
    struct sigaction before[std::size(endingSignals)]{};
    int reading = -1;
    std::optional<QSocketNotifier> notifier;
};

/// Turns the window's events into the platform's, and wakes the platform when something is due.
class EventLoop : public QObject {
public:
    // The filter sits on the application, so it sees events for fields and the native window as
    // well as for the canvas.
    explicit EventLoop(Platform& platform)
        : platform(platform), stage(platform.stage.core()), canvas(stage.canvas()) {
        wakeTimer.setSingleShot(true);
        wakeTimer.setTimerType(Qt::PreciseTimer);
        connect(&wakeTimer, &QTimer::timeout, this, &EventLoop::pass);
        tidyTimer.setSingleShot(true);
        tidyTimer.setInterval(tidyInterval);
        connect(&tidyTimer, &QTimer::timeout, this, &EventLoop::tidy);
        // Queued, so the caller merely posts an event and the timer is touched on this object's
        // own thread, whichever thread calls.
        platform.http.setWake(
            [this] { QMetaObject::invokeMethod(this, &EventLoop::passSoon, Qt::QueuedConnection); });
        stage.watched = true;
        qApp->installEventFilter(this);
    }

    ~EventLoop() override {
        platform.http.setWake({});
        stage.watched = false;
    }

    void run() {
        canvas.setAttribute(Qt::WA_AcceptTouchEvents);
        // The minimum must not exceed the canvas's present size: a canvas of 300 by 500 gets 300
        // by 192.
        canvas.setMinimumSize(smallestWindow.boundedTo(canvas.size()));
        canvas.present();
        canvas.show();
        passSoon();
        // Needs a name: a temporary would be gone, and the signal actions restored, before the
        // loop began.
        const Endings endings(canvas);
        QApplication::exec();
    }

private:
    // One turn of the game. The time is noted before the step, so the shortest frame is measured
    // from start to start. While suspended nothing is drawn and the platform's own wake alone
    // counts; with nothing due the timer stays idle until an event asks for a pass.
    void pass() {
        lastPass = platform.clock.ticks();
        platform.step();
        if (platform.isQuitting())
            return QApplication::exit();

        std::optional<Millis> next;
        if (!platform.isSuspended()) {
            // A running timer is left alone, so steady drawing cannot keep putting off the
            // tidying.
            if (canvas.present() && !tidyTimer.isActive())
                tidyTimer.start();
            next = stage.renderer().nextUpdate();
        }
        detail::keepEarlier(next, platform.nextWake());
        if (next)
            wakeAt(*next);
    }

    // After a pass at 1000, input at 1005 waits 11 ms; input at 1200 is past the mark and gets a
    // delay of 0.
    void passSoon() { wakeAt(lastPass + shortestFrame); }

    // Brings the timer forward but does not put it back: if it is due in 11 ms, a request for 500
    // ms changes nothing. The later moment is found again by the pass that comes first.
    void wakeAt(Millis moment) {
        const auto delay =
            static_cast<int>(std::clamp<Millis>(moment - platform.clock.ticks(), 0, longestSleep));
        if (!wakeTimer.isActive() || delay < wakeTimer.remainingTime())
            wakeTimer.start(delay);
    }

    // Runs again after another interval for as long as the renderer returns true.
    void tidy() {
        if (stage.renderer().tidy())
            tidyTimer.start();
        // Decoding leaves large holes in the heap, which the C library would otherwise keep.
        malloc_trim(0);
    }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        // Input to a field reaches the game through the field, and needs a pass as well.
        if (event->isInputEvent() ? !isHover(event) : event->type() == QEvent::InputMethod)
            passSoon();
        // Qt delivers keys to the native window before the focused widget, so Escape is caught
        // here even while a field is being typed into.
        if (receiver == canvas.windowHandle())
            return handleWindowEvent(event);
        return receiver == &canvas && handleCanvasEvent(event);
    }

    // A release and a turn of the wheel can also report no buttons held, so both are set apart;
    // otherwise the end of a click would cause no pass.
    static bool isHover(QEvent* event) {
        return event->isSinglePointEvent() && event->type() != QEvent::Wheel &&
               event->type() != QEvent::MouseButtonRelease &&
               !static_cast<QSinglePointEvent*>(event)->buttons();
    }

    bool handleWindowEvent(QEvent* event) {
        if (event->type() == QEvent::Expose || event->type() == QEvent::WindowStateChange)
            followVisibility();
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // A held Escape acts once, but its repeats are swallowed too.
        if (key->key() == Qt::Key_Escape && !key->isAutoRepeat())
            escape();
        if (key->key() == Qt::Key_Escape)
            return true;
        // What is typed into a field stays the field's.
        const std::optional<Key> control = controlKey(*key);
        if (!control || stage.natives.focused())
            return false;
        platform.pressKey(*control);
        return true;
    }

    /// The digits of both rows, Backspace and both Enters. Enter once per stroke, as a tap is.
    static std::optional<Key> controlKey(const QKeyEvent& key) {
        if (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9)
            return digitKey(key.key() - Qt::Key_0);
        if (key.key() == Qt::Key_Backspace)
            return Key::backspace;
        if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && !key.isAutoRepeat())
            return Key::enter;
        return std::nullopt;
    }

    /// A phone's keyboard takes the back key for itself, to end the typing. So does this one.
    void escape() {
        if (stage.natives.focused())
            platform.stage.clearKeyboardFocus();
        else
            platform.pressBackKey();
    }

    /// Some desktops tell of minimising only by no longer exposing the window.
    void followVisibility() {
        const QWindow& window = *canvas.windowHandle();
        // Stays true once set. A window that has not yet appeared is not exposed either, and would
        // otherwise count as minimised.
        wasExposed |= window.isExposed();
        if (window.windowStates().testFlag(Qt::WindowMinimized) || (wasExposed && !window.isExposed()))
            platform.suspend();
        else
            platform.resume();
        passSoon();
    }

    bool handleCanvasEvent(QEvent* event) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt sends a double click in place of the second press. Without it the second of two quick
        // taps would end without having begun.
        case QEvent::MouseButtonDblClick: return mouse(TouchPhase::began, *static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove: return mouse(TouchPhase::moved, *static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonRelease: return mouse(TouchPhase::ended, *static_cast<QMouseEvent*>(event));
        case QEvent::Wheel: return wheel(*static_cast<QWheelEvent*>(event));
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: return fingers(*static_cast<QTouchEvent*>(event));
        case QEvent::TouchCancel: platform.stage.cancelTouches(); return true;
        case QEvent::Resize: passSoon(); return false;
        default: return false;
        }
    }

    bool mouse(TouchPhase phase, const QMouseEvent& event) {
        // A move names no button in `button()`, so the test is for presses and releases. Other
        // buttons are swallowed.
        if (phase == TouchPhase::moved || event.button() == Qt::LeftButton)
            platform.stage.touch(phase, mouseFinger, canvas.toContent(event.position()));
        return true;
    }

    bool wheel(const QWheelEvent& event) {
        const QPoint turn = event.angleDelta();
        // A sideways turn counts when there is no upright one. An angle of 240 gives 2 steps, and
        // -60 gives -0.5.
        if (!turn.isNull())
            platform.stage.wheel(canvas.toContent(event.position()),
                                 (turn.y() ? turn.y() : turn.x()) / wheelUnitsPerStep);
        return true;
    }

    bool fingers(QTouchEvent& event) {
        // Touchpads are left to Qt, which turns them into pointer and wheel events.
        if (event.deviceType() != QInputDevice::DeviceType::TouchScreen)
            return false;
        for (const QEventPoint& finger : event.points()) {
            if (finger.state() == QEventPoint::Stationary)
                continue;
            const TouchPhase phase = finger.state() == QEventPoint::Pressed    ? TouchPhase::began
                                     : finger.state() == QEventPoint::Released ? TouchPhase::ended
                                                                               : TouchPhase::moved;
            // The complement is negative, so that no finger is taken for the mouse.
            platform.stage.touch(phase, ~finger.id(), canvas.toContent(finger.position()));
        }
        event.accept();
        return true;
    }

    Platform& platform;
    detail::StageCore& stage;
    detail::Canvas& canvas;
    QTimer wakeTimer;
    QTimer tidyTimer;
    Millis lastPass = 0;
    bool wasExposed = false;
};

} // namespace

// Looks at the environment alone and opens no connection, so true does not promise that the
// display answers.
bool Toolkit::hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

Toolkit::Toolkit(Mode mode) {
    detail::ensureApplication(mode == Mode::desktop ? detail::Display::desktop : detail::Display::none);
}

Toolkit::~Toolkit() {
    detail::endApplication();
}

void runWindow(Platform& platform, const std::string& title, const std::string& iconPath) {
    constexpr int iconSide = 128;
    QWidget& window = platform.stage.core().canvas();
    window.setWindowTitle(QString::fromStdString(title));
    // An icon that cannot be loaded gives a null image, and the window opens without one being
    // set.
    const QImage icon(QString::fromStdString(platform.files.locate(Folder::resource, iconPath).value_or("")));
    if (!icon.isNull())
        window.setWindowIcon(QPixmap::fromImage(icon.scaledToWidth(iconSide, Qt::SmoothTransformation)));
    EventLoop(platform).run();
}

} // namespace vantrel
