#pragma once

#include <functional>

#include "platform/ScrollView.h"

namespace vantrel {

/// Fills a row that comes into view. `table` is the list that it lies in, to which the buttons of the
/// row hand a drag that starts on them.
using RowDrawer = std::function<void(const Group& row, int index, const TableView& table)>;

/// A list of `options.rowCount` equal rows, of which only those near the window exist: it opens and
/// scrolls as fast, and takes as little memory, at ten thousand rows as at ten. The rows run down the
/// list, or side by side for a horizontal one (`options.scroll.axis`), such as a strip of cards.
/// `drawRow` takes the place of the options' own.
TableView addRowTable(const Group& parent, Rect area, TableOptions options, RowDrawer drawRow);

} // namespace vantrel
