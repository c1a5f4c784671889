#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Scene.h"

namespace vantrel {

enum class InputPhase { began, editing, ended, submitted };
enum class InputType { text, email, number };

struct FieldOptions {
    std::string text;
    /// Shown dimmed, and never masked, while the field is empty.
    std::string placeholder;
    /// Its font, size, colour and alignment count.
    TextStyle style{.font = font::helvetica, .size = 18};
    InputType type = InputType::text;
    bool masked = false;
    /// A box of several lines, in which the return key breaks the line instead of submitting.
    bool multiline = false;
    /// Without one, the screen's own picture shows through.
    bool hasBackground = false;
};

/// A native text field or box. It is placed, moved, hidden and removed with its group like any node,
/// so none outlives its screen, but it always draws, and is touched, above the whole scene. A field
/// that is hidden loses the focus; one that is removed loses it silently.
class TextField : public Node {
public:
    using Node::Node;

    std::string text() const;
    /// Reports no input event.
    void setText(std::string_view text) const;
    void setTextColor(Color color) const;
    void setMasked(bool masked) const;
    /// "editing" follows each change by the player. The return key reports "submitted" and leaves
    /// the focus where it is.
    void onInput(std::function<void(InputPhase)> listener) const;

    void focus() const;
    bool isFocused() const;
};

/// A web page above the scene, tied to its group as a `TextField` is.
class WebView : public Node {
public:
    using Node::Node;

    /// The language in which pages are asked for, as a tag like "ru" or "zh-TW".
    void setLanguage(std::string_view tag) const;
    /// http and https only.
    void load(const std::string& url) const;
    /// A page of the resource folder.
    void loadResource(const std::string& path) const;
    std::string url() const;
};

} // namespace vantrel
