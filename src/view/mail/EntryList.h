#pragma once

#include <string>
#include <vector>

#include "platform/Scene.h"

namespace vantrel {

/// One line of a report's list.
struct Entry {
    enum class Kind { value, heading, remark, separator };

    Kind kind = Kind::value;
    std::string text;
    std::string value;
    /// A small picture before the text, if it has one.
    std::string picture;
    /// A remark's; the other lines take two blues by turns.
    Color color;
};

struct EntryListStyle {
    double rowHeight = 0;
    double fontSize = 0;
    double textX = 0;
    double textWidth = 0;
};

/// The width to which a remark, or the title over a list, is fitted.
inline constexpr double remarkWidth = 184;

/// A scrolling list of names, each with its value at the right.
void addEntryList(const Group& parent, Rect area, EntryListStyle style, std::vector<Entry> entries);

} // namespace vantrel
