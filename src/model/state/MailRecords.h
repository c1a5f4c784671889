#pragma once

#include <optional>
#include <string>

#include "model/state/Id.h"
#include "util/Json.h"

namespace vantrel {

/// The mailbox's tabs as the server numbers them.
namespace MailCategory {
constexpr int system = 101;
constexpr int user = 1;
constexpr int marked = 200;
} // namespace MailCategory

struct MailRecord {
    Id id = 0;
    std::string from;
    std::optional<Id> sender; ///< The player that a reply goes to.
    std::string subject;
    bool unread = false;
    int type = 0;     ///< A marked mail has 200 added.
    std::string text; ///< Of a battle report, the report as JSON text.
    std::string time;
    Json spy_data;
};

enum class ChatKind { world, alliance };

struct ChatMessage {
    std::int64_t id = 0; ///< Rises with time.
    Id user_id = 0;
    std::optional<std::string> username; ///< "root" is the system.
    std::optional<std::string> text;
    Id channelID = 0; ///< Above 0 an alliance's id, else a world channel.
    bool isKing = false;
};

} // namespace vantrel
