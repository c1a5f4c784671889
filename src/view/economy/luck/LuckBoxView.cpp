/*
 * Draws the two luck box cards or, after an opening, the prizes won, all from what playerData
 * holds at that moment. A call to show rebuilds the layer and then takes one of the two paths; the
 * OK button under the prizes leads back to the cards. Opening a box only sends a request, and
 * nothing here changes until show is called again. So boxInfo, and luckBoxContent when prizes are
 * wanted, must be filled before show runs.
 */
#include "view/economy/luck/LuckBoxView.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/screens/ICrewView.h"
#include "model/state/PlayerData.h"
#include "view/economy/luck/PrizePopup.h"
#include "view/kit/Captions.h"
#include "view/kit/GlowText.h"

namespace vantrel {
namespace {

// The two card origins. The info, status, open and badge points below are offsets from them,
// because drawCard places everything in a group at the card's origin.
constexpr Point silverAt{240, 268}, goldAt{560, 268};
constexpr Size cardSize{264, 360};
constexpr ButtonStyle infoButton = button::overview.sounding(SoundName::infoSound);
constexpr Point infoAt{96, -144};
constexpr Point statusAt{0, 76};
constexpr TextStyle freeStyle = type::medium(18, COLOR_LIGHT_CYAN);
constexpr double statusWidth = 224;
constexpr ButtonStyle openButton{.size = {150, 45}, .label = type::medium(22)};
constexpr Point openAt{0, 128}, badgeAt{73, 108};
constexpr Size badgeSize{34, 34};
constexpr TextStyle badgeStyle = type::bold(16);
constexpr double badgeWidth = 24;

// From here on the positions belong to the prize page and are measured from the layer, not from a
// card.
constexpr Point cheerAt{400, 90};
constexpr TextStyle cheerStyle = type::medium(28, COLOR_YELLOW);
constexpr double cheerWidth = 600;
constexpr Rect prizeArea{20, 116, 760, 130};
// Four prizes take 720 of the area's 760 and stand still; a fifth makes 900 and the strip scrolls.
constexpr double prizeGap = 180, prizeY = 44;
constexpr ItemPictureStyle prizeStyle{.side = 80, .shardInset = 20};
constexpr Point prizeNameAt{0, 68};
constexpr TextStyle prizeName = type::medium(16, COLOR_LIGHT_CYAN);
constexpr double prizeNameWidth = 170;
constexpr Point openedBoxAt{400, 332}, okAt{400, 442};
constexpr Size openedBoxSize{258, 172};
constexpr ButtonStyle okButton{.picture = "res/ui/box_ok.png",
                               .size = {150, 45},
                               .label = type::medium(22),
                               .soundType = SoundName::missionOpenSound};

} // namespace

/// What differs between the two boxes.
struct LuckBoxView::Card {
    Point at;
    std::string_view picture;
    std::string_view buttonPicture;
    // Seconds that the card counts down. At zero or below the card tells the free openings
    // instead.
    Seconds timeLeft;
    std::int64_t freeLeft;
    std::int64_t freePerDay;
    std::int64_t keys;
};

// Any earlier layer goes first, so show may be called again while the screen is open.
void LuckBoxView::show(bool showPrizes) {
    layer.remove();
    layer = kit.loadUnchangeablePart(parent, {.title = lang.phase_good_luck,
                                              .closeStyle = CloseStyle::LABELLED_CLOSE_STYLE,
                                              .background = "res/ui/starview_bg.png",
                                              .topBar = "res/ui/store_top_bg.png",
                                              .bottom = {}})
                .layer;
    if (!showPrizes)
        return showLuckBox();
    showBoxContent();
    // Prizes may be crew shards.
    game.screens.crewView->refresh();
}

// Takes a fresh snapshot of one box's numbers. The pictures are string literals, so the views in
// the card stay valid after the return.
LuckBoxView::Card LuckBoxView::cardOf(Box box) const {
    const LuckBoxInfo& info = playerData.boxInfo;
    if (box == gold)
        return {goldAt,
                "res/ui/gold_card.png",
                "res/ui/golden_ok.png",
                info.gold_time_left,
                info.gold_avail_count,
                info.gold_max,
                info.gold_key_num};
    // Only the silver box can use up its day. With no free opening left and 3600 seconds of the
    // UTC day to go, the card counts 3600, whatever silver_time_left says; once utc_day_left is 0,
    // silver_time_left counts again.
    const bool doneForToday = info.silver_avail_count == 0 && playerData.utc_day_left > 0;
    const Seconds timeLeft = doneForToday ? playerData.utc_day_left : info.silver_time_left;
    return {silverAt,           "res/ui/silver_card.png", "res/ui/silver_ok.png",
            timeLeft,           info.silver_avail_count,  info.silver_max,
            info.silver_key_num};
}

// Removing the old cards before the isKnown test means that unknown box data leaves the place
// empty rather than showing old numbers.
void LuckBoxView::showLuckBox() {
    boxGroup.remove();
    if (!playerData.boxInfo.isKnown)
        return;
    boxGroup = layer.addGroup();
    drawCard(silver);
    drawCard(gold);
}

void LuckBoxView::drawCard(Box box) {
    const Card card = cardOf(box);
    const Group group = boxGroup.addGroup(card.at);
    group.addImage(card.picture, {}, cardSize);
    // The callbacks hold the box and not the card, so a tap reads playerData as it is then.
    kit.button(group, infoButton, infoAt, [this, box] { infoButtonCallback(box); });

    if (card.timeLeft > 0) {
        kit.countDowns
            .show(group, card.timeLeft, statusAt, CountDownStyle::STORE_ITEM_STYLE, {.maxWidth = statusWidth})
            .setAnchor(anchor::centre);
    } else {
        DisplayUtil::addFittedText(group,
                                   shareText(lang, lang.phase_free_today, card.freeLeft, card.freePerDay),
                                   statusAt, freeStyle, statusWidth);
    }

    kit.pictureButton(group, card.buttonPicture, openButton, openAt, [this, box] { openBox(box); })
        .setLabel(lang.word_open);
    // The badge adds keys and free openings: 3 keys and 2 free ones show 5. It is drawn while the
    // countdown runs as well.
    group.addImage("res/ui/box_num_bg.png", badgeAt, badgeSize);
    DisplayUtil::addFittedText(group, std::to_string(card.keys + card.freeLeft), badgeAt, badgeStyle,
                               badgeWidth);
}

// Needs a layer without cards, which show has just made; the prizes take the same place on the
// screen.
void LuckBoxView::showBoxContent() {
    contentGroup = layer.addGroup();
    contentGroup.addImage("res/ui/box_opened.png", openedBoxAt, openedBoxSize);
    GlowText(contentGroup, lang.phrase_congratulations, cheerAt, cheerStyle, cheerWidth);
    drawPrizes();
    kit.button(contentGroup, okButton, okAt, lang.word_ok, [this] { onClickOKButton(); });
}

void LuckBoxView::drawPrizes() {
    const std::vector<LuckPrize>& prizes = playerData.luckBoxContent;
    // Centred while they fit; more than that scroll.
    const double width = std::min(prizeGap * static_cast<double>(prizes.size()), prizeArea.width);
    // The strip shrinks around the area's centre at x 400: two prizes give a width of 360, from
    // 220 to 580.
    const ScrollView strip =
        contentGroup.addScrollView(Rect::around(prizeArea.centre(), {width, prizeArea.height}),
                                   {.axis = Axis::horizontal, .bounce = false});
    for (const LuckPrize& prize : prizes) {
        // The cell's origin is the middle of its 180 wide slot, so picture, count and name line up
        // around x 90.
        const Group cell = strip.addRow(prizeGap).addGroup({prizeGap / 2, prizeY});
        // The picture is a button without an action here, and it must pass drags on or the strip
        // would not scroll from it.
        addPrize(kit, cell, prize, prizeStyle, {}).setDraggableLayer(strip);
        DisplayUtil::addFittedText(cell, prize.name.empty() ? "itemName" : prize.name, prizeNameAt, prizeName,
                                   prizeNameWidth);
    }
}

void LuckBoxView::openBox(Box box) {
    user.openLuckBox(box);
}

void LuckBoxView::infoButtonCallback(Box box) {
    if (box == silver)
        showPrizePopup(kit, layer, lang.phase_silver_box_desc, playerData.boxInfo.silver_desc);
    else
        showPrizePopup(kit, layer, lang.phase_golden_box_desc, playerData.boxInfo.gold_desc);
}

// The cards are drawn anew from boxInfo, so they show the counts as they stand after the opening.
void LuckBoxView::onClickOKButton() {
    contentGroup.remove();
    showLuckBox();
}

} // namespace vantrel
