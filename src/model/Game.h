#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "model/screens/Screens.h"

namespace vantrel {

class AccountCache;
class AppsFlyer;
class Cache;
class DevUtil;
class Facebook;
class FileUtil;
class ImageFetcher;
class LangController;
class Music;
class NetHandler;
class Notification;
class Platform;
class PlayerData;
class Setting;
class StringUtil;
class Units;
class User;
struct Lang;
struct SystemInfo;

/// Owns the single instance of every service and screen, and is handed to each by reference. It
/// names its members without including them, so a source file pays only for those it uses.
class Game {
    /// First, because the references below point into it.
    std::vector<std::shared_ptr<void>> owned;

public:
    explicit Game(Platform& platform);
    Game(const Game&) = delete;
    /// Destroys what it owns, latest first.
    ~Game();

    /// Makes something that lives as long as the game.
    template <class T, class... Args>
    T& own(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        owned.push_back(object);
        return *object;
    }

    // Made in this order: a constructor may use only those above it.
    Platform& platform;
    Screens screens;
    DevUtil& devUtil;
    const SystemInfo& systemInfo;
    LangController& langController;
    /// The current language's texts. The reference stays valid when the language changes.
    const Lang& lang;
    Units& units;
    const StringUtil& stringUtil;
    FileUtil& fileUtil;
    Setting& setting;
    Cache& cache;
    AccountCache& accountCache;
    PlayerData& playerData;
    NetHandler& netHandler;
    User& user;
    ImageFetcher& imageFetcher;
    Notification& notification;
    AppsFlyer& appsFlyer;
    Facebook& facebook;
    Music& music;
};

} // namespace vantrel
