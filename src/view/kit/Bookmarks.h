#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Scene.h"

namespace vantrel {
class Kit;
}

/// The look of the lists that the player names and keeps on this device.
namespace vantrel::bookmarks {

/// The panel's size, and the height in it of the row of buttons that its owner adds.
inline constexpr Size panelSize{280, 308};
inline constexpr double footY = 277;

struct Row {
    std::string name;
    Action onChoose;
    Action onDelete;
};

/// Why a change was not stored, if it was not.
using Failure = std::optional<std::string>;

/// A panel with its origin at its top-left corner. Its close button removes it.
Group addPanel(Kit& kit, const Group& parent, Point corner, std::string_view title,
               const std::vector<Row>& rows);

/// A dialog that asks for a name. It stays, and tells why, for as long as `save` fails.
void askName(Kit& kit, const Group& parent, std::string_view title, const std::string& placeholder,
             std::function<Failure(const std::string& name)> save);

/// Asks before `remove` runs, and tells of its failure.
void confirmRemoval(Kit& kit, const std::string& question, const std::string& name,
                    std::function<Failure()> remove);

} // namespace vantrel::bookmarks
