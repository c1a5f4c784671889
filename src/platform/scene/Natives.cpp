/*
 * Places the native widgets, gives them touches and moves the keyboard between fields. Presses and
 * hidden fields both end in setFocus, the one place where the focus changes.
 */
#include "platform/scene/Natives.h"

#include "platform/scene/FieldNode.h"
#include "platform/scene/PageNode.h"

namespace vantrel::detail {

void Natives::forgetRemoved() {
    std::erase_if(nodes, [](const auto& node) { return node->removed; });
}

bool Natives::place() {
    bool anyShows = false;
    // There is no early exit: place() also moves or hides the widget, so it must run for each
    // node.
    for (const auto& node : nodes)
        anyShows |= node->place();
    return anyShows;
}

void Natives::awaitPages() {
    for (const auto& node : nodes)
        if (node->kind == NodeKind::page && node->isShown())
            static_cast<PageNode&>(*node).awaitLoading();
}

bool Natives::press(Point point) {
    // Searched from the back, so where two views overlap, the one followed last wins.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [&](const auto& node) {
        const Rect area = node->shownArea();
        return !isEmpty(area) && area.contains(point);
    });
    if (found == nodes.rend())
        return false;
    // A page casts to null here, so pressing it takes the keyboard from the field that had it.
    setFocus(as<FieldNode>(*found));
    return true;
}

std::shared_ptr<FieldNode> Natives::focused() const {
    const auto field = focus.lock();
    return field && !field->removed ? field : nullptr;
}

void Natives::setFocus(const std::shared_ptr<FieldNode>& field) {
    const auto previous = focused();
    if (previous == field)
        return;
    if (previous) {
        // Cleared before the listener runs, so a field chosen from within it is seen by the check
        // below and kept.
        focus.reset();
        previous->releaseKeyboard();
        previous->report(InputPhase::ended);
    }
    // The listener may have removed the new field, or chosen another.
    if (!field || !field->isShown() || focused())
        return;
    focus = field;
    field->takeKeyboard();
    field->report(InputPhase::began);
}

void Natives::dropHiddenFocus() {
    if (const auto field = focused(); field && !field->isShown())
        setFocus(nullptr);
}

} // namespace vantrel::detail
