/*
 * Maps the game's own digest kinds to Qt's algorithms and hashes the bytes in one call, so that
 * callers need no Qt types.
 */
#include "platform/Digest.h"

#include <QCryptographicHash>

namespace vantrel {
namespace {

QCryptographicHash::Algorithm algorithm(Digest kind) {
    switch (kind) {
    case Digest::md5: return QCryptographicHash::Md5;
    case Digest::sha1: return QCryptographicHash::Sha1;
    case Digest::sha256: return QCryptographicHash::Sha256;
    case Digest::sha512: break;
    }
    // SHA-512 leaves the switch to end here, which gives each path a result.
    return QCryptographicHash::Sha512;
}

} // namespace

std::string hexDigest(Digest kind, std::string_view bytes) {
    return QCryptographicHash::hash(QByteArrayView(bytes), algorithm(kind)).toHex().toStdString();
}

} // namespace vantrel
