/*
 * Draws the news dialog and the request for a rating, each on a modal layer of its own above
 * `parent`. Both start in `openLayer`, which also plays the sound, and take their frame from
 * `drawWindow`. The caller gets the layer and can remove it early; the buttons hold a handle to
 * the same layer and close the dialog through it.
 */
#include "view/base/hud/NewsDialogs.h"

#include "model/data/Lang.h"
#include "model/services/Music.h"
#include "model/services/Store.h"
#include "model/state/PlayerData.h"
#include "view/base/hud/HudParts.h"
#include "view/kit/Kit.h"

namespace vantrel::hud {
namespace {

constexpr Size newsSize{500, 340}, rateSize{480, 360};
constexpr double textMargin = 30;
constexpr TextStyle textStyle = type::body(18, COLOR_LIGHT_CYAN, anchor::topLeft);
constexpr ButtonStyle mainButton{"res/ui/box_ok.png", {150, 45}, type::medium(18)};
constexpr ButtonStyle laterButton{"res/ui/silver_ok.png", {150, 45}, type::medium(14)};

constexpr Rect newsArea{400 - newsSize.width / 2 + textMargin, 140, newsSize.width - 2 * textMargin, 184};
// Symmetrical about x 400: two buttons 150 wide leave 40 points between them, from 380 to 420.
constexpr Point laterAt{305, 359}, confirmAt{495, 359};

// Ends at y 136 + 112 = 248, just above the reward icon, which starts at 284 - 30 = 254.
constexpr Rect rateArea{400 - rateSize.width / 2 + textMargin, 136, rateSize.width - 2 * textMargin, 112};
constexpr Point rewardIconAt{366, 284}, rewardAt{396, 284};
constexpr Size rewardIconSize{60, 60};
constexpr TextStyle rewardStyle = type::medium(26, COLOR_YELLOW, anchor::left);
constexpr double rewardWidth = 200;
constexpr Point goAt{400, 364};
constexpr ButtonStyle goButton = mainButton.labelled(type::medium(14));

Group openLayer(Kit& kit, const Group& parent) {
    kit.game.music.playSound(SoundName::newsSound);
    return kit.modalLayer(parent);
}

} // namespace

Group showNews(Kit& kit, const Group& parent, const NewsInfo& news, Action onConfirm) {
    const Lang& lang = kit.game.lang;
    const Group layer = openLayer(kit, parent);
    drawWindow(layer, newsSize, news.title);
    // The text wraps at the area's width, so a long item grows downwards only and is read by
    // scrolling.
    layer.addScrollView(newsArea).content().addText(news.text, {}, textStyle.wrapped(newsArea.width));

    // Closes without calling `onConfirm`, so the item is not marked as read.
    kit.button(layer, laterButton, laterAt, lang.phrase_read_later, [layer] { layer.remove(); });
    kit.button(layer, mainButton, confirmAt, lang.phrase_i_know, [layer, onConfirm = std::move(onConfirm)] {
        // `onConfirm` is kept in this button's own callback, so it runs before the layer with the
        // button goes. It is called without a test and must not be empty.
        onConfirm();
        layer.remove();
    });
    return layer;
}

Group showRate4us(Kit& kit, const Group& parent) {
    Game& game = kit.game;
    const Lang& lang = game.lang;
    const Group layer = openLayer(kit, parent);
    const Window window = drawWindow(layer, rateSize, lang.word_rate4us_title);
    kit.button(layer, button::smallClose, window.closeAt, [layer] { layer.remove(); });

    DisplayUtil::addParagraph(layer, lang.word_rate4us_content1 + "\n\n" + lang.word_rate4us_content2,
                              rateArea, textStyle.aligned(Align::centre));
    layer.addImage("res/ui/darkmatter_icon.png", rewardIconAt, rewardIconSize);
    DisplayUtil::addFittedText(layer, " X " + std::to_string(game.playerData.rate_bonus), rewardAt,
                               rewardStyle, rewardWidth);
    // Leaves the dialog open; only the close button removes it from here.
    kit.button(layer, goButton, goAt, lang.word_rate4us_go, [&game] { g_visitStoreToUpdate(game.platform); });
    return layer;
}

} // namespace vantrel::hud
