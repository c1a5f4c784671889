/*
 * Encrypts short secrets with libsodium's secretbox and writes them as prefixed base64 text that
 * can be told from plain values. Sealing takes its key from memory, then from two key files, then
 * from the keychain, and makes a new file key only when none of these has one and the keychain is
 * no longer waited for. Opening tries the same sources in the same order but creates nothing.
 * Keychain requests are asynchronous: a call starts one and returns, and a later call finds the
 * answer in the shared state.
 */
#include "platform/Vault.h"

#include <QByteArray>
#include <cstdlib>

#include <qt6keychain/keychain.h>
#include <sodium.h>
#include <unistd.h>

#include "platform/Files.h"

namespace vantrel {
namespace {

constexpr std::string_view sealedPrefix = "sealed:1:";
constexpr const char* keychainService = "Vantrel";
constexpr const char* keychainEntry = "credentials";
constexpr std::size_t keyBytes = crypto_secretbox_KEYBYTES;
constexpr std::size_t nonceBytes = crypto_secretbox_NONCEBYTES;
constexpr std::size_t macBytes = crypto_secretbox_MACBYTES;

// Aborts when libsodium cannot start, as a string has no way to report failure and must not pass
// for random. Repeated calls are fine: sodium_init returns 1 once it is initialised.
std::string randomBytes(std::size_t count) {
    if (sodium_init() < 0)
        std::abort();
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

const unsigned char* raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* raw(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// Undoes the layout that `seal` builds: nonce, then MAC and ciphertext. A 5-byte secret makes a
// box of 24 + 16 + 5 = 45 bytes, so `cipher` has 21 and `secret` 5. Anything under 40 bytes is
// refused first, or the subtraction below would wrap around.
std::optional<std::string> unbox(std::string_view box, const std::optional<std::string>& key) {
    if (!key || box.size() < nonceBytes + macBytes || sodium_init() < 0)
        return {};
    const std::string_view cipher = box.substr(nonceBytes);
    std::string secret(cipher.size() - macBytes, '\0');
    if (crypto_secretbox_open_easy(raw(secret), raw(cipher), cipher.size(), raw(box), raw(*key)) != 0)
        return {};
    return secret;
}

// A file of any other length counts as no key, because secretbox reads exactly `keyBytes` bytes
// through a bare pointer.
std::optional<std::string> readKey(const std::string& path) {
    const auto key = readFile(path);
    return key && key->size() == keyBytes ? key : std::nullopt;
}

/// Sees to it that the file holds the key. Whatever else it held may yet be of use, and is set aside.
bool keepKey(const std::string& path, const std::string& key) {
    const auto held = readFile(path);
    if (held == key)
        return true;
    // Tells a missing file, which may simply be written, from one that exists but cannot be read;
    // that one is left untouched and the call fails.
    const bool isInTheWay = ::access(path.c_str(), F_OK) == 0;
    if (isInTheWay && (!held || std::rename(path.c_str(), (path + ".damaged-" + randomHex(4)).c_str()) != 0))
        return false;
    return writeFileAtomically(path, key) == WriteResult::written;
}

/// The longest a seal waits for the keychain before it uses a key file as if there were none.
constexpr Millis keychainPatience = 3000;

class DesktopKeychain final : public Keychain {
public:
    void read(OnRead done) override {
        auto* job = new QKeychain::ReadPasswordJob(keychainService);
        job->setKey(keychainEntry);
        // The job deletes itself after `finished`, so its error and data are read inside this
        // handler.
        QObject::connect(job, &QKeychain::Job::finished, job, [job, done = std::move(done)] {
            switch (job->error()) {
            case QKeychain::NoError: return done(Answer::found, job->binaryData().toStdString());
            case QKeychain::EntryNotFound: return done(Answer::absent, {});
            case QKeychain::AccessDeniedByUser: return done(Answer::locked, {});
            default: return done(Answer::refused, {});
            }
        });
        job->start();
    }

    void write(const std::string& key, OnWrite done) override {
        auto* job = new QKeychain::WritePasswordJob(keychainService);
        job->setKey(keychainEntry);
        job->setBinaryData(QByteArray::fromStdString(key));
        QObject::connect(job, &QKeychain::Job::finished, job,
                         [job, done = std::move(done)] { done(job->error() == QKeychain::NoError); });
        job->start();
    }
};

} // namespace

std::unique_ptr<Keychain> Keychain::desktop() {
    return std::make_unique<DesktopKeychain>();
}

/// Shared with the keychain's answers, which may come after the vault has gone.
struct Vault::KeychainState {
    // Runs from `idle` through `reading` to `answered` or `absent`, and from `absent` through
    // `writing` to `answered`. Nothing leaves `answered`, so one vault reads the keychain at most
    // once.
    enum class Stage { idle, reading, absent, writing, answered };

    KeychainState(std::unique_ptr<Keychain> keychain, const Clock& clock)
        : keychain(std::move(keychain)), clock(clock) {}

    std::unique_ptr<Keychain> keychain;
    const Clock& clock;
    Stage stage = Stage::idle;
    /// Only a key that the keychain holds.
    std::optional<std::string> key;
    Millis askedAt = 0;
    bool isPatient = true;
    /// It answered that it stays locked.
    bool saidLocked = false;
    /// A seal asked for a key, so one is made where the keychain has none.
    bool wantsKey = false;

    static void read(const std::shared_ptr<KeychainState>& state) {
        state->begin(Stage::reading);
        state->keychain->read([weak = std::weak_ptr(state)](Keychain::Answer answer, std::string key) {
            const auto state = weak.lock();
            if (!state)
                return;
            // Set first, so that a key of the wrong length or a refusal ends the asking without a
            // key. Only a clear `absent` lets `write` run, which keeps an existing entry from
            // being replaced.
            state->stage = Stage::answered;
            if (answer == Keychain::Answer::found && key.size() == keyBytes)
                state->key = std::move(key);
            else if (answer == Keychain::Answer::absent)
                state->stage = Stage::absent;
            state->saidLocked = answer == Keychain::Answer::locked;
            // A seal that came during the read could not start the write itself, so it is started
            // here.
            if (state->stage == Stage::absent && state->wantsKey)
                write(state);
        });
    }

    static void write(const std::shared_ptr<KeychainState>& state) {
        state->begin(Stage::writing);
        std::string key = randomBytes(keyBytes);
        // The key is published only once it is stored. If that fails, `key` stays empty and the
        // next seal turns to the key files.
        state->keychain->write(key, [weak = std::weak_ptr(state), key](bool isStored) {
            if (const auto state = weak.lock()) {
                state->stage = Stage::answered;
                if (isStored)
                    state->key = key;
            }
        });
    }

    // Restarts the patience clock, so a write that follows a read gets its own full wait.
    void begin(Stage asking) {
        stage = asking;
        askedAt = clock.ticks();
    }

    bool isAsking() const { return stage == Stage::reading || stage == Stage::writing; }

    // With a patience of 3000, an answer is still awaited 2999 ms after asking, but not at 3000.
    bool isWaiting() const { return isAsking() && isPatient && clock.ticks() - askedAt < keychainPatience; }
};

Vault::Vault(const std::string& dataRoot)
    : keyFiles{dataRoot + "/credentials.key", dataRoot + "/credentials.key.spare"} {}

Vault::Vault(const std::string& dataRoot, std::unique_ptr<Keychain> keychain, const Clock& clock)
    : Vault(dataRoot) {
    if (!keychain)
        return;
    this->keychain = std::make_shared<KeychainState>(std::move(keychain), clock);
    // Asked at once, so that its answer is there when the saved accounts are needed.
    if (!readKey(keyFiles[0]) && !readKey(keyFiles[1]))
        keychainKey(false);
}

Vault::~Vault() = default;

std::optional<std::string> Vault::seal(std::string_view secret) {
    const auto key = sealingKey();
    if (!key)
        return {};

    // A fresh nonce for each seal, since reusing one under the same key would break the
    // encryption. It travels in front of the ciphertext, where `unbox` looks for it.
    const std::string nonce = randomBytes(nonceBytes);
    std::string cipher(macBytes + secret.size(), '\0');
    crypto_secretbox_easy(raw(cipher), raw(secret), secret.size(), raw(nonce), raw(*key));
    return std::string(sealedPrefix) + QByteArray::fromStdString(nonce + cipher).toBase64().toStdString();
}

std::optional<std::string> Vault::open(std::string_view sealed) {
    if (!isSealed(sealed))
        return {};
    sealed.remove_prefix(sealedPrefix.size());
    // Decoding skips characters that are not base64, so damage is detected by the MAC check in
    // `unbox`, not here.
    const std::string box =
        QByteArray::fromBase64(QByteArray(sealed.data(), std::ssize(sealed))).toStdString();
    if (auto secret = unbox(box, fromFile))
        return secret;
    for (const std::string& path : keyFiles) {
        const auto key = readKey(path);
        if (auto secret = unbox(box, key)) {
            // Remembering the key that worked makes the next seal use it and write it back to both
            // files.
            fromFile = key;
            return secret;
        }
    }
    // Passing false means that opening never creates a key. While the keychain has yet to answer,
    // this gives nothing, and a later call may succeed.
    return unbox(box, keychainKey(false));
}

bool Vault::isSealed(std::string_view value) {
    return value.starts_with(sealedPrefix);
}

bool Vault::isWaiting() const {
    return keychain && keychain->isWaiting();
}

bool Vault::isAsking() const {
    return keychain && keychain->isAsking();
}

bool Vault::isLocked() const {
    return keychain && (keychain->isAsking() || keychain->saidLocked);
}

// Affects sealing only: a late answer is still recorded and can open what was sealed under its
// key.
void Vault::stopWaiting() {
    if (keychain)
        keychain->isPatient = false;
}

std::optional<std::string> Vault::sealingKey() {
    // Once there is a key file it stays in use, so a keychain that comes and goes strands nothing.
    auto key = fromFile;
    for (const std::string& path : keyFiles)
        key = key ? key : readKey(path);
    if (!key) {
        if (auto held = keychainKey(true))
            return held;
        // Returning here keeps a file key from being made while the keychain may still supply one;
        // the caller has to seal again later.
        if (isWaiting())
            return {};
        key = randomBytes(keyBytes);
    }

    bool isKept = false;
    // `|=` does not short-circuit, so both files are attempted even after the first succeeds. One
    // stored copy is enough to go on.
    for (const std::string& path : keyFiles)
        isKept |= keepKey(path, *key);
    if (!isKept)
        return {};
    // Remembered only after it was kept, so a key that reached no file is never used for sealing.
    return fromFile = key;
}

std::optional<std::string> Vault::keychainKey(bool mayCreate) {
    if (!keychain)
        return {};
    KeychainState& state = *keychain;
    // Stays set once a seal has asked, so the answer to a read already under way can lead on to a
    // write.
    state.wantsKey |= mayCreate;
    if (state.stage == KeychainState::Stage::idle)
        KeychainState::read(keychain);
    else if (state.stage == KeychainState::Stage::absent && mayCreate)
        KeychainState::write(keychain);
    return state.key;
}

std::string randomHex(std::size_t bytes) {
    return QByteArray::fromStdString(randomBytes(bytes)).toHex().toStdString();
}

} // namespace vantrel
