#pragma once

#include <memory>
#include <vector>

#include "platform/Geometry.h"

namespace vantrel::detail {

class FieldNode;
class NativeNode;

/// The text fields and web pages of a stage, and which field has the keyboard.
class Natives {
public:
    void follow(std::shared_ptr<NativeNode> node) { nodes.push_back(std::move(node)); }
    void forgetRemoved();

    /// Moves every widget to its node. True when any shows.
    bool place();
    /// Lets the pages that show finish loading.
    void awaitPages();
    /// A touch begins there. True when a native view takes it.
    bool press(Point point);

    std::shared_ptr<FieldNode> focused() const;
    /// The field that had the focus hears "ended", then the new one "began".
    void setFocus(const std::shared_ptr<FieldNode>& field);
    void dropHiddenFocus();

private:
    std::vector<std::shared_ptr<NativeNode>> nodes;
    std::weak_ptr<FieldNode> focus;
};

} // namespace vantrel::detail
