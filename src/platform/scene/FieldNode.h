#pragma once

#include "platform/NativeViews.h"
#include "platform/scene/NativeNode.h"

class QLineEdit;
class QPlainTextEdit;

namespace vantrel::detail {

/// A text field or box, edited by the toolkit's own widget with its input methods and clipboard.
class FieldNode : public NativeNode {
public:
    FieldNode(StageCore& stage, Size size, FieldOptions options);

    std::string text() const;
    /// As the player sees it: masked if it is masked.
    std::string shownText() const;
    const std::string& placeholder() const { return options.placeholder; }
    void setText(std::string_view text);
    void setTextColor(Color color);
    void setMasked(bool masked);

    void requestFocus();
    void takeKeyboard();
    /// As if the player had typed it at the cursor.
    void type(const std::string& text);
    void report(InputPhase phase);

    std::function<void(InputPhase)> onInput;

private:
    void makeLine();
    void makeBox();
    void rescale(double scale) override;

    FieldOptions options;
    /// One of the two is the widget.
    QLineEdit* line = nullptr;
    QPlainTextEdit* textBox = nullptr;
};

} // namespace vantrel::detail
