/*
 * Converts case through UTF-16 in QString, so the result can differ from its input in byte length.
 */
#include "platform/Unicode.h"

#include <QString>

namespace vantrel {

std::string toUpper(std::string_view text) {
    return QString::fromUtf8(QByteArrayView(text)).toUpper().toStdString();
}

std::string toLower(std::string_view text) {
    return QString::fromUtf8(QByteArrayView(text)).toLower().toStdString();
}

} // namespace vantrel
