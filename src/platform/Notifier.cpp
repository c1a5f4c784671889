/*
 * Keeps a timer for each scheduled notification and, when it fires, sets the badge, shows the text
 * on the desktop if asked to, and tells the listener.
 */
#include "platform/Notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>

namespace vantrel {
namespace {

constexpr Seconds longestDelay = 365 * 24 * 3600;

/// Sent without waiting for a reply: a desktop without the service just shows nothing.
void notifyDesktop(const std::string& text) {
    const QString service = "org.freedesktop.Notifications";
    auto message =
        QDBusMessage::createMethodCall(service, "/org/freedesktop/Notifications", service, "Notify");
    const QString title = "Vantrel";
    const uint replacesNone = 0;
    const int defaultTimeout = -1;
    // The order and types are those of the service's `Notify` call. The text is escaped because
    // the body may be read as markup.
    message << title << replacesNone << QString() << title << QString::fromStdString(text).toHtmlEscaped()
            << QStringList() << QVariantMap() << defaultTimeout;
    QDBusConnection::sessionBus().send(message);
}

} // namespace

void Notifier::schedule(LocalNotification notification) {
    // A negative delay counts as 0, and one of 400 days is cut to 365.
    const Millis delay = std::clamp<Seconds>(notification.delay, 0, longestDelay) * 1000;
    entries.push_back({notification, timers.after(delay, [this, notification] { show(notification); })});
}

std::vector<LocalNotification> Notifier::scheduled() const {
    std::vector<LocalNotification> waiting;
    // An entry stays in the list after it has fired, until `cancelAll`; its timer tells whether it
    // is still waiting.
    for (const Entry& entry : entries)
        if (entry.timer.isRunning())
            waiting.push_back(entry.notification);
    return waiting;
}

void Notifier::show(const LocalNotification& notification) {
    // Set before `onEvent`, so that the listener already finds the new badge.
    badge = notification.badge;
    if (onDesktop)
        notifyDesktop(notification.text);
    if (onEvent)
        onEvent({NotificationEvent::Type::local, notification.badge});
}

} // namespace vantrel
