/*
 * Shows the running events as banners, after fetching the pictures that are not yet in the
 * temporary folder. `loadRemoteGameEventPic` opens the list at once if nothing is wanted, and
 * otherwise leaves that to whichever download ends last. A tap on a banner leads to
 * `showEventDetail`, which works in the same layer as the list. `drawBanner` serves both, so an
 * event looks alike in the list and on its page.
 */
#include "view/base/hud/GameEventDialog.h"

#include "model/data/Lang.h"
#include "model/services/Music.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "util/StringUtil.h"
#include "view/base/hud/HudParts.h"
#include "view/kit/Captions.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

using hud::rowSize;

constexpr std::string_view defaultGameEventRowImg = "res/ui/gameevent_row_bg.jpg";
constexpr Color bannerEdge = COLOR_CYAN.withAlpha(200);

constexpr Point titleAt{14, 21}, timeAt{rowSize.width - 14, rowSize.height - 17};
constexpr TextStyle titleStyle = type::medium(20, COLOR_WHITE, anchor::left);
constexpr TextStyle timeStyle = type::medium(14, COLOR_YELLOW, anchor::right);
// Leaves 14 points free on either side, as `titleAt` and `timeAt` do: 509.2 - 28 = 481.2.
constexpr double captionWidth = rowSize.width - 28;
/// A banner may be of any colour, so its words get a dark plate.
constexpr Color plateColor{2, 6, 13, 165};
constexpr Size platePadding{14, 4};
constexpr double plateRadius = 4;

// Measured from the banner's top-left corner, so both lie below its height of 87.1.
constexpr Point datesAt{0, 108}, storyAt{0, 130};
constexpr TextStyle datesStyle = type::medium(15, COLOR_LIGHT_BLUE, anchor::left);
constexpr TextStyle storyStyle = type::body(17, COLOR_LIGHT_CYAN, anchor::topLeft).wrapped(rowSize.width);

// Downloading, the check for an existing file and drawing all take the name from here, so they
// agree on it: id 7 gives "gameevent7.jpg". An event without an id has no file and gets the
// default picture.
std::optional<std::string> bannerFile(const GameEvent& event) {
    if (!event.id)
        return {};
    return "gameevent" + std::to_string(*event.id) + ".jpg";
}

void addCaption(const Group& banner, std::string_view text, Point at, const TextStyle& style) {
    if (text.empty())
        return;
    // The plate needs the size of the finished text, so the text is made first and brought back in
    // front of the plate afterwards.
    const Text caption = DisplayUtil::addFittedText(banner, text, at, style, captionWidth);
    const Size size = caption.size();
    // Moves from the text's anchor to its middle, about which the plate is centred. For a
    // left-anchored text 100 wide at x 14 that is 14 + 50 = 64, and the plate, 114 wide, reaches
    // from 7 to 121.
    banner.addRoundedRect(at + Point{(0.5 - style.anchor.x) * size.width, 0},
                          {size.width + platePadding.width, size.height + platePadding.height}, plateRadius,
                          plateColor);
    caption.toFront();
}

} // namespace

void GameEventDialog::loadRemoteGameEventPic(const Group& parent) {
    Game& game = kit.game;
    // Keyed by file name, so events that share an id cause one download, from the address of the
    // first.
    std::map<std::string, std::string> wanted;
    for (const GameEvent& event : game.playerData.gameEvents) {
        const auto file = bannerFile(event);
        if (file && !event.logo_src.empty() && !game.fileUtil.doesFileExist(*file, Folder::temporary))
            wanted.emplace(*file, event.logo_src);
    }
    if (wanted.empty())
        return showGameEventsList(parent);

    game.playerData.showWaitingCursor();
    // Holds the full number before the first download starts, so one that ends at once cannot
    // bring the count to zero while others are still to be started.
    pendingDownloads = std::make_shared<std::size_t>(wanted.size());
    // `pendingDownloads` is the sole owner of the counter. Once `close` or a newer call lets go of
    // it, `lock` gives null and a late listener does nothing. Failed downloads count too, so one
    // missing picture does not hold up the list: with three wanted, the count goes 3, 2, 1, 0 and
    // the last opens it.
    const auto onEnded = [this, parent, counter = std::weak_ptr(pendingDownloads)](bool /*saved*/) {
        if (const auto pending = counter.lock(); pending && --*pending == 0) {
            kit.game.playerData.hideWaitingCursor();
            showGameEventsList(parent);
        }
    };
    for (const auto& [file, address] : wanted)
        game.platform.http.download(address, file, onEnded);
}

void GameEventDialog::close() {
    pendingDownloads.reset();
    gameEventLayer.remove();
}

void GameEventDialog::showGameEventsList(const Group& parent) {
    gameEventLayer = kit.contentView.show(kit.game.lang.phrase_game_event, parent);
    const std::vector<GameEvent>& events = kit.game.playerData.gameEvents;
    // The lambda holds its own copy of the events, because rows may be drawn after the player's
    // data has changed. The row count comes from the same list, which keeps `index` in range.
    const auto drawRow = [this, events](const Group& slot, int index) {
        drawBanner(slot, events[index]).onTap([this, event = events[index]] {
            kit.game.music.playSound(SoundName::clickSound);
            showEventDetail(event);
        });
    };
    eventListScrollView = gameEventLayer.addTableView(
        kit.contentView.listArea(),
        {hud::listOptions, static_cast<int>(events.size()), hud::rowPitch, drawRow});
}

void GameEventDialog::showEventDetail(const GameEvent& event) {
    const StringUtil& stringUtil = kit.game.stringUtil;
    const ScrollView eventDetailScrollView =
        gameEventLayer.addScrollView(kit.contentView.listArea(), hud::listOptions);
    // The list was kept in `eventListScrollView` for this step, which needs both the view being
    // left and the one being entered.
    kit.contentView.stepInto(eventListScrollView, eventDetailScrollView);

    const Group page = drawBanner(eventDetailScrollView.content(), event);
    DisplayUtil::addFittedText(
        page, stringUtil.formatDate(event.start_time) + "  -  " + stringUtil.formatDate(event.end_time),
        datesAt, datesStyle, rowSize.width);
    page.addText(event.desc, storyAt, storyStyle);
}

Group GameEventDialog::drawBanner(const Group& slot, const GameEvent& event) const {
    const Game& game = kit.game;
    const Group banner = hud::addRowGroup(slot, kit.contentView.listArea().width);
    const Rect area{0, 0, rowSize.width, rowSize.height};
    const auto file = bannerFile(event);
    // `tryImage` is reached only with a file name. If it yields no picture, for instance after a
    // failed download, the default one takes its place.
    if (!file || !banner.tryImage({*file, Folder::temporary}, area.centre(), rowSize))
        banner.addImage(defaultGameEventRowImg, area);
    // The fill is fully transparent, so only the edge is seen over the picture.
    banner.addRect(area, bannerEdge.withAlpha(0)).setStroke(bannerEdge, 1);

    addCaption(banner, event.title, titleAt, titleStyle);
    addCaption(banner,
               labelled(game.lang, game.lang.phrase_time_remaining,
                        game.stringUtil.formatGameEventTime(event.left_time)),
               timeAt, timeStyle);
    return banner;
}

} // namespace vantrel
