/*
 * Makes the services one after another, each through own, and takes them down in reverse.
 */
#include "model/Game.h"

#include "model/data/Lang.h"
#include "model/data/LangController.h"
#include "model/data/Units.h"
#include "model/net/ImageFetcher.h"
#include "model/net/NetHandler.h"
#include "model/net/User.h"
#include "model/services/Analytics.h"
#include "model/services/Music.h"
#include "model/services/Notification.h"
#include "model/state/PlayerData.h"
#include "model/storage/AccountCache.h"
#include "model/storage/Cache.h"
#include "model/storage/FileUtil.h"
#include "model/storage/Setting.h"
#include "platform/Platform.h"
#include "util/DevUtil.h"
#include "util/StringUtil.h"
#include "util/SystemInfo.h"

namespace vantrel {

// Members are initialised in the order Game.h declares them, whatever the order here, so keep the
// two alike. Services given *this get a game that is only partly made: Setting may use lang, but
// not cache, which comes after it.
Game::Game(Platform& platform)
    : platform(platform),
      devUtil(own<DevUtil>(platform.device.isSimulator)),
      systemInfo(own<SystemInfo>(platform.device, platform.clock.zone())),
      langController(own<LangController>(*this)),
      lang(langController.current()),
      units(own<Units>(lang, devUtil)),
      stringUtil(
          own<StringUtil>(TimeWords{lang.word_time_d, lang.word_time_h, lang.word_time_m, lang.word_time_s},
                          platform.clock, platform.config)),
      fileUtil(own<FileUtil>(platform.files, lang, devUtil)),
      setting(own<Setting>(*this)),
      cache(own<Cache>(fileUtil)),
      accountCache(own<AccountCache>(*this)),
      playerData(own<PlayerData>(*this)),
      netHandler(own<NetHandler>(*this)),
      user(own<User>(*this)),
      imageFetcher(own<ImageFetcher>(*this)),
      notification(own<Notification>(*this)),
      appsFlyer(own<AppsFlyer>(*this)),
      facebook(own<Facebook>(*this)),
      music(own<Music>(platform.audio)) {}

Game::~Game() {
    // A vector does not promise the order in which it destroys its elements, so they are popped
    // from the back. A later service may thus still use an earlier one in its destructor.
    while (!owned.empty())
        owned.pop_back();
}

} // namespace vantrel
