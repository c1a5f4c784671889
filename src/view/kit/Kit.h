#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/Game.h"
#include "platform/Device.h"
#include "platform/NativeViews.h"
#include "view/kit/Button.h"
#include "view/kit/Calculator.h"
#include "view/kit/ContentView.h"
#include "view/kit/CountDownText.h"
#include "view/kit/DisplayUtil.h"
#include "view/kit/HintView.h"
#include "view/kit/Keyboard.h"
#include "view/kit/NoticeView.h"
#include "view/kit/TabView.h"
#include "view/kit/ToolsView.h"

namespace vantrel {

class Screen;

namespace picture {
inline constexpr std::string_view mask = "res/ui/mask.png";
inline constexpr std::string_view dialogFrame = "res/ui/notice_bg2.png";
} // namespace picture

/// The corner button of a full-screen panel, and the top bar that goes with it.
enum class CloseStyle {
    CLOSE_STYLE,
    BACK_STYLE,
    /// As `CLOSE_STYLE`, with the word on it.
    LABELLED_CLOSE_STYLE,
    /// As `BACK_STYLE`, without the word.
    ARROW_STYLE,
};

struct PanelOptions {
    std::string_view title;
    CloseStyle closeStyle = CloseStyle::CLOSE_STYLE;
    /// Runs after the corner button has removed the panel.
    Action closeCallback;
    /// Takes the place of the corner button's whole action, for a screen that steps back first.
    Action onCornerButton;
    /// With it, an information button stands in the other corner.
    Action onInfoButton;
    std::string_view background = "res/ui/resource_building_bg.png";
    /// Empty means the close style's own.
    std::string_view topBar;
    /// Empty means none.
    std::string_view bottom = "res/ui/production_view_bottom.png";
};

/// A full-screen panel as drawn. All places are content coordinates.
struct Panel {
    Group layer;
    Text title;
    Button closeButton;
    /// The top bar's line of title, tabs and buttons, which lies higher on a tablet.
    double headY = 0;
    /// The area of the bottom picture, which is taller on a tablet.
    Rect body;
};

/// What every screen draws with: the layer they open in, the widgets that exist once, and short ways
/// to make the others.
class Kit {
public:
    /// Attaches its notice, toasts, count-downs and keyboard to the game.
    explicit Kit(Game& game);
    Kit(const Kit&) = delete;

    Game& game;
    /// The root of every screen, in content coordinates. Screens stack in the order they open.
    const Group baseLayer;
    AutoFitKeyboard autoFitKeyboard;
    AutoHideInputArea autoHideInputArea;
    NoticeView noticeView;
    ToolsView toolsView;
    ContentView contentView;
    Calculator calculator;
    HintView hintView;
    CountDowns countDowns;

    Button button(const Group& parent, const ButtonStyle& style, Point at, Action onRelease);
    Button button(const Group& parent, const ButtonStyle& style, Point at, std::string_view label,
                  Action onRelease);
    /// With a picture of its own in place of the style's.
    Button pictureButton(const Group& parent, Picture picture, const ButtonStyle& style, Point at,
                         Action onRelease);
    /// A dialog's two usual buttons.
    Button okButton(const Group& parent, Point at, Action onRelease);
    Button cancelButton(const Group& parent, Point at, Action onRelease);

    TabView tabView(const Group& parent, std::vector<TabDescriptor> tabs, TabView::Callback callback = {});

    /// A native field that hides while a notice is open and lifts the screen by `lift` points
    /// (negative is up) while it is edited. Submitting ends the editing. A field that asks for a
    /// background gets the kit's framed one, as a picture beside it in `parent`.
    TextField textField(const Group& parent, Rect area, FieldOptions options, double lift,
                        std::function<void(InputPhase)> onInput = {});
    /// A web view that hides while a notice is open.
    WebView webView(const Group& parent, Rect area);

    /// A group in content coordinates, wherever the parent's origin is, that takes every touch that
    /// reaches it.
    Group layer(const Group& parent);
    /// Such a layer with the whole screen dimmed beneath it.
    Group modalLayer(const Group& parent);
    /// A picture over all that the screen shows, in a group of content coordinates.
    Image backdrop(const Group& layer, const Picture& picture);
    /// A picture along the screen's top edge, in such a group.
    Image topBar(const Group& layer, const Picture& picture);
    /// The standard full-screen frame: background, top bar with title and corner button, bottom panel.
    Panel loadUnchangeablePart(const Group& parent, PanelOptions options);

    /// The size that suits the current language: `inFrench` for French, otherwise `usual`.
    double sizeFor(double usual, double inFrench) const;
    bool languageIs(std::string_view code) const;
    /// In simplified or traditional Chinese, which sets words with no blank between them.
    bool writesChinese() const;
    /// Two words that make one label, with a blank between them where the language takes one.
    std::string joinedWords(std::string_view first, std::string_view second) const;

    /// Ends everything that belonged to a login. Every screen's layer goes, and with it its dialogs,
    /// fields, pages, animations and timers, and the way back to it; then every `Screen` is told to `reset`.
    void closeAllScreens();

private:
    friend class Screen;

    std::vector<Screen*> screens;
};

/// Cuts a field's text back to its longest beginning of at most `maxBytes` that ends on a whole character.
void keepWithin(const TextField& field, std::size_t maxBytes);

} // namespace vantrel
