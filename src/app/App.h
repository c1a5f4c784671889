#pragma once

#include "model/Game.h"
#include "platform/Keys.h"
#include "platform/Scene.h"

namespace vantrel {

class Json;

/// The game from its start to its end: the splash, the first server list, the automatic login, and
/// what happens on suspend, resume, the back key and the keys of a desk's keyboard. The window, the driver
/// and the tests each make one on a platform that outlives it.
class App {
public:
    /// Makes every service and screen, and shows nothing yet.
    explicit App(Platform& platform);
    ~App();

    /// Shows the splash; the rest follows by itself.
    void start();
    Game& game() { return game_; }

private:
    void showSplashScreen();
    void prepareServerList();
    void getServerListResponse(const Json& answer);
    void enterGame();
    void addTimerCallbacks();
    void startLogin();

    void onSuspend();
    void onResume();
    void onBackKey();
    void onKey(Key key);

    Platform& platform;
    Game game_;
    Image splashScreenImage;
    Timer splashHold;
    bool hasEntered = false;
    Seconds suspendTime = 0;
};

} // namespace vantrel
