/*
 * Keeps a page number, counted from 1, within the pages of a list and draws dots for its place.
 */
#include "view/start/RowPager.h"

#include <algorithm>

namespace vantrel {
namespace {

constexpr double indicatorGap = 51;
constexpr Size indicatorSize{13, 13};

} // namespace

void RowPager::setCount(std::size_t newCount) {
    count = newCount;
    // A step of 0 only applies the limits for the new count.
    turn(0);
}

void RowPager::turn(int direction) {
    // An empty list has 0 pages; the upper limit is raised to 1 so that pageNum stays valid.
    pageNum = std::clamp(pageNum + direction, 1, std::max(totalPages(), 1));
}

std::size_t RowPager::rowsShown() const {
    // The subtraction is unsigned and relies on turn() keeping first() within count. With 7 rows,
    // page 3 starts at 6 and shows 1.
    return std::min(count - first(), numPerPage);
}

void RowPager::showIndicators(const Group& parent, Point centre) const {
    const int dots = std::clamp(totalPages(), 1, 3);
    // Page 4 of 6 lights the middle dot, index 1.
    const int active = pageNum == 1 ? 0 : pageNum == totalPages() ? dots - 1 : 1;
    const double left = dots == 1 ? 0 : -indicatorGap;
    for (int dot = 0; dot < dots; ++dot) {
        parent.addImage(dot == active ? "res/ui/indicator_active.png" : "res/ui/indicator_inactive.png",
                        centre + Point{left + dot * indicatorGap, 0}, indicatorSize);
    }
}

} // namespace vantrel
