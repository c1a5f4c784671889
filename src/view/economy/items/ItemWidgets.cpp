/*
 * Provides the dark matter counter, the scrolling list of item rows and the options of the bar
 * that asks for an amount. ItemList draws the background and picture button of a row itself and
 * leaves the rest to the caller's drawRow. Rows can be drawn long after the constructor has
 * returned, so the items and the download records are held by shared pointers that the row
 * callback keeps alive. The kit is only referred to and must outlive the list.
 */
#include "view/economy/items/ItemWidgets.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "model/data/Lang.h"
#include "model/screens/IInfoView.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

constexpr Size iconSize{30, 30};
constexpr Point amountAt{18, 0};
constexpr TextStyle amountStyle = type::medium(18, COLOR_LIGHT_CYAN, anchor::left);
constexpr double amountWidth = 72;
constexpr int amountDigits = 4;

constexpr double rowGap = 6;
// Taken off the width of each row, so that its background ends before the scroll bar.
constexpr double scrollBarRoom = 8;
constexpr Point pictureAt{46, 0};
constexpr ItemPictureStyle pictureStyle{.side = 70, .soundType = SoundName::infoSound};

} // namespace

// `amount` is created inside `layer`, so the class must declare `layer` first: members are
// initialised in order of declaration. The text starts empty and gets its number from refresh.
DarkMatterCount::DarkMatterCount(const Game& game, const Group& parent, Point at)
    : layer(parent.addGroup(at)), amount(layer.addText("", amountAt, amountStyle)) {
    layer.addImage(darkMatterIcon, {}, iconSize);
    refresh(game);
}

// Shows the balance as it is at the time of the call, so it has to be called again after a change.
// The text is fitted anew each time, since a longer number may need a smaller size.
void DarkMatterCount::refresh(const Game& game) const {
    const std::string held = StringUtil::shortenNumber(game.playerData.planetInfo.darkmatter, amountDigits);
    DisplayUtil::setFittedText(amount, "X " + held, amountStyle, amountWidth);
}

ItemList::ItemList(Kit& kit, const Group& parent, Rect area, double rowHeight, std::vector<StoreItem> items,
                   DrawRow drawRow)
    : view([&] {
          // What the rows drawn so far lack goes in one download. Then each row that comes into view
          // asks for what no row asked for before.
          struct Downloads {
              std::vector<ImageFetcher::Entry> queue;
              std::set<std::string> asked;
              bool isFirstDraw = true;
          };
          // Shared by all rows: `queue` holds pictures not yet requested, and `asked` the sources
          // of those already handed to a download.
          const auto downloads = std::make_shared<Downloads>();
          // Records the queue as asked for before giving it away, and leaves it empty, so that the
          // next row does not request the same pictures again.
          const auto fetch = [&kit, downloads] {
              for (const ImageFetcher::Entry& entry : downloads->queue)
                  downloads->asked.insert(entry.remoteSrc);
              kit.game.imageFetcher.fetch(std::exchange(downloads->queue, {}));
          };
          // Rows are drawn as they come into view, from a copy: the next answer replaces the lists.
          const auto shown = std::make_shared<const std::vector<StoreItem>>(std::move(items));
          const Size rowSize(area.width - scrollBarRoom, rowHeight);
          const auto drawItem = [&kit, shown, rowSize, downloads, fetch, drawRow = std::move(drawRow)](
                                    const Group& tableRow, int index, const TableView& list) {
              const StoreItem& item = (*shown)[static_cast<std::size_t>(index)];
              // The group sits at half the row's height, so parts placed at y = 0 lie on the
              // middle line of the row.
              const Group row = tableRow.addGroup({0, rowSize.height / 2});
              row.addImage("res/ui/listview_row_bg.png", {}, Size{rowSize.width, rowSize.height - rowGap},
                           anchor::left);
              // The handler owns a copy of the item, so a click does not depend on the row or the
              // list it came from.
              const auto onClickItemButton = [&game = kit.game, item] {
                  game.screens.infoView->showItem({item.name, itemPicture(game, item.icon_src), item.dscp});
              };
              // Filled by addItemButton with the pictures it could not find. Only those never
              // asked for before go into the queue.
              std::vector<ImageFetcher::Entry> lacking;
              addItemButton(kit, row, item.icon_src, pictureAt, pictureStyle, onClickItemButton, &lacking)
                  .setDraggableLayer(list);
              for (ImageFetcher::Entry& entry : lacking)
                  if (!downloads->asked.contains(entry.remoteSrc))
                      downloads->queue.push_back(std::move(entry));
              // Comes after the background and the picture, so the caller's parts are added last.
              drawRow(row, item, index, list);
              // Rows drawn while addRowTable runs only fill the queue. Five rows lacking one
              // picture each thus lead to one request after the table is built, while a row
              // scrolled in later sends its own.
              if (!downloads->isFirstDraw && !downloads->queue.empty())
                  fetch();
          };
          const TableView table = addRowTable(
              parent, area, {.rowCount = static_cast<int>(shown->size()), .rowExtent = rowHeight}, drawItem);
          // Must change only after addRowTable has returned; set earlier, each of the first rows
          // would start a separate download.
          downloads->isFirstDraw = false;
          fetch();
          return table;
      }()) {}

// The limit is raised to at least 1, so the range never turns round: a `most` of 0 gives a bar
// from 1 to 1, and the starting value of 1 always fits.
AdjustBarOptions askItemAmount(const Lang& lang, const std::string& verb, const StoreItem& item,
                               std::int64_t most, NumberCallback onOk) {
    return {.title = fillIn(lang.phrase_deal_item, item.name, verb),
            .min = 1,
            .max = std::max<std::int64_t>(most, 1),
            .value = 1,
            .onOk = std::move(onOk)};
}

} // namespace vantrel
