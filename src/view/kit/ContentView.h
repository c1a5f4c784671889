#pragma once

#include <string_view>

#include "platform/Scene.h"

namespace vantrel {

class Kit;

/// The standard modal list panel, which screens fill with their own rows. One is open at a time.
class ContentView {
public:
    explicit ContentView(Kit& kit) : kit(kit) {}

    /// Gives the panel's group, whose coordinates are content coordinates wherever the parent's
    /// origin is.
    Group show(std::string_view title, const Group& parent);
    /// The close button's action.
    void defaultCloseBtnCallback();
    /// Closes the panel whatever `closeBtnCallback` says.
    void close();

    /// Hides `list` until the close button has removed `detail`.
    void stepInto(const Node& list, const Node& detail);

    /// The framed area for the rows, which is taller on a tablet.
    Rect listArea() const;

    /// While set, the close button calls this instead of closing, as a step back from a detail
    /// to its list. It is forgotten with the panel.
    Action closeBtnCallback;
    Group layer;

private:
    Kit& kit;
};

} // namespace vantrel
