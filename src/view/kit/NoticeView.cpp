/*
 * Runs the modal dialog from showing to answer, with one notice at a time. Showing stores a copy
 * of the notice, replaces the old layer and draws frame, buttons and content in that order; the
 * content comes last because it may disable the OK button just made. The handlers read the stored
 * notice when they are tapped, so it must stay whole until close empties it. OK goes through
 * doCallbackThenExit, and the other buttons close the notice directly or after their own action.
 */
#include "view/kit/NoticeView.h"

#include "model/data/Lang.h"
#include "model/data/LangController.h"
#include "model/state/PlayerData.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

using enum NoticeStyle;

constexpr TextStyle titleStyle = type::medium(19, COLOR_LIGHT_BLUE);
constexpr TextStyle messageStyle = type::body(19, COLOR_LIGHT_CYAN);
constexpr double smallMessageSize = 16;
constexpr Point instantCloseAt{165, -110};
constexpr Color instantLabel{255, 212, 39};

/// Where things stand, from the middle of the frame. The message ends where the style's content begins.
struct Layout {
    Size frame{438, 294};
    double titleY = -110;
    Rect message{-190, -70, 376, 124};
    Point ok{100, 80};
    Point cancel{-80, 80};
};

// Each case names just what differs from the defaults in Layout. For the rich style the message
// ends at -76 + 60 = -16, right above the 28 high icons centred on 0.
constexpr Layout layoutOf(NoticeStyle style) {
    switch (style) {
    case STYLE_RICH: return {.message = {-190, -76, 376, 60}, .ok = {100, 92}, .cancel = {-80, 92}};
    case STYLE_REPAIR_SHIP: return {.message = {-190, -70, 376, 40}};
    case STYLE_TEXT_CONFIRM:
        return {.frame = {560, 294}, .message = {-250, -82, 500, 78}, .ok = {100, 92}, .cancel = {-80, 92}};
    case STYLE_MOVE_SPECIFIED_PLANET:
        return {{560, 400}, -150, {-250, -112, 500, 82}, {100, 130}, {-80, 130}};
    // This style has no OK button, so its place stays empty and Cancel stands in the middle.
    case STYLE_PART_SPEEDUP: return {{460, 400}, -150, {-200, -112, 405, 48}, {}, {0, 130}};
    case STYLE_INSTANT: return {.cancel = {-100, 80}};
    default: return {};
    }
}

} // namespace

void NoticeView::show(const Notice& shown) {
    notice = shown;
    // An open notice is replaced without its callback being run.
    background.remove();
    kit.autoFitKeyboard.endInput();
    kit.autoHideInputArea.hide();

    background = kit.modalLayer(kit.baseLayer);
    panel = background.addGroup(contentCentre);
    drawFrame();
    drawButtons();
    drawContent();
}

void NoticeView::tell(std::string text) {
    show(kit.game.langController.speaking().word_notice, std::move(text));
}

void NoticeView::ask(std::string text, Action onYes) {
    show(kit.game.langController.speaking().word_notice, std::move(text), STYLE_YESNO, std::move(onYes));
}

// Does nothing when no notice is open, so a second call can't bring the input area back by
// mistake.
void NoticeView::close() {
    if (!isShowing())
        return;
    if (confirmTextInput)
        kit.autoFitKeyboard.endInput();
    background.remove();
    // Drops the text, content and callback; whoever needs them after closing must copy them first.
    notice = {};
    kit.autoHideInputArea.show();
}

void NoticeView::drawFrame() {
    const Layout layout = layoutOf(notice.style);
    // Any frame other than the default counts as wide. French gets the smaller type in all of
    // those, Russian only in the text confirmation.
    const bool wide = layout.frame != Layout().frame;
    const bool small = (wide && kit.languageIs(LangType::frFR)) ||
                       (notice.style == STYLE_TEXT_CONFIRM && kit.languageIs(LangType::ruRU));

    panel.addImage(picture::dialogFrame, {}, layout.frame);
    DisplayUtil::addFittedText(panel, notice.title, {0, layout.titleY}, titleStyle, layout.message.width);
    DisplayUtil::addParagraph(panel, notice.text, layout.message,
                              small ? messageStyle.sized(smallMessageSize) : messageStyle);
}

void NoticeView::drawButtons() {
    // The same table as the caller's title and text.
    const Lang& lang = kit.game.langController.speaking();
    const Layout layout = layoutOf(notice.style);
    const TextStyle label = type::medium(kit.sizeFor(20, 18));

    // In the speed-up style the price buttons do the work of OK.
    if (notice.style != STYLE_PART_SPEEDUP) {
        btn_yes = kit.button(panel, button::dialog.labelled(label), layout.ok,
                             notice.style == STYLE_INSTANT ? lang.word_store : lang.word_ok,
                             [this] { doCallbackThenExit(); });
    }
    if (notice.style == STYLE_INSTANT) {
        const auto* order = std::get_if<InstantOrder>(&notice.content);
        kit.button(panel, button::smallClose, instantCloseAt, [this] { close(); });
        // Takes the place of Cancel, which is why this style has a small cross for closing. The
        // unit's id is read now and captured; it is 0 if the content is no InstantOrder.
        kit.button(panel, button::amber.labelled(label.colored(instantLabel)), layout.cancel,
                   lang.word_instant, [this, unitId = order ? order->unitId : 0] {
                       kit.game.playerData.instantFinishByDM(unitId);
                       close();
                   });
    } else if (notice.style != STYLE_YES) {
        kit.cancelButton(panel, layout.cancel, [this] { close(); }).setLabel(lang.word_cancel);
    }
}

void NoticeView::drawContent() {
    // The confirmation goes by style, the others by the type of the content. Both cost styles
    // share one table type, so there the style decides on the drawing. A notice without such
    // content gets nothing more.
    if (notice.style == STYLE_TEXT_CONFIRM)
        drawConfirmField();
    else if (const auto* costs = std::get_if<RichCostTable>(&notice.content))
        notice.style == STYLE_REPAIR_SHIP ? drawRepairCosts(*costs) : drawCosts(*costs);
    else if (const auto* prices = std::get_if<SpeedUpPriceTable>(&notice.content))
        drawPrices(*prices);
    else if (const auto* move = std::get_if<PlanetMove>(&notice.content))
        drawCoordinates(move->planetOriginInfo);
}

void NoticeView::doCallbackThenExit() {
    if (notice.style == STYLE_TEXT_CONFIRM && !isConfirmed())
        return;
    // A copy, because what it calls may show the next notice.
    const Notice answered = notice;
    // A planet move with a handler leaves the notice open and passes on a copy of the target;
    // closing or replacing it is up to the handler.
    if (const auto* move = std::get_if<PlanetMove>(&answered.content); move && move->onTarget)
        return move->onTarget(MovePlanetTarget(target));
    // Closing must come before the callback, or a notice shown by the callback would be closed at
    // once.
    close();
    if (answered.callback)
        answered.callback();
}

} // namespace vantrel
