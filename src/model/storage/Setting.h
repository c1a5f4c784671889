#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Timers.h"
#include "util/Json.h"

namespace vantrel {

class Game;

/// What a login needs of a saved account.
struct LoginInfo {
    std::string username;
    /// As the login sends it: the digest of what the player typed, or what the server gave a guest.
    std::string password;
    /// "" unless the account is connected through the social network.
    std::string fbToken;
    std::string server;
};

struct AccountEntry : LoginInfo {
    /// The account that is logged in at the start.
    bool login = false;
};

struct SettingConfig {
    std::vector<AccountEntry> accounts;
    bool music = true;
    bool sound = true;
    bool notification = true;
    std::string lastTimeLanguage;
};

/// The settings file: this device's saved accounts, its switches and the language used last.
/// Passwords and tokens are sealed in the file and clear in `config`. One that cannot be opened is held
/// as it was stored, so that saving loses nothing, and `User::login` refuses it.
class Setting {
public:
    static constexpr std::string_view SETTINGS_DATA = "qv_setting.data";
    /// A second copy, written with every save.
    static constexpr std::string_view spareFile = "qv_setting.data.spare";

    /// Loads the file, so `config` is always there.
    explicit Setting(Game& game);
    ~Setting();

    /// Whoever changes it saves at once, since every `load` replaces it.
    SettingConfig config;

    /// A file that cannot be understood is renamed aside. The spare takes its place, or that of a missing
    /// one; without a spare the file is made anew.
    const SettingConfig& load();
    /// When it fails it tries again until it succeeds, a last time when the game ends.
    void save();
    /// False while the file is older than `config`.
    bool isSaved() const { return !saveRetry.isRunning(); }

    /// The account marked for automatic login.
    std::optional<LoginInfo> getLoginInfo() const;
    /// The first of the list, which was added last.
    std::optional<LoginInfo> getLatestAccountInCache() const;
    std::optional<LoginInfo> getAccountInfoOnServer(std::string_view server) const;

    // These save. They take copies, because callers pass fields of the very list that changes.

    /// Takes the place of whatever is saved for that server.
    void addAccountInfo(std::string username, std::string password, std::string server);
    /// Leaves no other account marked for automatic login.
    void saveLoginInfo(std::string username, std::string password, std::string server, bool login);
    void saveFBLoginInfo(std::string username, std::string token, std::string server, bool login);
    /// Renames the account marked for automatic login.
    void changeLoginName(std::string name);
    void remove(std::string username, std::string server);

private:
    bool read();
    void recover();
    void decode(const Json& file);
    std::optional<Json> encode() const;

    Game& game;
    /// Keeps a file that could be neither read nor renamed from being overwritten.
    bool mayWrite = true;
    /// Runs while the file is older than `config`.
    Timer saveRetry;
};

} // namespace vantrel
