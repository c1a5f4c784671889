#include "platform/Vault.h"

#include <QByteArray>
#include <QEventLoop>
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

std::optional<std::string> unbox(std::string_view box, const std::optional<std::string>& key) {
    if (!key || box.size() < nonceBytes + macBytes || sodium_init() < 0)
        return {};
    const std::string_view cipher = box.substr(nonceBytes);
    std::string secret(cipher.size() - macBytes, '\0');
    if (crypto_secretbox_open_easy(raw(secret), raw(cipher), cipher.size(), raw(box), raw(*key)) != 0)
        return {};
    return secret;
}

std::optional<std::string> readKey(const std::string& path) {
    const auto key = readFile(path);
    return key && key->size() == keyBytes ? key : std::nullopt;
}

/// Sees to it that the file holds the key. Whatever else it held may yet be of use, and is set aside.
bool keepKey(const std::string& path, const std::string& key) {
    const auto held = readFile(path);
    if (held == key)
        return true;
    const bool isInTheWay = ::access(path.c_str(), F_OK) == 0;
    if (isInTheWay && (!held || std::rename(path.c_str(), (path + ".damaged-" + randomHex(4)).c_str()) != 0))
        return false;
    return writeFileAtomically(path, key) == WriteResult::written;
}

QKeychain::Error run(QKeychain::Job& job) {
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.setKey(keychainEntry);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error();
}

} // namespace

Vault::Vault(const std::string& dataRoot, bool useKeychain)
    : keyFiles{dataRoot + "/credentials.key", dataRoot + "/credentials.key.spare"},
      useKeychain(useKeychain) {}

std::optional<std::string> Vault::seal(std::string_view secret) {
    const auto key = sealingKey();
    if (!key)
        return {};

    const std::string nonce = randomBytes(nonceBytes);
    std::string cipher(macBytes + secret.size(), '\0');
    crypto_secretbox_easy(raw(cipher), raw(secret), secret.size(), raw(nonce), raw(*key));
    return std::string(sealedPrefix) + QByteArray::fromStdString(nonce + cipher).toBase64().toStdString();
}

std::optional<std::string> Vault::open(std::string_view sealed) {
    if (!isSealed(sealed))
        return {};
    sealed.remove_prefix(sealedPrefix.size());
    const std::string box =
        QByteArray::fromBase64(QByteArray(sealed.data(), std::ssize(sealed))).toStdString();
    if (auto secret = unbox(box, fromFile))
        return secret;
    for (const std::string& path : keyFiles) {
        const auto key = readKey(path);
        if (auto secret = unbox(box, key)) {
            fromFile = key;
            return secret;
        }
    }
    return unbox(box, keychainKey(false));
}

bool Vault::isSealed(std::string_view value) {
    return value.starts_with(sealedPrefix);
}

std::optional<std::string> Vault::sealingKey() {
    // Once there is a key file it stays in use, so a keychain that comes and goes strands nothing.
    auto key = fromFile;
    for (const std::string& path : keyFiles)
        key = key ? key : readKey(path);
    if (!key && keychainKey(true))
        return fromKeychain;
    if (!key)
        key = randomBytes(keyBytes);

    bool isKept = false;
    for (const std::string& path : keyFiles)
        isKept |= keepKey(path, *key);
    if (!isKept)
        return {};
    return fromFile = key;
}

std::optional<std::string> Vault::keychainKey(bool mayCreate) {
    if (fromKeychain || !useKeychain)
        return fromKeychain;

    // Off while a job's own event loop runs, and for good when the keychain is absent or refuses.
    useKeychain = false;
    QKeychain::ReadPasswordJob read(keychainService);
    const QKeychain::Error result = run(read);
    if (result == QKeychain::NoError && read.binaryData().size() == keyBytes) {
        fromKeychain = read.binaryData().toStdString();
    } else if (result == QKeychain::EntryNotFound && mayCreate) {
        const std::string key = randomBytes(keyBytes);
        QKeychain::WritePasswordJob write(keychainService);
        write.setBinaryData(QByteArray::fromStdString(key));
        if (run(write) == QKeychain::NoError)
            fromKeychain = key;
    } else {
        useKeychain = result == QKeychain::EntryNotFound;
    }
    return fromKeychain;
}

std::string randomHex(std::size_t bytes) {
    return QByteArray::fromStdString(randomBytes(bytes)).toHex().toStdString();
}

} // namespace vantrel
