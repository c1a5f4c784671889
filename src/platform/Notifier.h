#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Timers.h"

namespace vantrel {

struct LocalNotification {
    Seconds delay = 0;
    std::string text;
    int badge = 0;
};

struct NotificationEvent {
    enum class Type { local, push, pushRegistration };

    Type type = Type::local;
    int badge = 0;
};

/// Local notifications and the app's badge. They come due on timers of their own, since the game's
/// stand still while it is suspended. There is no push service: registering is only remembered.
class Notifier {
public:
    /// With `onDesktop` a due notification goes to the desktop's notification service, if any.
    Notifier(const Clock& clock, bool onDesktop) : timers(clock), onDesktop(onDesktop) {}

    void schedule(LocalNotification notification);
    void cancelAll() { entries.clear(); }
    /// Those not yet shown or cancelled.
    std::vector<LocalNotification> scheduled() const;

    void fireDue() { timers.fireDue(); }
    std::optional<Millis> nextDue() const { return timers.nextDue(); }

    int badge = 0;
    bool registeredForPush = false;
    std::function<void(const NotificationEvent&)> onEvent;

private:
    struct Entry {
        LocalNotification notification;
        Timer timer;
    };

    void show(const LocalNotification& notification);

    Timers timers;
    bool onDesktop;
    std::vector<Entry> entries;
};

} // namespace vantrel
