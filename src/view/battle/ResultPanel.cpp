/*
 * Builds the card that closes a replay. addResultPanel dims the scene, puts the panel picture and
 * two buttons on one snapshot group, then adds the title, a loss column for each side and a bottom
 * strip with either loot and debris or dropped items. The drawing helpers keep no state: they add
 * to the group they are given, from the data passed in. Callbacks for rows and touches can run
 * after these functions have returned, so they hold copies of what they need, except for the kit
 * and the game, which must outlive the card.
 */
#include "view/battle/ResultPanel.h"

#include <algorithm>
#include <span>

#include "model/data/Lang.h"
#include "model/screens/WarSceneData.h"
#include "model/services/Music.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "util/SystemInfo.h"
#include "view/kit/Captions.h"
#include "view/kit/GlowText.h"
#include "view/kit/ItemPicture.h"
#include "view/kit/Kit.h"
#include "view/kit/ResourceIcons.h"

namespace vantrel {
namespace {

using DisplayUtil::addFittedText;

constexpr Millis fadeTime = 500;
constexpr double maskAlpha = 0.5;
constexpr const char* panelPicture = "res/ui/warscene_result_bg.png";
constexpr Size panelSize{700, 400};
constexpr Point titlePlace{400, 78};
constexpr TextStyle titleText = type::medium(26, COLOR_YELLOW);
constexpr double titleWidth = 620;

// The columns mirror each other about x = 400: the left one ends at 72 + 322 = 394 and the right
// one starts at 406.
constexpr BySide<Rect> columns{{72, 140, 322, 216}, {406, 140, 322, 216}};
constexpr double captionY = 122;
constexpr BySide<TextStyle> captionText{type::medium(17, COLOR_LIGHT_BLUE),
                                        type::medium(17, {255, 140, 120})};
constexpr Color columnFill{3, 10, 22, 130};
constexpr BySide<Color> columnEdge{{63, 159, 214, 170}, {214, 92, 76, 170}};
constexpr BySide<Color> rowFill{{63, 159, 214, 30}, {214, 92, 76, 26}};
// Six rows fill a column exactly, 6 * 36 = 216, so a change here calls for a new column height
// too.
constexpr double rowHeight = 36;
constexpr TextStyle noLossText = type::light(18, {127, 176, 204});

// A loss row is laid out from the edge that faces the other side's column.
constexpr double unitPictureInset = 30;
constexpr Size unitPictureSize{36, 36};
constexpr double countInset = 56;
constexpr double countWidth = 96;
constexpr TextStyle countText = type::medium(17);
constexpr double unitNameMargin = 14;
// With its margin a name reaches at most 14 + 150 = 164 from the outer edge, and the count begins
// no nearer than 322 - 56 - 96 = 170, so the two cannot meet.
constexpr double unitNameWidth = 150;
constexpr TextStyle unitNameText = type::body(14, COLOR_LIGHT_CYAN);

constexpr Point lootPlace{78, 380};
constexpr Point debrisPlace{78, 409};
constexpr TextStyle labelText = type::medium(16, COLOR_LIGHT_BLUE, anchor::left);
constexpr double labelWidth = 100;
constexpr Size iconSize{24, 24};
constexpr double amountGap = 12;
// Has to hold the icon, a gap of 4 and the amount: 24 + 4 + 70 = 98, which leaves 8 before the
// next icon.
constexpr double amountPitch = 106;
constexpr TextStyle amountText = type::medium(16, COLOR_WHITE, anchor::left);
constexpr double amountWidth = 70;

constexpr Point itemLabelPlace{78, 394};
constexpr double itemY = 386;
/// The row ends at the label, unless it is too long even when it starts by the buttons.
constexpr double leftmostItemX = 210;
constexpr double rightmostItemX = 480;
constexpr double itemPitch = 54;
constexpr double itemSide = 40;
constexpr Point itemCountOffset{0, 29};
constexpr Point tooltipOffset{0, -40};
constexpr TextStyle itemCountText = type::medium(13);

constexpr ButtonStyle playAgainButton{"res/ui/warscene_playagain.png", {100, 42}};
constexpr ButtonStyle okButton{"res/ui/warscene_ok.png", {100, 42}};
constexpr Point playAgainPlace{568, 394};
constexpr Point okPlace{678, 394};

// Names a winner only for the results "a" and "r"; any other value, an empty one included, gives
// the title of a draw.
std::string titleOf(const Lang& lang, const WarSceneData& data) {
    std::string title = lang.phrase_battle_draw;
    if (data.result == "a" || data.result == "r")
        title = spacedLabelled(lang, lang.word_winner,
                               data.result == "a" ? data.attackerName : data.defenderName);
    // Changes ASCII letters only. In UTF-8 text the bytes of other characters lie outside this
    // range, so they pass through unbroken, though not capitalised.
    for (char& letter : title)
        if (letter >= 'a' && letter <= 'z')
            letter = static_cast<char>(letter - 'a' + 'A');
    return title;
}

// Both sides share one set of insets, counted from the right edge for the attacker and from the
// left for the defender. The picture's inset of 30 thus lands at x = 322 - 30 = 292 or at x = 30.
void drawLossRow(const Game& game, const Group& row, BattleSide side, int unitId, std::int64_t lost) {
    const bool attacker = side == BattleSide::ATTACK_SIDE;
    const double width = columns[side].width;
    const auto at = [&](double inset) { return Point{attacker ? width - inset : inset, rowHeight / 2}; };
    const Anchor inner = attacker ? anchor::right : anchor::left,
                 outer = attacker ? anchor::left : anchor::right;

    // A unit without a picture still gets its count and name, in their usual places.
    if (const std::string picture = game.playerData.getShipImgSrc(unitId); !picture.empty())
        row.addImage(picture, at(unitPictureInset), unitPictureSize);
    const std::string count = std::to_string(lost);
    addFittedText(row, attacker ? count + " X " : " X " + count, at(countInset), countText.anchored(inner),
                  countWidth);
    // Counted from the inner edge this inset is 322 - 14 = 308, which puts the name's outer end at
    // x = 14 for the attacker and at x = 308 for the defender.
    addFittedText(row, unitName(game.lang, unitId), at(width - unitNameMargin), unitNameText.anchored(outer),
                  unitNameWidth);
}

void drawLosses(const Game& game, const Group& panel, BattleSide side, const std::string& player,
                const ShipLosses& losses) {
    const Rect column = columns[side];
    addFittedText(panel, fillIn(game.lang.phrase_losses_of, player), {column.centre().x, captionY},
                  captionText[side], column.width);
    panel.addRect(column, columnFill);
    // The two lines lie just outside the column, at y = 139 and y = 356, so the rows do not cover
    // them.
    for (const double y : {column.y - 1, column.bottom()})
        panel.addRect({column.x, y, column.width, 1}, columnEdge[side]);
    if (losses.empty()) {
        addFittedText(panel, game.lang.phrase_no_unit_loss, column.centre(), noLossText, column.width);
        return;
    }
    // The table asks for rows by index, hence the vector. The callback owns this copy, so it does
    // not depend on how long the caller keeps the losses.
    const auto drawRow = [&game, side, rows = std::vector(losses.begin(), losses.end())](Group row,
                                                                                         int index) {
        if (index % 2 == 0)
            row.addRect({0, 0, columns[side].width, rowHeight}, rowFill[side]);
        drawLossRow(game, row, side, rows[index].first, rows[index].second);
    };
    panel.addTableView(
        column, {.rowCount = static_cast<int>(losses.size()), .rowExtent = rowHeight, .drawRow = drawRow});
}

// The position in the span chooses the icon, so the amounts must come in the order of the icons
// and not outnumber them.
void drawAmounts(const Group& panel, Point at, std::span<const std::optional<double>> amounts) {
    for (std::size_t i = 0; i < amounts.size(); ++i, at.x += amountPitch) {
        panel.addImage(resourceIcon::square[i], at, iconSize, anchor::left);
        addFittedText(panel, StringUtil::shortenNumber(amounts[i]), at + Point{iconSize.width + 4, 0},
                      amountText, amountWidth);
    }
}

void drawSpoils(const Lang& lang, const Group& panel, const WarSceneData& data) {
    const Text loot =
        addFittedText(panel, withColon(lang, lang.word_steal), lootPlace, labelText, labelWidth);
    const Text debris =
        addFittedText(panel, withColon(lang, lang.word_debris), debrisPlace, labelText, labelWidth);
    // Both lines start their amounts after the wider label, which keeps the icons in columns
    // whatever the language.
    const Point indent{std::max(loot.width(), debris.width()) + amountGap, 0};
    drawAmounts(panel, lootPlace + indent, data.steal);
    drawAmounts(panel, debrisPlace + indent, data.debris);
}

// Squeezes the row when it would pass the rightmost place. Four items keep the pitch of 54 and
// start at 210 + 3 * 54 = 372; seven have 270 / 6 = 45 between them and start at 480. The lower
// bound of 1 avoids dividing by zero for a single item.
void drawDroppedItems(Kit& kit, const Group& panel, const std::vector<DropItem>& items) {
    addFittedText(panel, "Drop Items:", itemLabelPlace, labelText, labelWidth);
    const double gaps = static_cast<double>(items.size()) - 1;
    const double pitch = std::min(itemPitch, (rightmostItemX - leftmostItemX) / std::max(gaps, 1.0));
    Point at{leftmostItemX + gaps * pitch, itemY};
    // The first item stands furthest right, and the last one ends up at leftmostItemX, next to the
    // label.
    for (const DropItem& item : items) {
        // The place is copied into the callback, since the loop moves it on before a touch can
        // come.
        addItemButton(kit, panel, item.img, at, {.side = itemSide}, [&kit, panel, at, name = item.name] {
            kit.toolsView.ShowTooltip(panel, at + tooltipOffset, name);
        });
        addFittedText(panel, "x" + std::to_string(item.num), at + itemCountOffset, itemCountText, pitch);
        at.x -= pitch;
    }
}

} // namespace

Group addResultPanel(Kit& kit, const Group& scene, const WarSceneData& data, const BySide<ShipLosses>& losses,
                     ResultActions actions) {
    const Game& game = kit.game;
    // The card fades in, and then stands, as one picture: it comes over a battle at its busiest,
    // where each of its many layers would otherwise be blended again in every frame.
    const Rect screen = game.systemInfo.actualArea();
    const Group card = scene.addSnapshot(scene.contentToLocal(screen.centre()), screen.size());
    const Group panel = kit.layer(card);
    kit.backdrop(panel, picture::mask).setAlpha(maskAlpha);
    game.music.playSound(SoundName::missionOpenSound);
    // A touch on the panel puts away the tooltip that an item button opened.
    panel.addImage(panelPicture, contentCentre, panelSize).onTouch([&kit](const TouchEvent&) {
        kit.toolsView.destroyTooltip();
        return true;
    });
    kit.button(panel, playAgainButton, playAgainPlace, std::move(actions.playAgain));
    kit.button(panel, okButton, okPlace, std::move(actions.ok));

    GlowText(panel, titleOf(game.lang, data), titlePlace, titleText, titleWidth);
    drawLosses(game, panel, BattleSide::ATTACK_SIDE, data.attackerName, losses.attacker);
    drawLosses(game, panel, BattleSide::DEFEND_SIDE, data.defenderName, losses.defender);
    if (data.items.empty())
        drawSpoils(game.lang, panel, data);
    else
        drawDroppedItems(kit, panel, data.items);

    // Hidden before the animation starts, so that the fade runs from nothing to full.
    card.setAlpha(0);
    card.animate({.time = fadeTime, .alpha = 1});
    return card;
}

void readyResultPanel(const Group& scene) {
    scene.keepReady(panelPicture);
}

} // namespace vantrel
