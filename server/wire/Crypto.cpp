/*
 * Makes digests, random tokens and password hashes with OpenSSL, and compares secrets. Each maker
 * hands `hex` a 16-byte buffer and the result of the call that filled it; `hex` throws unless that
 * is 1, so a failure never passes as a digest of zeros.
 */
#include "wire/Crypto.h"

#include <array>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace vantrel::server {
namespace {

// The hash does not record this number, so after a change the same password and salt no longer
// give the hash stored before.
constexpr int passwordRounds = 10'000;

using Digest = std::array<unsigned char, 16>;

/// The digest as text, given the result of the OpenSSL call that filled it.
std::string hex(const Digest& digest, int filled) {
    if (filled != 1)
        throw std::runtime_error("OpenSSL could not make a digest");
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    // The byte 0xAF splits into 10 and 15, which gives "af".
    for (const unsigned char byte : digest)
        text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}

} // namespace

std::string md5(std::string_view bytes) {
    Digest digest{};
    return hex(digest, EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr));
}

std::string randomToken() {
    Digest digest{};
    return hex(digest, RAND_bytes(digest.data(), digest.size()));
}

std::string hashPassword(std::string_view password, std::string_view salt) {
    Digest digest{};
    return hex(digest, PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                                         reinterpret_cast<const unsigned char*>(salt.data()),
                                         static_cast<int>(salt.size()), passwordRounds, EVP_sha256(),
                                         digest.size(), digest.data()));
}

bool sameSecret(std::string_view a, std::string_view b) {
    // The lengths are compared first because `CRYPTO_memcmp` reads the same number of bytes from
    // both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace vantrel::server
