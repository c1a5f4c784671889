/*
 * Puts a Qt text widget on the canvas as a node of the scene. The constructor makes either a
 * `QLineEdit` or a `QPlainTextEdit`, so exactly one of `line` and `textBox` is set, and the other
 * methods choose by testing `line`. What the player types comes back through Qt's signals to
 * `report`, which calls `onInput`. A click or the tab key goes through a `FocusWatcher` to
 * `requestFocus`, which leaves the choice of field to the stage; `takeKeyboard` is what gives the
 * widget the keyboard.
 */
#include "platform/scene/FieldNode.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

#include "platform/scene/Canvas.h"
#include "platform/scene/Conversions.h"
#include "platform/scene/StageCore.h"
#include "platform/scene/Typesetter.h"

namespace vantrel::detail {

namespace {

constexpr Color background{8, 20, 36, 235};
constexpr Color paleBackground{235, 242, 248};
constexpr Color selection{63, 159, 214};
constexpr int placeholderOpacity = 140;
constexpr int longestText = 32'000;
constexpr double largestFont = 500;
constexpr double sideMargin = 3;

/// Tells when the player turns to a widget, with the pointer or the tab key.
class FocusWatcher : public QObject {
public:
    // As a child of the watched widget it is deleted along with it, so nobody keeps a pointer to
    // it.
    FocusWatcher(QWidget* watched, Action onTurnedTo) : QObject(watched), onTurnedTo(std::move(onTurnedTo)) {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        // Focus given by `takeKeyboard` carries the mouse reason and is not reported, so granting
        // focus does not ask for it again. A real click is noticed by its press instead.
        if (event->type() == QEvent::MouseButtonPress || (event->type() == QEvent::FocusIn && isByKey(event)))
            onTurnedTo();
        // False lets the event travel on to the widget, which still has to place its cursor.
        return false;
    }

private:
    static bool isByKey(QEvent* event) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    }

    Action onTurnedTo;
};

Qt::Alignment alignmentOf(Align align) {
    return align == Align::left ? Qt::AlignLeft : align == Align::centre ? Qt::AlignHCenter : Qt::AlignRight;
}

// The limit counts UTF-16 units, so a character such as an emoji takes two or more of the 32,000.
QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text)).left(longestText);
}

} // namespace

FieldNode::FieldNode(StageCore& stage, Size size, FieldOptions given)
    : NativeNode(stage, NodeKind::field, size), options(std::move(given)) {
    // Settled before anything else, because `rescale` looks the font up by this name each time.
    options.style.font = Typesetter::knownFont(options.style.font);
    if (options.multiline)
        makeBox();
    else
        makeLine();
    widget->hide();
    widget->setContextMenuPolicy(Qt::NoContextMenu);
    new FocusWatcher(widget, [this] { requestFocus(); });
    setMasked(options.masked);
    setTextColor(options.style.color);
    setText(options.text);
}

void FieldNode::makeLine() {
    widget = line = new QLineEdit(&stage.canvas());
    line->setFrame(false);
    line->setMaxLength(longestText);
    line->setAlignment(alignmentOf(options.style.align) | Qt::AlignVCenter);
    line->setPlaceholderText(toQString(options.placeholder));
    if (options.type == InputType::email)
        line->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    if (options.type == InputType::number) {
        line->setInputMethodHints(Qt::ImhDigitsOnly);
        // The hint only suggests a keyboard; the validator is what refuses other characters. The
        // pattern also accepts empty text, so the field can be cleared.
        line->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), line));
    }
    QObject::connect(line, &QLineEdit::textEdited, [this] { report(InputPhase::editing); });
    QObject::connect(line, &QLineEdit::returnPressed, [this] { report(InputPhase::submitted); });
}

void FieldNode::makeBox() {
    widget = textBox = new QPlainTextEdit(&stage.canvas());
    textBox->setFrameShape(QFrame::NoFrame);
    textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBox->setTabChangesFocus(true);
    textBox->setPlaceholderText(toQString(options.placeholder));
    // In a scroll area the viewport receives the mouse presses while the outer widget receives the
    // focus, so each needs a watcher.
    new FocusWatcher(textBox->viewport(), [this] { requestFocus(); });
    QObject::connect(textBox, &QPlainTextEdit::textChanged, [this] { report(InputPhase::editing); });
}

std::string FieldNode::text() const {
    return (line ? line->text() : textBox->toPlainText()).toStdString();
}

// For a masked line this gives the mask characters, where `text` gives what was really typed.
std::string FieldNode::shownText() const {
    return line ? line->displayText().toStdString() : text();
}

void FieldNode::setText(std::string_view text) {
    // Setting the same text from an "editing" listener must not move the cursor.
    if (text == this->text())
        return;
    if (line) {
        line->setText(toQString(text));
        return;
    }
    // `textChanged` also fires for text set by the program, unlike the line's `textEdited`.
    // Unblocked, a listener that sets the text would be called again for its own change.
    const QSignalBlocker silence(textBox);
    textBox->setPlainText(toQString(text));
    // `setPlainText` leaves the cursor at the start, whereas a line puts it at the end by itself.
    textBox->moveCursor(QTextCursor::End);
}

void FieldNode::setTextColor(Color color) {
    // Text of grey level 40 counts as dark and gets the pale background; white, at 255, gets the
    // dark one.
    const bool isDark = qGray(color.r, color.g, color.b) < 64;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, toQt(color));
    palette.setColor(QPalette::PlaceholderText, toQt(color.withAlpha(placeholderOpacity)));
    palette.setColor(QPalette::Base, options.hasBackground ? toQt(isDark ? paleBackground : background)
                                                           : QColor(Qt::transparent));
    palette.setColor(QPalette::Highlight, toQt(selection));
    widget->setPalette(palette);
}

void FieldNode::setMasked(bool masked) {
    if (line)
        line->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

void FieldNode::rescale(double scale) {
    // A size of 18 at a scale of 1.5 gives 27 pixels. The lower bound matters because Qt accepts
    // no font of 0 pixels.
    const int pixels = nearestPixel(std::clamp(tame(options.style.size * scale), 1.0, largestFont));
    widget->setFont(Typesetter::font(options.style.font, pixels));
    if (line)
        line->setTextMargins(nearestPixel(sideMargin * scale), 0, nearestPixel(sideMargin * scale), 0);
}

void FieldNode::requestFocus() {
    // `shared_from_this` needs a shared pointer that already owns the node, so this must not be
    // called from the constructor, which only hands it to the watchers.
    if (!removed)
        stage.natives.setFocus(std::static_pointer_cast<FieldNode>(shared_from_this()));
}

void FieldNode::takeKeyboard() {
    // The constructor hid the widget, and Qt gives the keyboard only to a visible one, so `place`
    // goes before `setFocus`.
    place();
    widget->setFocus(Qt::MouseFocusReason);
}

void FieldNode::type(const std::string& text) {
    if (line)
        line->insert(toQString(text));
    else
        textBox->insertPlainText(toQString(text));
}

void FieldNode::report(InputPhase phase) {
    // Calls a copy, so a listener that replaces `onInput` does not destroy itself while it runs.
    if (const auto listener = onInput; listener && !removed)
        listener(phase);
}

} // namespace vantrel::detail
