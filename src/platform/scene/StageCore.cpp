/*
 * Builds the scene's core, advances its animations and gliding views, and takes it down in order.
 * Removed nodes wait in a graveyard until collect() runs, so code that still works on one does not
 * lose it. The list of scroll views also holds strong references, which collect() drops for
 * removed views.
 */
#include "platform/scene/StageCore.h"

#include <utility>

#include "platform/scene/Application.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Pictures.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/ScrollNode.h"
#include "platform/scene/Typesetter.h"

namespace vantrel::detail {

namespace {

// Makes the part on the first call and returns that same one afterwards. The application has to
// exist before any part that uses the toolkit.
template <class Part, class... Args>
Part& onDemand(std::unique_ptr<Part>& part, Args&... args) {
    if (!part) {
        ensureApplication();
        part = std::make_unique<Part>(args...);
    }
    return *part;
}

} // namespace

StageCore::StageCore(const Device& device, const Clock& clock, Timers& timers, const Files& files,
                     MissingAssets& missing, bool realWebPages)
    : clock(clock),
      timers(timers),
      files(files),
      missing(missing),
      visibleArea(device.visibleArea()),
      devicePixels(device.pixels),
      realWebPages(realWebPages),
      damage(visibleArea),
      animator(clock),
      touches(*this),
      root(std::make_shared<GroupNode>(*this)) {}

StageCore::~StageCore() {
    // Nodes go first, while all that they and their listeners refer to is still there.
    damage.noteEverything();
    root->clear();
    root->removed = true;
    animator.clear();
    collect();
    root.reset();
}

Pictures& StageCore::pictures() {
    return onDemand(pictures_, files, devicePixels);
}

Typesetter& StageCore::typesetter() {
    return onDemand(typesetter_);
}

Renderer& StageCore::renderer() {
    return onDemand(renderer_, *this);
}

Canvas& StageCore::canvas() {
    return onDemand(canvas_, *this);
}

void StageCore::animate() {
    animator.interpolate(watched);
    animator.complete(watched);
    // The loop runs over a copy, so a change to the list during a glide cannot invalidate it, and
    // each view stays alive.
    for (const auto& view : std::vector(scrollViews))
        view->glide();
    natives.dropHiddenFocus();
}

std::optional<Millis> StageCore::nextChange() const {
    auto next = animator.nextChange(watched);
    // A gliding view asks for a frame after the current tick, but an earlier animation change
    // still wins.
    for (const auto& view : scrollViews)
        if (view->isGliding())
            keepEarlier(next, frameAtOrAfter(clock.ticks() + 1));
    return next;
}

void StageCore::layOut() {
    for (const auto& view : std::vector(scrollViews))
        view->fitContent();
}

void StageCore::collect() {
    // What a listener captured may remove further nodes as it is destroyed.
    while (!graveyard.empty()) {
        // Taking the whole batch out leaves an empty graveyard for nodes buried meanwhile, which
        // the next round picks up. The batch is released at the end of the round, after the list
        // and the natives have been purged.
        const auto dead = std::exchange(graveyard, {});
        std::erase_if(scrollViews, [](const auto& view) { return view->removed; });
        natives.forgetRemoved();
    }
}

} // namespace vantrel::detail
