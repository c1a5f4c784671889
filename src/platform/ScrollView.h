#pragma once

#include <functional>

#include "platform/Scene.h"

namespace vantrel {

enum class Axis { vertical, horizontal };

struct ScrollOptions {
    Axis axis = Axis::vertical;
    /// Free space before and after the content.
    double padding = 0;
    /// The share of its speed that a flung list keeps from one frame to the next.
    double friction = 0.95;
    bool bounce = true;
    bool showBar = true;
};

/// A window onto content that is dragged, flung or wheeled along one axis. The whole window takes
/// touches, also where it is empty. Content coordinates start at the window's top-left corner.
class ScrollView : public Node {
public:
    using Node::Node;

    Group content() const;
    /// A new group after the rows added so far, with its origin at the row's top-left corner.
    /// `extent` is its height, or its width on a horizontal view.
    Group addRow(double extent) const;
    /// How far the content reaches. Unless set, as far as its rows or else its children do.
    void setContentExtent(double extent) const;
    /// Removes the content and its rows, and keeps the offset as far as new content will allow.
    void clear() const;

    /// How far the content has been scrolled: 0 at its start, `maxOffset` at its end.
    double offset() const;
    double maxOffset() const;
    /// The offset is clamped; with a time of 0 the view jumps.
    void scrollTo(double offset, Millis time = 0) const;
    void scrollToEnd(Millis time = 0) const { scrollTo(maxOffset(), time); }
    void onScroll(Action listener) const;

    /// Takes a held touch from a child and scrolls with it from its present point.
    void takeOver(const TouchEvent& touch) const;
};

struct TableOptions {
    ScrollOptions scroll;
    int rowCount = 0;
    double rowExtent = 40;
    /// Fills the group of a row that comes into view; rows count from 0. Rows far out of view are
    /// removed, and drawn again when they return.
    std::function<void(Group row, int index)> drawRow;
};

/// A scroll view of equal rows, of which only those near the window exist.
class TableView : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// Draws the rows in view again, for a list that now has `rowCount` rows.
    void reload(int rowCount) const;
    void scrollToRow(int index, Millis time = 0) const;
};

} // namespace vantrel
