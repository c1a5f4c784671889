/*
 * Turns calls on the scroll and table handles into calls on the scene nodes behind them. Each call
 * locks its handle and casts the node to the type it needs. When that yields nothing, commands do
 * nothing, queries return zero and calls that give a handle return an empty one.
 */
#include "platform/ScrollView.h"

#include "platform/scene/ScrollNode.h"

namespace vantrel {

using namespace detail;

ScrollView Group::addScrollView(Rect area) const {
    return addScrollView(area, {});
}

ScrollView Group::addScrollView(Rect area, const ScrollOptions& options) const {
    const auto group = as<GroupNode>(lock());
    if (!group)
        return {};
    // A node is placed by its centre and sized when it opens: an area from x 100 to x 300 puts it
    // at x 200 with a width of 200.
    const auto view = group->add<ScrollNode>(area.centre(), options);
    view->open(area.size());
    return ScrollView(view);
}

TableView Group::addTableView(Rect area, TableOptions options) const {
    const auto group = as<GroupNode>(lock());
    if (!group)
        return {};
    // Read out first, because the options are moved from in the next statement.
    const int rowCount = options.rowCount;
    const auto table = group->add<TableNode>(area.centre(), std::move(options));
    table->open(area.size());
    table->reload(rowCount);
    return TableView(table);
}

Group ScrollView::content() const {
    const auto view = as<ScrollNode>(lock());
    return view ? Group(view->content) : Group();
}

Group ScrollView::addRow(double extent) const {
    const auto view = as<ScrollNode>(lock());
    return view ? Group(view->addRow(extent)) : Group();
}

void ScrollView::setContentExtent(double extent) const {
    if (const auto view = as<ScrollNode>(lock()))
        view->setContentExtent(extent);
}

void ScrollView::clear() const {
    if (const auto view = as<ScrollNode>(lock()))
        view->clearContent();
}

double ScrollView::offset() const {
    const auto view = as<ScrollNode>(lock());
    return view ? view->offset() : 0;
}

double ScrollView::maxOffset() const {
    const auto view = as<ScrollNode>(lock());
    return view ? view->maxOffset() : 0;
}

void ScrollView::scrollTo(double offset, Millis time) const {
    if (const auto view = as<ScrollNode>(lock()))
        view->scrollTo(offset, time);
}

void ScrollView::onScroll(Action listener) const {
    // Replaces the listener set before, so a view has one at a time.
    if (const auto view = as<ScrollNode>(lock()))
        view->onScroll = std::move(listener);
}

void ScrollView::takeOver(const TouchEvent& touch) const {
    if (const auto view = as<ScrollNode>(lock()))
        view->takeOver(touch);
}

void TableView::reload(int rowCount) const {
    if (const auto table = as<TableNode>(lock()))
        table->reload(rowCount);
}

void TableView::scrollToRow(int index, Millis time) const {
    // Rows share one extent, so row 3 of a table with rows of 40 starts at offset 120.
    if (const auto table = as<TableNode>(lock()))
        table->scrollTo(index * table->rowExtent, time);
}

} // namespace vantrel
