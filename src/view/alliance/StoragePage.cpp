/*
 * Shows the alliance's storage in three bands: a tile for each resource at the top, the log in the
 * middle, and the daily claim along the foot. draw() takes one copy of the storage record and
 * hands it to the three drawing methods, so they all show the same figures. Each method works out
 * its place from the screen's body by itself, and the log fills what the other two leave. A claim
 * goes out through `User`; afterAnswer() then asks for the pane to be redrawn, which brings the
 * new amounts and the button's new state.
 */
#include "view/alliance/StoragePage.h"

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "view/alliance/AllianceLayout.h"
#include "view/alliance/AllianceView.h"
#include "view/kit/Captions.h"
#include "view/kit/ResourceIcons.h"

namespace vantrel {
namespace {

constexpr TextStyle amountStyle = type::medium(18, {191, 242, 255});
constexpr TextStyle fullStyle = amountStyle.colored(COLOR_RED);
constexpr TextStyle rateStyle = type::light(15, COLOR_LIGHT_BLUE);
constexpr TextStyle logTitleStyle = type::medium(17, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle logStyle = type::body(15, {191, 242, 255}, anchor::left);
constexpr TextStyle claimStyle = type::medium(17, {191, 242, 255}, anchor::left);
constexpr TextStyle claimTitleStyle = type::medium(15, COLOR_LIGHT_BLUE, anchor::left);

constexpr Size tileSize{240, 92};
// From centre to centre, so tiles 240 wide stand 14 apart.
constexpr double tileGap = 254;
constexpr Size iconSize{52, 52};
constexpr double logRowHeight = 28;
constexpr double claimRowHeight = 56;
constexpr ButtonStyle claimButton = button::golden.sized({140, 42});

/// A resource of the storage: where its figures lie in the record, and its picture.
struct StoredResource {
    // Pointers to members let one loop read the figures of whichever resource it is at, as in
    // `storage.*resource.amount`.
    double AllianceRes::*amount;
    double AllianceRes::*capacity;
    double AllianceRes::*perHour;
    double AllianceRes::*claim;
    std::string_view iconSrc;
    ResourceIcon smallIcon;
};
// The order here is the order on the page, both for the tiles and for the claim row. The tiles are
// placed for exactly three entries.
constexpr StoredResource resInfoArray[] = {
    {&AllianceRes::metal, &AllianceRes::metal_max, &AllianceRes::metal_perhour, &AllianceRes::claim_metal,
     "res/ui/metal_icon.png", resourceIcon::metal},
    {&AllianceRes::crystal, &AllianceRes::crystal_max, &AllianceRes::crystal_perhour,
     &AllianceRes::claim_crystal, "res/ui/crystal_icon.png", resourceIcon::crystal},
    {&AllianceRes::deuterium, &AllianceRes::deuterium_max, &AllianceRes::deuterium_perhour,
     &AllianceRes::claim_deuterium, "res/ui/deuterium_icon.png", resourceIcon::deuterium},
};

} // namespace

std::string StoragePage::title() const {
    return lang.phrase_alliance_resource;
}

void StoragePage::draw() {
    // Without a record the page is still drawn, from an empty one.
    const AllianceRes storage = playerData.allianceRes.value_or(AllianceRes{});
    drawTiles(storage);
    drawLog(storage);
    drawClaimRow(storage);
}

void StoragePage::drawTiles(const AllianceRes& storage) {
    const AllianceLayout layout(screen.body());
    const double y = layout.body.y + 14 + tileSize.height / 2;
    // The first centre lies one step left of the middle, so the second tile stands in the middle
    // and the third one step to its right.
    double x = layout.body.centre().x - tileGap;
    for (const StoredResource& resource : resInfoArray) {
        page.addImage(alliancePicture::panel, {x, y}, tileSize);
        page.addImage(resource.iconSrc, {x - tileSize.width / 2 + 40, y}, iconSize);
        const double amount = storage.*resource.amount;
        const double capacity = storage.*resource.capacity;
        const std::string held =
            StringUtil::shortenNumber(amount, 3) + "/" + StringUtil::shortenNumber(capacity, 3);
        // The picture ends 54 left of the tile's centre. The texts are set 30 right of the centre
        // and held to 240 - 90 = 150.
        const double textX = x + 30;
        // Red starts at exactly full: 500 of 500 is red, 499 of 500 is not.
        DisplayUtil::addFittedText(page, held, {textX, y - 13}, amount >= capacity ? fullStyle : amountStyle,
                                   tileSize.width - 90);
        DisplayUtil::addFittedText(page, StringUtil::shortenNumber(storage.*resource.perHour, 4) + "/h",
                                   {textX, y + 17}, rateStyle, tileSize.width - 90);
        x += tileGap;
    }
}

void StoragePage::drawLog(const AllianceRes& storage) {
    const AllianceLayout layout(screen.body());
    // The tiles end 14 + 92 = 106 below the body's top, so the log starts 10 under them. Its frame
    // likewise stops 10 above the claim row, so a change to either band's height or place has to
    // be made here too.
    const double top = layout.body.y + 24 + tileSize.height;
    const Rect frame{layout.body.x + 14, top, layout.body.width - 28,
                     layout.footY() - claimRowHeight / 2 - 10 - top};
    page.addImage(alliancePicture::panel, frame);
    DisplayUtil::addFittedText(page, lang.phrase_alliance_resource_logs, {frame.x + 20, frame.y + 20},
                               logTitleStyle, frame.width - 40);
    // Starts under the heading and stops 8 above the frame's lower edge.
    const ScrollView list = page.addScrollView(
        {frame.x + 16, frame.y + 38, frame.width - 32, frame.height - 46}, {.showBar = false});
    for (const std::string& entry : storage.log) {
        const Group row = list.addRow(logRowHeight);
        DisplayUtil::addOneLine(row, entry, {4, logRowHeight / 2}, logStyle, frame.width - 40);
    }
}

void StoragePage::drawClaimRow(const AllianceRes& storage) {
    const AllianceLayout layout(screen.body());
    const double y = layout.footY();
    const Rect row{layout.body.x + 14, y - claimRowHeight / 2, layout.body.width - 28, claimRowHeight};
    page.addImage(alliancePicture::panel, row);
    const Text heading = DisplayUtil::addFittedText(page, withColon(lang, lang.word_claim), {row.x + 18, y},
                                                    claimTitleStyle, 110);
    // Measured from the heading's drawn width, since the word differs in length between languages.
    // The heading starts at 18, so the first picture's centre lies 22 past its end.
    double x = row.x + 40 + heading.width();
    double total = 0;
    double amountsEnd = x;
    for (const StoredResource& resource : resInfoArray) {
        page.addImage(resource.smallIcon.picture, {x, y}, resource.smallIcon.size);
        const double claim = storage.*resource.claim;
        total += claim;
        const Text amount = DisplayUtil::addFittedText(page, StringUtil::shortenNumber(claim, 5), {x + 20, y},
                                                       claimStyle, 110);
        // Overwritten at each resource, so after the loop it holds the right end of the last
        // amount, which bounds the count-down below.
        amountsEnd = x + 20 + amount.width();
        // An amount takes at most 110 from x + 20, so it ends by x + 130, 20 short of the next
        // picture's centre.
        x += 150;
    }

    const Point at{row.right() - claimButton.size.width / 2 - 10, y};
    const bool open = storage.enable_claim;
    // Works when claiming is open and there is something to claim. If it is open with a total of
    // 0, the button keeps its label but takes no press.
    const Button claim =
        kit.button(page, claimButton, at, lang.word_claim, [this] { user.claimAllianceDailyRes(); })
            .setEnabled(open && total > 0);
    if (!open && storage.claim_lefttime > 0) {
        // The button stays disabled until the page is drawn again, whatever the count-down shows.
        claim.setLabel("");
        // It ends just left of the button, in the room that the amounts leave.
        const double end = at.x - claimButton.size.width / 2 - 8;
        // Right-aligned at `end` and narrowed to the free room. With the row's right edge at 800,
        // the button's centre is at 720 and `end` at 642; amounts that end at 500 leave min(170,
        // 642 - 500 - 12) = 130.
        kit.countDowns
            .show(page, storage.claim_lefttime, {end, y}, CountDownStyle::STORE_ITEM_STYLE,
                  {.maxWidth = std::min(170.0, end - amountsEnd - 12)})
            .setAnchor(anchor::right);
    }
}

} // namespace vantrel
