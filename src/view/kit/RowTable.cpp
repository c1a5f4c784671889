#include "view/kit/RowTable.h"

#include <memory>

namespace vantrel {

TableView addRowTable(const Group& parent, Rect area, TableOptions options, RowDrawer drawRow) {
    // The rows need the table's handle, which exists only once the table does: so it is made empty,
    // and its rows are drawn after.
    const int rowCount = options.rowCount;
    options.rowCount = 0;
    const auto table = std::make_shared<TableView>();
    options.drawRow = [table, drawRow = std::move(drawRow)](Group row, int index) {
        drawRow(row, index, *table);
    };
    *table = parent.addTableView(area, std::move(options));
    table->reload(rowCount);
    return *table;
}

} // namespace vantrel
