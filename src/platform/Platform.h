#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Config.h"
#include "platform/Device.h"
#include "platform/Emitter.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Keys.h"
#include "platform/MissingAssets.h"
#include "platform/Notifier.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "platform/Timers.h"
#include "platform/Vault.h"

namespace vantrel {

struct PlatformOptions {
    Config config;
    Device device = Device::profile(DeviceShape::phone);
    /// True for the real game: a running clock, sound, the desktop's notifications and its browser.
    /// Otherwise the clock is frozen and nothing outside the data folder is touched.
    bool onDesktop = false;
    bool realWebPages = false;
    /// Where the key of the saved secrets is kept; without one, in key files in the data folder.
    std::unique_ptr<Keychain> keychain;
};

/// What was handed to an analytics service. There is none here, so events end in a list.
struct AnalyticsEvent {
    std::string service;
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// Everything the game needs of the machine it runs on, and the order in which events reach it.
/// The window drives it from the real clock; the driver and the tests drive it by `advance`.
class Platform {
public:
    explicit Platform(PlatformOptions options);

    const Config config;
    const Device device;
    Clock clock;
    Random random;
    Files files;
    MissingAssets missing;
    Timers timers;
    Stage stage;
    EmitterLibrary emitters;
    Http http;
    Audio audio;
    Vault vault;
    Notifier notifier;
    std::vector<AnalyticsEvent> analytics;

    Action onSuspend;
    Action onResume;
    Action onBackKey;
    std::function<void(Key)> onKey;

    /// Hands an address to the system's browser or store.
    void openUrl(const std::string& url);
    const std::string& lastOpenedUrl() const { return lastOpenedUrl_; }
    /// Ends the app once the present event is over.
    void quit() { quitting = true; }
    bool isQuitting() const { return quitting; }

    /// While suspended no timer fires, nothing moves and answers wait.
    void suspend();
    void resume();
    bool isSuspended() const { return suspended; }
    void pressBackKey();
    void pressKey(Key key);

    /// One pass of the event loop: due timers, then animations, then answers.
    void step();
    /// When `step` next has something to do other than an answer, in `Clock::ticks`.
    std::optional<Millis> nextWake() const;

    /// Delivers the answers of all requests in flight, and of the requests that those cause.
    void settle();
    /// Lets time pass on a frozen clock, stopping and settling wherever something is due.
    void advance(Millis time);

private:
    bool onDesktop;
    bool suspended = false;
    bool quitting = false;
    std::string lastOpenedUrl_;
};

} // namespace vantrel
