/*
 * Holds the saved accounts and device switches in `config` and mirrors them to a file and its
 * spare. Loading goes through `read` and `decode`, which opens the sealed secrets; when that
 * fails, `recover` brings the spare forward. Methods that change accounts edit `config` in memory
 * and then call `save`, where `encode` seals the secrets again. A running `saveRetry` means memory
 * is ahead of the file, and both `load` and the destructor act on that.
 */
#include "model/storage/Setting.h"

#include <algorithm>

#include "model/Game.h"
#include "model/storage/FileUtil.h"
#include "platform/Platform.h"
#include "util/SystemInfo.h"

namespace vantrel {

namespace {

constexpr Millis saveRetryPeriod = 5000;

// The account list alone decides this; a file that lacks other keys is still read, not set aside
// as damaged.
bool isSettings(const Json& file) {
    return file["accounts"].isTable();
}

/// A value in the clear, as earlier versions wrote it, is taken as it is.
std::string opened(Vault& vault, const Json& stored) {
    const std::string value = stored.textOr();
    return vault.open(value).value_or(value);
}

std::vector<AccountEntry> accountsIn(const Json& file, Vault& vault) {
    std::vector<AccountEntry> accounts;
    for (const Json& entry : file["accounts"].values()) {
        if (!entry.isObject())
            continue;
        const LoginInfo account{entry["username"].textOr(), opened(vault, entry["password"]),
                                opened(vault, entry["fbToken"]), entry["server"].textOr()};
        accounts.push_back({account, entry["login"].isTrue()});
    }
    return accounts;
}

/// Where a secret would not open, its copy in the spare file may.
void unlock(AccountEntry& account, const std::vector<AccountEntry>& copies) {
    for (const AccountEntry& copy : copies) {
        if (copy.username != account.username || copy.server != account.server)
            continue;
        for (const auto secret : {&LoginInfo::password, &LoginInfo::fbToken}) {
            // Replaces only what is still sealed, and only with a copy that did open and is not
            // empty. Password and token are decided separately.
            if (Vault::isSealed(account.*secret) && !(copy.*secret).empty() && !Vault::isSealed(copy.*secret))
                account.*secret = copy.*secret;
        }
    }
}

// Empty stays empty, and a secret that never opened is passed on untouched, not sealed twice.
// Nothing comes back only when `Vault::seal` fails.
std::optional<std::string> sealed(Vault& vault, const std::string& secret) {
    return secret.empty() || Vault::isSealed(secret) ? secret : vault.seal(secret);
}

// Copies out the login part, so the result stays valid when the list changes or `load` replaces
// it.
template <class Test>
std::optional<LoginInfo> firstAccount(const std::vector<AccountEntry>& accounts, Test test) {
    const auto found = std::ranges::find_if(accounts, test);
    return found != accounts.end() ? std::optional<LoginInfo>(*found) : std::nullopt;
}

} // namespace

Setting::Setting(Game& game) : config{.lastTimeLanguage = game.systemInfo.deviceLanguage}, game(game) {
    load();
}

Setting::~Setting() {
    if (saveRetry.isRunning()) {
        // The last chance: a key file will do.
        game.platform.vault.stopWaiting();
        save();
    }
}

const SettingConfig& Setting::load() {
    // A running retry means `config` holds changes the file lacks. Reading now would throw them
    // away, so they are saved instead.
    if (saveRetry.isRunning()) {
        save();
    } else if (!read()) {
        recover();
        // Renaming the spare leaves none behind, so this writes a fresh pair, from the values
        // already in `config` where nothing could be recovered.
        save();
    }
    return config;
}

void Setting::save() {
    const FileUtil& files = game.fileUtil;
    const std::optional<Json> file = encode();
    // The spare is written only after the file succeeded, so a failed first write leaves the spare
    // as it was. If either fails, both are written again when the timer next fires, and the first
    // full success cancels it.
    if (mayWrite && file && files.saveTableToFile(*file, SETTINGS_DATA) &&
        files.saveTableToFile(*file, spareFile))
        saveRetry.cancel();
    else if (!saveRetry.isRunning())
        saveRetry = game.platform.timers.every(saveRetryPeriod, [this] { save(); });
}

bool Setting::read() {
    const Json file = game.fileUtil.getTableFromFile(SETTINGS_DATA);
    if (isSettings(file))
        decode(file);
    return isSettings(file);
}

/// Only by renaming, which works on a full disk too. A damaged file is kept, since it may still hold
/// the only copy of a guest's password. Whatever else has the name, a folder say, goes aside too.
void Setting::recover() {
    // With both copies damaged and no earlier ones set aside, the first pass renames the settings
    // file to .damaged-1 and moves the spare in. The second renames that to .damaged-2, finds no
    // spare left and ends, with `mayWrite` true and `config` unchanged.
    do {
        mayWrite = !game.platform.files.isTaken(Folder::documents, SETTINGS_DATA) ||
                   game.fileUtil.setAside(SETTINGS_DATA);
    } while (mayWrite && game.platform.files.rename(Folder::documents, spareFile, SETTINGS_DATA) && !read());
}

void Setting::decode(const Json& file) {
    Vault& vault = game.platform.vault;
    // Replaces the whole of `config`, so references into the old account list do not survive a
    // load.
    config = {
        .accounts = accountsIn(file, vault),
        .music = file["music"].present(),
        .sound = file["sound"].present(),
        .notification = file["notification"].isNull() || file["notification"].isTrue(),
        .lastTimeLanguage = file["lastTimeLanguage"].textOr(),
    };
    for (AccountEntry& account : config.accounts) {
        if (Vault::isSealed(account.password) || Vault::isSealed(account.fbToken))
            unlock(account, accountsIn(game.fileUtil.getTableFromFile(spareFile), vault));
    }
}

/// Nothing when a secret cannot be sealed: it is never written in the clear.
std::optional<Json> Setting::encode() const {
    Json accounts = Json::array();
    for (const AccountEntry& account : config.accounts) {
        const auto password = sealed(game.platform.vault, account.password);
        const auto token = sealed(game.platform.vault, account.fbToken);
        // One secret that cannot be sealed holds back the whole file, so `save` leaves the old one
        // in place and retries.
        if (!password || !token)
            return std::nullopt;
        Json entry;
        entry.set("username", account.username).set("password", *password);
        entry.set("server", account.server).set("login", account.login);
        if (!token->empty())
            entry.set("fbToken", *token);
        accounts.push(entry);
    }
    Json file;
    file.set("accounts", accounts).set("music", config.music).set("sound", config.sound);
    file.set("notification", config.notification).set("lastTimeLanguage", config.lastTimeLanguage);
    return file;
}

std::optional<LoginInfo> Setting::getLoginInfo() const {
    return firstAccount(config.accounts, &AccountEntry::login);
}

std::optional<LoginInfo> Setting::getLatestAccountInCache() const {
    return firstAccount(config.accounts, [](const AccountEntry&) { return true; });
}

std::optional<LoginInfo> Setting::getAccountInfoOnServer(std::string_view server) const {
    return firstAccount(config.accounts,
                        [server](const AccountEntry& entry) { return entry.server == server; });
}

void Setting::addAccountInfo(std::string username, std::string password, std::string server) {
    if (!getAccountInfoOnServer(server))
        config.accounts.insert(config.accounts.begin(), {{.server = server}});
    for (AccountEntry& account : config.accounts) {
        if (account.server == server) {
            account.username = username;
            account.password = password;
        }
    }
    save();
}

void Setting::saveLoginInfo(std::string username, std::string password, std::string server, bool login) {
    const auto matches = [&](const AccountEntry& entry) {
        return entry.username == username && entry.server == server;
    };
    if (std::ranges::none_of(config.accounts, matches))
        config.accounts.insert(config.accounts.begin(), {{.username = username, .server = server}});
    for (AccountEntry& account : config.accounts) {
        // Runs over every account, so one mark replaces another: with A marked, saving B with
        // `login` true leaves only B marked, and with `login` false none.
        account.login = login && matches(account);
        if (matches(account))
            account.password = password;
    }
    save();
}

void Setting::saveFBLoginInfo(std::string username, std::string token, std::string server, bool login) {
    if (!getAccountInfoOnServer(server))
        config.accounts.push_back({{.server = server}});
    for (AccountEntry& account : config.accounts) {
        account.login = login && account.server == server;
        if (account.server != server)
            continue;
        // Compared before the name is overwritten below: the password belongs to the old name and
        // must not stay with a new one.
        if (account.username != username)
            account.password.clear();
        account.username = username;
        account.fbToken = token;
    }
    save();
}

void Setting::changeLoginName(std::string name) {
    const auto marked = std::ranges::find_if(config.accounts, &AccountEntry::login);
    if (marked == config.accounts.end())
        return;
    marked->username = std::move(name);
    save();
}

void Setting::remove(std::string username, std::string server) {
    std::erase_if(config.accounts, [&](const AccountEntry& entry) {
        return entry.username == username && entry.server == server;
    });
    save();
}

} // namespace vantrel
