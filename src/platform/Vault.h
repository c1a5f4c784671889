#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace vantrel {

/// The desktop's keychain. It answers on the event thread when it is ready, which may be never: a
/// locked one first asks the user for a password. Nothing waits for it.
class Keychain {
public:
    /// `locked`: it holds its entries but stays locked, as when its user did not type its password.
    enum class Answer { found, absent, locked, refused };
    using OnRead = std::function<void(Answer, std::string key)>;
    using OnWrite = std::function<void(bool isStored)>;

    virtual ~Keychain() = default;
    virtual void read(OnRead done) = 0;
    virtual void write(const std::string& key, OnWrite done) = 0;

    /// The one of the desktop session, through the toolkit.
    static std::unique_ptr<Keychain> desktop();
};

/// Seals secrets for storing in ordinary files, under a key in the device's credential storage: the
/// desktop's keychain or, where there is none, a file only the user can read, outside the documents.
/// That file is kept twice, and either copy restores the other.
///
/// A keychain that has not answered within a few seconds counts as none for sealing. Nothing is ever
/// sealed under a key that is not stored, so what it sealed before opens again once it answers, in
/// this run or a later one.
class Vault {
public:
    /// Without a keychain: key files only.
    explicit Vault(const std::string& dataRoot);
    Vault(const std::string& dataRoot, std::unique_ptr<Keychain> keychain, const Clock& clock);
    ~Vault();

    /// Printable text that only this vault opens. Nothing when no key can be had or kept, and for the
    /// moment while the keychain is being waited for.
    std::optional<std::string> seal(std::string_view secret);
    /// Nothing for a value that was altered or sealed under another key, or under the keychain's
    /// while that has not answered.
    std::optional<std::string> open(std::string_view sealed);
    /// Tells a sealed value from one stored in the clear.
    static bool isSealed(std::string_view value);

    /// True while the keychain has been asked and may still answer in time.
    bool isWaiting() const;
    /// True while the keychain has been asked and has not answered yet, however long that takes:
    /// a locked one shows its own prompt for its password meanwhile.
    bool isAsking() const;
    /// True when what the keychain holds cannot be had for now: it is still asking, or it answered
    /// that it stays locked. Nothing is lost then, and a later start asks it again.
    bool isLocked() const;
    /// From now on the keychain is not waited for, as when it let its time pass.
    void stopWaiting();

private:
    struct KeychainState;

    std::optional<std::string> sealingKey();
    /// Its key when it gave one; otherwise asks it, once.
    std::optional<std::string> keychainKey(bool mayCreate);

    std::string keyFiles[2];
    /// The files' key, once it has opened or sealed something.
    std::optional<std::string> fromFile;
    std::shared_ptr<KeychainState> keychain;
    const Clock* clock = nullptr;
};

/// Unguessable lower-case hexadecimal text of twice `bytes` characters.
std::string randomHex(std::size_t bytes);

} // namespace vantrel
