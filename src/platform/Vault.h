#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

/// Seals secrets for storing in ordinary files, under a key in the device's credential storage: the
/// desktop's keychain or, where there is none, a file only the user can read, outside the documents.
/// That file is kept twice, and either copy restores the other.
class Vault {
public:
    Vault(const std::string& dataRoot, bool useKeychain);

    /// Printable text that only this vault opens. Nothing when no key can be had or kept.
    std::optional<std::string> seal(std::string_view secret);
    /// Nothing for a value that was altered or sealed under another key.
    std::optional<std::string> open(std::string_view sealed);
    /// Tells a sealed value from one stored in the clear.
    static bool isSealed(std::string_view value);

private:
    std::optional<std::string> sealingKey();
    std::optional<std::string> keychainKey(bool mayCreate);

    std::string keyFiles[2];
    bool useKeychain;
    /// The files' key, once it has opened or sealed something.
    std::optional<std::string> fromFile;
    std::optional<std::string> fromKeychain;
};

/// Unguessable lower-case hexadecimal text of twice `bytes` characters.
std::string randomHex(std::size_t bytes);

} // namespace vantrel
