#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace vantrel {

class App;
class DeskKeychain;
class Game;
class LocalServer;

/// The settings of vantrel.conf without a server, key or data folder, whatever the environment says.
Config isolatedConfig();

struct DriverOptions {
    /// For the local server; "" is its default.
    std::string scenario;
    Device device = Device::profile(DeviceShape::phone);
    /// Without VANTREL_SERVER_LIST_URL a local server is started, and without VANTREL_DATA_DIR a
    /// fresh folder is used and removed afterwards.
    Config config = isolatedConfig();
    bool realWebPages = false;
    /// How far the device's clock runs ahead of the local server's; negative when it is behind.
    Seconds clockAhead = 0;
    /// Runs before each start of the game: the place to plant files or to filter answers.
    std::function<void(Platform&)> prepare;
    /// Where the key of the saved secrets is kept: without a keychain in key files, as on a desktop
    /// that has none; otherwise in one that stays the same across restarts and may start locked.
    enum class Keychain { none, open, locked } keychain = Keychain::none;
};

/// The whole game without a window, on a clock that moves only by `wait`. Every action lets the
/// requests it causes finish before it returns. Those that give a flag give false when there was
/// nothing to act on. Coordinates are content points.
class Driver {
public:
    /// Starts the game, which then shows its splash. Throws when the server does not come up.
    explicit Driver(DriverOptions options = {});
    ~Driver();

    Platform& platform() { return *platform_; }
    Game& game();

    void wait(Millis time);
    void tap(Point point);
    /// No time passes meanwhile, so a list moves by that much and is not flung.
    void drag(Point from, Point to);
    /// Two fingers around `centre` move apart by that factor.
    void pinch(Point centre, double factor);
    void wheel(Point point, double steps);
    /// Taps the centre of what shows of the topmost text or picture that equals it.
    bool tapText(std::string_view text);
    bool tapImage(std::string_view path);
    bool type(const std::string& text);
    bool submit();
    void back();
    /// A key of a desk's keyboard; false when a field has the focus, which would take it as typing.
    bool key(Key key);
    void suspend();
    void resume();

    bool shot(const std::string& file);
    StageContents look();
    /// The visible texts, from bottom to top.
    std::vector<std::string> texts();
    bool sees(std::string_view text);
    bool seesImage(std::string_view path);
    const std::vector<std::string>& missing() const { return platform_->missing.names(); }

    /// Ends the game and starts it anew, with the same data folder, server and time. References to
    /// the old platform and game end here.
    void restart();
    /// Both are false when the driver has no server of its own.
    bool killServer();
    bool startServer();
    /// As a desktop's user does who types the keychain's password. False without a keychain.
    bool unlockKeychain();
    /// From now on the keychain answers nothing until unlocked. False without a keychain.
    bool lockKeychain();

private:
    struct FreshFolder;

    void launch(Seconds now);
    /// The device's clock less the offset: the local server's clock.
    Seconds serverTime() const;
    void touch(TouchPhase phase, int finger, Point point);
    bool tapTopmost(const std::vector<SeenObject>& objects, std::string_view content);
    void settle();

    DriverOptions options;
    std::unique_ptr<FreshFolder> freshFolder;
    std::unique_ptr<LocalServer> server;
    std::unique_ptr<DeskKeychain> keychain;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<App> app;
};

} // namespace vantrel
