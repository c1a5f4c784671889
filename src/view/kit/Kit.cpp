/*
 * Builds the widgets and frames that screens are made of, and clears them all away together. The
 * button makers all end in `pictureButton`, and the full-screen frame is put together from the
 * same layer, backdrop, top bar and button helpers that screens can call themselves. Text fields
 * and web views are also registered with `autoHideInputArea`, and a field's input phases drive
 * `autoFitKeyboard`, which moves the shared `baseLayer`. `closeAllScreens` undoes this shared
 * state in a fixed order before it resets the screens.
 */
#include "view/kit/Kit.h"

#include <utility>

#include "model/data/Lang.h"
#include "model/data/LangController.h"
#include "model/state/PlayerData.h"
#include "model/storage/Setting.h"
#include "platform/Platform.h"
#include "util/SystemInfo.h"
#include "util/Utf8.h"
#include "view/kit/Screen.h"

namespace vantrel {
namespace {

constexpr double topBarHeight = 64;
constexpr double headLine = 28;
constexpr double panelTitleWidth = 400;
constexpr ButtonStyle plainClose{"res/ui/alliance_view_close.png", {83, 38}};
constexpr double plainCloseX = 53, labelledCloseX = 61;
constexpr ButtonStyle infoButton{
    .picture = "res/ui/resource_building_info.png", .size = {60, 34}, .soundType = SoundName::infoSound};
constexpr double infoButtonX = 755;
constexpr Size fieldInset{8, 4};
constexpr double bodyWidth = 780;
constexpr double bodyBottomMargin = 10;
/// The bottom panel is as high as the screen less the top bar and this.
constexpr double bodyShortfall = 8;

/// The web spells only the two Chinese codes differently.
std::string_view webLanguage(std::string_view code) {
    return code == LangType::zhCN ? "zh-CN" : code == LangType::zhTW ? "zh-TW" : code;
}

} // namespace

// Members are built in the order the class declares them, so `baseLayer` has to stay above
// `autoFitKeyboard`, which is given it. The widgets that take `*this` receive a Kit that is still
// being built: their constructors may use only the members declared before them.
Kit::Kit(Game& game)
    : game(game),
      baseLayer(game.platform.stage.root().addGroup()),
      autoFitKeyboard(game, baseLayer),
      autoHideInputArea(game.devUtil),
      noticeView(*this),
      toolsView(*this),
      contentView(*this),
      calculator(*this),
      hintView(game),
      countDowns(game) {
    game.screens.autoFitKeyboard.attach(autoFitKeyboard);
    game.screens.autoHideInputArea.attach(autoHideInputArea);
    game.screens.numberPad.attach(calculator);
    game.screens.noticeView.attach(noticeView);
    game.screens.toolsView.attach(toolsView);
    game.screens.hintView.attach(hintView);
    game.screens.countDownText.attach(countDowns);
}

Button Kit::button(const Group& parent, const ButtonStyle& style, Point at, Action onRelease) {
    return pictureButton(parent, style.picture, style, at, std::move(onRelease));
}

Button Kit::button(const Group& parent, const ButtonStyle& style, Point at, std::string_view label,
                   Action onRelease) {
    return button(parent, style, at, std::move(onRelease)).setLabel(label);
}

Button Kit::pictureButton(const Group& parent, Picture picture, const ButtonStyle& style, Point at,
                          Action onRelease) {
    return Button(*this, parent, style, std::move(picture), at, std::move(onRelease));
}

Button Kit::okButton(const Group& parent, Point at, Action onRelease) {
    return button(parent, button::dialog, at, game.lang.word_ok, std::move(onRelease));
}

Button Kit::cancelButton(const Group& parent, Point at, Action onRelease) {
    // The label is set at 16 in French and at 20 in other languages.
    const ButtonStyle style = button::dialog.labelled(type::medium(sizeFor(20, 16)));
    return button(parent, style, at, game.lang.word_cancel, std::move(onRelease));
}

TabView Kit::tabView(const Group& parent, std::vector<TabDescriptor> tabs, TabView::Callback callback) {
    return TabView(*this, parent, std::move(tabs), std::move(callback));
}

void keepWithin(const TextField& field, std::size_t maxBytes) {
    const std::string text = field.text();
    // The limit counts UTF-8 bytes, not characters: with 10 bytes, a text of four Chinese
    // characters of three bytes each is cut to three. A text that fits is not written back.
    if (text.size() > maxBytes)
        field.setText(utf8::truncated(text, maxBytes));
}

TextField Kit::textField(const Group& parent, Rect area, FieldOptions options, double lift,
                         std::function<void(InputPhase)> onInput) {
    // Clearing the flag keeps the native field from being asked for a background as well, since
    // the picture here is the background.
    if (std::exchange(options.hasBackground, false)) {
        parent.addImage("res/ui/alliance_search_textbox_bg.png", area);
        // The field lies inside the frame: an area of 200 by 40 leaves it 184 by 32 around the
        // same centre.
        area = Rect::around(area.centre(),
                            {area.width - 2 * fieldInset.width, area.height - 2 * fieldInset.height});
    }
    const TextField field = parent.addTextField(area, std::move(options));
    // The keyboard is dealt with first and the caller's handler last, so on `ended` and
    // `submitted` the handler finds the base layer already lowered. Only `submitted` also clears
    // the focus; `ended` leaves it alone. The handler keeps `this`, so the Kit must outlive the
    // field.
    field.onInput([this, field, lift, onInput = std::move(onInput)](InputPhase phase) {
        if (phase == InputPhase::began)
            autoFitKeyboard.beginInput(field, lift);
        else if (phase == InputPhase::ended)
            autoFitKeyboard.dropScreen();
        else if (phase == InputPhase::submitted)
            autoFitKeyboard.endInput();
        if (onInput)
            onInput(phase);
    });
    // If a notice is hiding the native views at this moment, the new field is hidden at once too.
    autoHideInputArea.mark(field);
    return field;
}

WebView Kit::webView(const Group& parent, Rect area) {
    const WebView page = parent.addWebView(area);
    // This language comes from the saved settings, whereas `languageIs` asks `langController`.
    page.setLanguage(webLanguage(game.setting.config.lastTimeLanguage));
    autoHideInputArea.mark(page);
    return page;
}

Group Kit::layer(const Group& parent) {
    const Group made = parent.addGroup(parent.contentToLocal(baseLayer.position()));
    made.swallowTouches();
    return made;
}

Group Kit::modalLayer(const Group& parent) {
    const Group made = layer(parent);
    backdrop(made, picture::mask);
    return made;
}

Image Kit::backdrop(const Group& layer, const Picture& picture) {
    return layer.addImage(picture, game.systemInfo.actualArea());
}

Image Kit::topBar(const Group& layer, const Picture& picture) {
    const Rect screen = game.systemInfo.actualArea();
    return layer.addImage(picture, Rect{screen.x, screen.y, screen.width, topBarHeight});
}

Panel Kit::loadUnchangeablePart(const Group& parent, PanelOptions options) {
    const Rect screen = game.systemInfo.actualArea();
    const bool plain = options.closeStyle == CloseStyle::CLOSE_STYLE;
    const bool back = options.closeStyle == CloseStyle::BACK_STYLE;
    if (options.topBar.empty())
        options.topBar = plain ? "res/ui/alliance_view_top_bg.png" : "res/ui/resource_building_top.png";

    Panel panel{.layer = layer(parent), .headY = screen.y + headLine};
    // Whatever the screen's height, the body starts 62 below its top: at a height of 640 it is 568
    // high and runs from 62 to 630. It thus reaches 2 under the 64 high top bar, which is added
    // later.
    const double bodyHeight = screen.height - topBarHeight - bodyShortfall;
    panel.body = {contentCentre.x - bodyWidth / 2, screen.bottom() - bodyBottomMargin - bodyHeight, bodyWidth,
                  bodyHeight};

    backdrop(panel.layer, options.background);
    if (!options.bottom.empty())
        panel.layer.addImage(options.bottom, panel.body);
    topBar(panel.layer, options.topBar);
    panel.title = DisplayUtil::addFittedText(panel.layer, options.title, {contentCentre.x, panel.headY},
                                             type::screenTitle, panelTitleWidth);

    // With `onCornerButton` set, `closeCallback` is never run and the panel is not removed here:
    // that action has to do both itself if it wants them.
    Action close = std::move(options.onCornerButton);
    if (!close) {
        // Holds its own handle to the layer, because `panel` is a local that is returned by value.
        close = [layer = panel.layer, then = std::move(options.closeCallback)] {
            layer.remove();
            if (then)
                then();
        };
    }
    // The two wordless styles use the picture alone, further to the left; the other two carry a
    // translated word.
    if (plain || options.closeStyle == CloseStyle::ARROW_STYLE)
        panel.closeButton =
            button(panel.layer, plain ? plainClose : button::backArrow, {plainCloseX, panel.headY}, close);
    else
        panel.closeButton =
            button(panel.layer, back ? button::back : button::close, {labelledCloseX, panel.headY},
                   back ? game.lang.word_back : game.lang.word_close, close);
    if (options.onInfoButton)
        button(panel.layer, infoButton, {infoButtonX, panel.headY}, std::move(options.onInfoButton));
    return panel;
}

double Kit::sizeFor(double usual, double inFrench) const {
    return languageIs(LangType::frFR) ? inFrench : usual;
}

bool Kit::languageIs(std::string_view code) const {
    return game.langController.currentLangType == code;
}

bool Kit::writesChinese() const {
    return languageIs(LangType::zhCN) || languageIs(LangType::zhTW);
}

std::string Kit::joinedWords(std::string_view first, std::string_view second) const {
    // "Build" and "time" give "Build time", while two Chinese words are joined directly.
    return std::string(first) + (writesChinese() ? "" : " ") + std::string(second);
}

void Kit::closeAllScreens() {
    // Comes first, while the field being edited still exists, and puts the base layer back to 0.
    autoFitKeyboard.endInput();
    noticeView.close();
    contentView.close();
    baseLayer.clear();
    // Forgets the views without showing them again, so it belongs with the clearing of the layer
    // that held them.
    autoHideInputArea.removeAllMark();
    game.playerData.viewStack = {};
    // Last, so a `reset` must not count on nodes of its old layer, which are already gone.
    for (Screen* screen : screens)
        screen->reset();
}

} // namespace vantrel
