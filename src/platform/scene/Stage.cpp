/*
 * Carries out the operations of a stage by passing them to the one core it owns. Touches, wheel
 * steps and looks first fit the scroll views to their content, so that they meet the current
 * layout. Typed text and submissions go to the field that has the focus, if there is one.
 */
#include "platform/Stage.h"

#include "platform/scene/Canvas.h"
#include "platform/scene/FieldNode.h"
#include "platform/scene/StageCore.h"

namespace vantrel {

using namespace detail;

namespace {

// Counts nodes at every depth but not the group itself: two children, one of them a group of three
// leaves, make 5.
std::size_t countBelow(const GroupNode& group) {
    std::size_t count = group.children.size();
    for (const auto& child : group.children)
        if (child->isGroup())
            count += countBelow(static_cast<const GroupNode&>(*child));
    return count;
}

std::shared_ptr<FieldNode> shownFocus(Natives& natives) {
    // Animating does this too, but a field may have been hidden since, and must not receive input.
    natives.dropHiddenFocus();
    return natives.focused();
}

} // namespace

Stage::Stage(const Device& device, const Clock& clock, Timers& timers, const Files& files,
             MissingAssets& missing, bool realWebPages)
    : core_(std::make_unique<StageCore>(device, clock, timers, files, missing, realWebPages)) {}

// The unique pointer can only destroy a complete type, which StageCore is here.
Stage::~Stage() = default;

Group Stage::root() const {
    return Group(core_->root);
}

void Stage::clearKeyboardFocus() {
    core_->natives.setFocus(nullptr);
}

bool Stage::hasKeyboardFocus() const {
    return core_->natives.focused() != nullptr;
}

bool Stage::isMultiTouch() const {
    return core_->touches.multiTouch;
}

void Stage::setMultiTouch(bool enabled) {
    core_->touches.multiTouch = enabled;
}

void Stage::touch(TouchPhase phase, int id, Point point) {
    core_->layOut();
    core_->touches.touch(phase, id, point);
}

void Stage::wheel(Point point, double steps) {
    core_->layOut();
    core_->touches.wheel(point, steps);
}

void Stage::cancelTouches() {
    core_->touches.cancelAll();
}

// Returns false, and the text goes nowhere, when no field has the focus.
bool Stage::type(const std::string& text) {
    const auto field = shownFocus(core_->natives);
    if (field)
        field->type(text);
    return field != nullptr;
}

bool Stage::submit() {
    const auto field = shownFocus(core_->natives);
    if (field)
        field->report(InputPhase::submitted);
    return field != nullptr;
}

void Stage::interpolate() {
    // Does not complete animations or let scroll views glide; that takes animate().
    core_->animator.interpolate(core_->watched);
}

void Stage::animate() {
    core_->animate();
}

std::optional<Millis> Stage::nextChange() const {
    return core_->nextChange();
}

void Stage::collect() {
    core_->collect();
}

StageContents Stage::look() const {
    // This may change scroll views although the method is const, as constness stops at the pointer
    // to the core.
    core_->layOut();
    return survey(*core_->root);
}

bool Stage::saveScreenshot(const std::string& file) {
    return core_->canvas().screenshot().save(QString::fromStdString(file), "PNG");
}

std::size_t Stage::nodeCount() const {
    return countBelow(*core_->root);
}

} // namespace vantrel
