/*
 * Runs the game off screen by feeding touches, keys and time into a Platform and reading back what
 * its stage shows. The constructor fills in the data folder, server and keychain that the options
 * leave open, then launch builds the Platform and the App on top of it; restart goes through
 * launch again and keeps the rest. Most actions end in settle, so their effects are on the stage
 * when the caller looks. The device's clock is the one source of time, and the local server's
 * clock is derived from it.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "app/App.h"
#include "drive/DeskKeychain.h"
#include "drive/LocalServer.h"

namespace vantrel {

namespace {

constexpr const char* urlSetting = "VANTREL_SERVER_LIST_URL";
constexpr const char* keySetting = "VANTREL_SIGNING_KEY";
constexpr const char* dataSetting = "VANTREL_DATA_DIR";

// A drag of 100 points takes 25 moves of 4 points. One of 1000 would take 250, so it is held to
// 200 moves of 5 points.
constexpr double dragStep = 4;
constexpr double mostDragSteps = 200;
constexpr int pinchSteps = 10;
/// On a diagonal, since the base map takes a move along one axis alone for a tap.
constexpr Point pinchReach{40, 40};

const SeenObject* topmost(const std::vector<SeenObject>& objects, std::string_view content) {
    // Objects are listed from bottom to top, so the search runs backwards to find the uppermost
    // match. The pointer leads into the given vector and is valid only as long as that is.
    const auto found = std::find_if(objects.rbegin(), objects.rend(),
                                    [&](const auto& object) { return object.content == content; });
    return found == objects.rend() ? nullptr : &*found;
}

} // namespace

struct Driver::FreshFolder {
    FreshFolder() {
        if (!mkdtemp(path.data()))
            throw std::runtime_error("cannot make " + path);
    }
    ~FreshFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = (std::filesystem::temp_directory_path() / "vantrel-drive-XXXXXX").string();
};

Config isolatedConfig() {
    Config config = Config::parse(readFile(resourceRoot() + "/vantrel.conf").value_or(""));
    // An empty value counts as not set in the Driver's constructor, which then supplies its own.
    for (const char* name : {urlSetting, keySetting, dataSetting})
        config.set(name, "");
    return config;
}

Driver::Driver(DriverOptions given) : options(std::move(given)) {
    Config& config = options.config;
    if (config.get(dataSetting).empty()) {
        freshFolder = std::make_unique<FreshFolder>();
        config.set(dataSetting, freshFolder->path);
    }
    // The data folder must be settled by now, since the server keeps its files below it. URL and
    // key are copied back into the config because launch builds every Platform from there.
    if (config.get(urlSetting).empty()) {
        server = std::make_unique<LocalServer>(config.dataRoot(), options.scenario, config.get(keySetting));
        config.set(urlSetting, server->url());
        config.set(keySetting, server->key());
    } else if (config.get(keySetting).empty()) {
        // A key can be made up for a server started here, but not for one that is already running
        // elsewhere.
        throw std::runtime_error(std::string(keySetting) + " is not set");
    }
    if (options.keychain != DriverOptions::Keychain::none)
        keychain = std::make_unique<DeskKeychain>(options.keychain == DriverOptions::Keychain::locked);
    // With the server at 1000 and clockAhead at 60 the device starts at 1060, and serverTime leads
    // back to 1000. Without a local server the real time is the base.
    launch((server ? server->now() : Clock().now()) + options.clockAhead);
}

Driver::~Driver() {
    // Hands over the final time while platform_ still exists, so that the server's own destructor
    // saves it for a later run. The members then go in reverse order of declaration, which removes
    // the fresh folder after the server that writes into it.
    if (server)
        server->setClock(serverTime());
}

Seconds Driver::serverTime() const {
    return platform_->clock.now() - options.clockAhead;
}

void Driver::launch(Seconds now) {
    // The App refers to the Platform, so it has to go first. The old pair is gone before the new
    // one is built, and two games never share the data folder.
    app.reset();
    platform_.reset();
    platform_ =
        std::make_unique<Platform>(PlatformOptions{.config = options.config,
                                                   .device = options.device,
                                                   .realWebPages = options.realWebPages,
                                                   .keychain = keychain ? keychain->connect() : nullptr});
    platform_->clock.freeze(now);
    // The server's clock catches up just before a request goes out, rather than at every wait.
    // LocalServer sends the time through an Http of its own, so this hook does not set itself off.
    if (server)
        platform_->http.setBeforeSend([this] { server->setClock(serverTime()); });
    // Files and filters have to be in place before the App exists, as its start may already use
    // them.
    if (options.prepare)
        options.prepare(*platform_);
    app = std::make_unique<App>(*platform_);
    app->start();
    settle();
}

Game& Driver::game() {
    return app->game();
}

void Driver::settle() {
    platform_->settle();
    platform_->stage.collect();
}

void Driver::wait(Millis time) {
    platform_->advance(time);
}

void Driver::touch(TouchPhase phase, int finger, Point point) {
    // Touches are dropped while the game is suspended, but the stage is still collected.
    if (!platform_->isSuspended())
        platform_->stage.touch(phase, finger, point);
    platform_->stage.collect();
}

void Driver::tap(Point point) {
    touch(TouchPhase::began, 0, point);
    touch(TouchPhase::ended, 0, point);
    settle();
}

void Driver::drag(Point from, Point to) {
    const Point way = to - from;
    // At least one step, so a drag of no length still sends a move and the division below is by
    // one or more.
    const double steps = std::clamp(std::ceil(std::hypot(way.x, way.y) / dragStep), 1.0, mostDragSteps);
    touch(TouchPhase::began, 0, from);
    for (int step = 1; step <= steps; ++step)
        touch(TouchPhase::moved, 0, from + way * (step / steps));
    touch(TouchPhase::ended, 0, to);
    settle();
}

void Driver::pinch(Point centre, double factor) {
    const auto touchBoth = [&](TouchPhase phase, double spread) {
        touch(phase, 0, centre - pinchReach * spread);
        touch(phase, 1, centre + pinchReach * spread);
    };
    touchBoth(TouchPhase::began, 1);
    // With a factor of 2 the spread goes 1.1, 1.2 and so on to 2, which takes each finger from 40
    // points off the centre on both axes to 80.
    for (int step = 1; step <= pinchSteps; ++step)
        touchBoth(TouchPhase::moved, std::lerp(1.0, factor, static_cast<double>(step) / pinchSteps));
    touchBoth(TouchPhase::ended, factor);
    settle();
}

void Driver::wheel(Point point, double steps) {
    if (!platform_->isSuspended())
        platform_->stage.wheel(point, steps);
    settle();
}

bool Driver::tapTopmost(const std::vector<SeenObject>& objects, std::string_view content) {
    const SeenObject* object = topmost(objects, content);
    if (object)
        tap(object->shown.centre());
    return object != nullptr;
}

bool Driver::tapText(std::string_view text) {
    // The temporary from look lives until the whole statement ends, so the pointer that topmost
    // finds in it stays valid during the tap.
    return tapTopmost(look().texts, text);
}

bool Driver::tapImage(std::string_view path) {
    return tapTopmost(look().images, path);
}

bool Driver::type(const std::string& text) {
    const bool typed = platform_->stage.type(text);
    settle();
    return typed;
}

bool Driver::submit() {
    const bool submitted = platform_->stage.submit();
    settle();
    return submitted;
}

void Driver::back() {
    platform_->pressBackKey();
    settle();
}

bool Driver::unlockKeychain() {
    if (!keychain)
        return false;
    keychain->unlock();
    settle();
    return true;
}

bool Driver::lockKeychain() {
    if (keychain)
        keychain->lock();
    return keychain != nullptr;
}

bool Driver::key(Key key) {
    // Checked before the key is pressed, so a refused key has no effect at all.
    if (platform_->stage.hasKeyboardFocus())
        return false;
    platform_->pressKey(key);
    settle();
    return true;
}

void Driver::suspend() {
    platform_->suspend();
    settle();
}

void Driver::resume() {
    platform_->resume();
    settle();
}

bool Driver::shot(const std::string& file) {
    settle();
    return platform_->stage.saveScreenshot(file);
}

StageContents Driver::look() {
    settle();
    return platform_->stage.look();
}

std::vector<std::string> Driver::texts() {
    std::vector<std::string> contents;
    for (SeenObject& text : look().texts)
        contents.push_back(std::move(text.content));
    return contents;
}

bool Driver::sees(std::string_view text) {
    return topmost(look().texts, text) != nullptr;
}

bool Driver::seesImage(std::string_view path) {
    return topmost(look().images, path) != nullptr;
}

void Driver::restart() {
    // The time is passed by value, so it outlasts the platform that launch destroys.
    launch(platform_->clock.now());
}

bool Driver::killServer() {
    if (server)
        server->kill();
    return server != nullptr;
}

bool Driver::startServer() {
    if (server)
        server->start();
    return server != nullptr;
}

} // namespace vantrel
