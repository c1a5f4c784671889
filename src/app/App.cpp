/*
 * Takes the game from the splash screen to login and then answers the platform's events. start
 * shows the splash, a server list comes from the cache or the network, and each of those paths
 * ends in enterGame, which starts the timer, the first screen, the login and the music. From then
 * on hasEntered lets keys through to the screens, while suspending and resuming measure the time
 * away.
 */
#include "app/App.h"

#include "app/Wiring.h"
#include "model/data/Lang.h"
#include "model/data/LangController.h"
#include "model/net/NetHandler.h"
#include "model/net/User.h"
#include "model/screens/IAutoFitKeyboard.h"
#include "model/screens/ICountDownText.h"
#include "model/screens/IGalaxyView.h"
#include "model/screens/INoticeView.h"
#include "model/screens/INumberPad.h"
#include "model/screens/IRepairShipView.h"
#include "model/screens/IStartView.h"
#include "model/services/Analytics.h"
#include "model/services/Music.h"
#include "model/services/Notification.h"
#include "model/state/PlayerData.h"
#include "model/storage/Setting.h"
#include "platform/Platform.h"
#include "util/DevUtil.h"
#include "util/SystemInfo.h"

namespace vantrel {

namespace {

constexpr Millis splashTime = 3000;
/// After a longer absence the planet is asked for again instead of only being counted on.
constexpr Seconds longAbsence = 1200;

} // namespace

// The hooks capture this App, so it must stay at one address while they are set.
App::App(Platform& platform) : platform(platform), game_(platform) {
    wireScreens(game_);
    platform.onSuspend = [this] { onSuspend(); };
    platform.onResume = [this] { onResume(); };
    platform.onBackKey = [this] { onBackKey(); };
    platform.onKey = [this](Key key) { onKey(key); };
}

App::~App() {
    // The platform is only referred to and may live on; a hook left behind would call into a
    // destroyed App.
    platform.onSuspend = platform.onResume = platform.onBackKey = nullptr;
    platform.onKey = nullptr;
}

void App::start() {
    game_.facebook.init();
    game_.appsFlyer.init();
    showSplashScreen();
    game_.notification.init();
    game_.notification.registerForPush();
}

void App::showSplashScreen() {
    const SystemInfo& screen = game_.systemInfo;
    const char* picture = screen.isIpad ? "res/ipad_splashscreen.png" : "res/splashscreen.png";
    splashScreenImage = platform.stage.root().addImage(picture, screen.actualArea());
    // In dev mode the server list is prepared at once; otherwise the splash stays for three
    // seconds first.
    if (game_.devUtil.isDevMode)
        prepareServerList();
    else
        splashHold = platform.timers.after(splashTime, [this] { prepareServerList(); });
}

void App::prepareServerList() {
    // A cached list spares the request altogether.
    if (const auto cached = game_.cache.load()) {
        game_.playerData.SERVERS = cached->lists;
        return enterGame();
    }
    // Whatever becomes of the request, there is still the built-in server to try.
    game_.netHandler.requestServerList([this](const Json& answer) { getServerListResponse(answer); },
                                       [this] { enterGame(); });
}

void App::getServerListResponse(const Json& answer) {
    // The list must be taken in before entering, because the login reads the servers.
    game_.user.takeServerList(answer);
    enterGame();
}

void App::enterGame() {
    splashScreenImage.remove();
    // Until this is set, the back key and the other keys do nothing.
    hasEntered = true;
    game_.playerData.startMainTimer();
    addTimerCallbacks();
    game_.screens.startView->show();
    startLogin();

    const SettingConfig& settings = game_.setting.load();
    // Both switches are set before the music is asked to play, so that the saved choice is in
    // place by then.
    game_.music.enableSound = settings.sound;
    game_.music.enableBgMusic = settings.music;
    game_.music.playBgMusic();
}

void App::addTimerCallbacks() {
    PlayerData& data = game_.playerData;
    const Screens& screens = game_.screens;
    // The callbacks hold references to parts of the game, not to the local names here, so they
    // stay valid after this returns, for as long as the game does.
    data.addTimerCallback([&data] { data.traceTeleportTime(); });
    data.addTimerCallback([&data] { data.traceBuildQueueByTimer(); });
    data.addTimerCallback([&data] { data.traceActiveItemLeftTime(); });
    data.addTimerCallback([&data] { data.localCompute(); });
    data.addTimerCallback([&screens] { screens.galaxyView->count_down_func(); });
    data.addTimerCallback([&screens] { screens.countDownText->updateAllText(); });
    data.addTimerCallback([&screens] { screens.repairShipView->trackItemsData(); });
    data.addTimerCallback([&data] { data.traceFleetRouteTime(); });
    data.addTimerCallback([&data] { data.traceDeployFleetTime(); });
    data.addTimerCallback([&data] { data.traceRepairQueue(); });
}

void App::startLogin() {
    const Setting& setting = game_.setting;
    // Built even when a saved login exists, so the server list must not be empty here.
    const LoginInfo newGuest{.server = game_.playerData.SERVERS.front().name};
    game_.playerData.useAccount(
        setting.getLoginInfo().value_or(setting.getLatestAccountInCache().value_or(newGuest)));
    game_.user.login();
}

void App::onSuspend() {
    // Noted whatever the settings say, since onResume counts the time away from it.
    suspendTime = platform.clock.now();
    if (game_.setting.load().notification)
        game_.notification.setNotification();
}

void App::onResume() {
    const Seconds timeAway = platform.clock.now() - suspendTime;
    game_.playerData.catchUp(timeAway);
    // Away for exactly 1200 seconds, the game only catches up; at 1201 it also asks for the
    // buildings, provided the login status is 1.
    if (timeAway > longAbsence && game_.user.log_status == 1)
        game_.user.getBuildings();
    // Done even if the setting is off, as it may have been on when the notification was set.
    game_.notification.unsetNotification();
}

void App::onBackKey() {
    const Screens& screens = game_.screens;
    // One press does one thing: it ends text input if there is any, else closes an open notice,
    // and only then asks whether to quit. The order matters, because endInput acts as well as
    // answers.
    if (!hasEntered || screens.autoFitKeyboard->endInput())
        return;
    if (screens.noticeView->isShowing())
        return screens.noticeView->close();
    const Lang& lang = game_.langController.speaking();
    screens.noticeView->show(lang.word_notice, lang.sentence_sure_quit_app, NoticeStyle::STYLE_YESNO,
                             [this] { platform.quit(); });
}

void App::onKey(Key key) {
    if (hasEntered)
        game_.screens.numberPad->pressKey(key);
}

} // namespace vantrel
