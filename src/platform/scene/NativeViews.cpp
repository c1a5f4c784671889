/*
 * Turns the public handles for text fields and web pages into calls on scene nodes. Adding one
 * creates the node in a group and registers it with the stage's Natives, which places its widget
 * and tracks the keyboard. Later calls lock the handle afresh and cast the node, so on a handle
 * whose node is gone they do nothing or return an empty value.
 */
#include "platform/NativeViews.h"

#include "platform/scene/FieldNode.h"
#include "platform/scene/PageNode.h"
#include "platform/scene/StageCore.h"

namespace vantrel {

using namespace detail;

namespace {

template <class T, class... Args>
std::shared_ptr<T> addNative(const std::shared_ptr<SceneNode>& parent, Rect area, Args&&... args) {
    const auto group = as<GroupNode>(parent);
    if (!group)
        return nullptr;
    // The node is positioned by the centre of the area: one at 10, 20 that is 100 by 40 gives 60,
    // 40.
    const auto node = group->add<T>(area.centre(), area.size(), std::forward<Args>(args)...);
    // Natives walks only the nodes it follows; without this the node would be neither placed nor
    // pressed.
    group->stage.natives.follow(node);
    return node;
}

} // namespace

TextField Group::addTextField(Rect area, FieldOptions options) const {
    return TextField(addNative<FieldNode>(lock(), area, std::move(options)));
}

WebView Group::addWebView(Rect area) const {
    return WebView(addNative<PageNode>(lock(), area));
}

std::string TextField::text() const {
    const auto field = as<FieldNode>(lock());
    return field ? field->text() : std::string();
}

void TextField::setText(std::string_view text) const {
    if (const auto field = as<FieldNode>(lock()))
        field->setText(text);
}

void TextField::setTextColor(Color color) const {
    if (const auto field = as<FieldNode>(lock()))
        field->setTextColor(color);
}

void TextField::setMasked(bool masked) const {
    if (const auto field = as<FieldNode>(lock()))
        field->setMasked(masked);
}

void TextField::onInput(std::function<void(InputPhase)> listener) const {
    // A field has one listener, so a second call replaces the first.
    if (const auto field = as<FieldNode>(lock()))
        field->onInput = std::move(listener);
}

void TextField::focus() const {
    if (const auto field = as<FieldNode>(lock()))
        field->requestFocus();
}

bool TextField::isFocused() const {
    const auto field = lock();
    // The null check comes first because the stage is reached through the node.
    return field && field->stage.natives.focused() == field;
}

void WebView::setLanguage(std::string_view tag) const {
    if (const auto page = as<PageNode>(lock()))
        page->language = tag;
}

void WebView::load(const std::string& url) const {
    if (const auto page = as<PageNode>(lock()))
        page->load(url);
}

void WebView::loadResource(const std::string& path) const {
    if (const auto page = as<PageNode>(lock()))
        page->loadResource(path);
}

std::string WebView::url() const {
    const auto page = as<PageNode>(lock());
    return page ? page->url() : std::string();
}

} // namespace vantrel
