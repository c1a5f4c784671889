#pragma once

namespace vantrel {

/// The server's mail types that have a page of their own. 3 and 5 are plain system mail.
namespace SystemMailTypes {
inline constexpr int spy = 0;
inline constexpr int battleReport = 4;
} // namespace SystemMailTypes

/// Marking a mail adds this to its type.
inline constexpr int markedMailOffset = 200;

enum class MailType { SYSTEM, USER, MARKED };

constexpr MailType getMailType(int type) {
    if (type >= markedMailOffset)
        return MailType::MARKED;
    const bool isSystem =
        type == SystemMailTypes::spy || type == SystemMailTypes::battleReport || type == 3 || type == 5;
    return isSystem ? MailType::SYSTEM : MailType::USER;
}

} // namespace vantrel
