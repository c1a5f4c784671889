#pragma once

#include <cstddef>

#include "platform/Scene.h"

namespace vantrel {

/// Which three rows of a list the start screen's dialog shows. The page lasts for the run of the app.
class RowPager {
public:
    static constexpr std::size_t numPerPage = 3;

    /// Moves back to the last page when the list has become too short for the present one.
    void setCount(std::size_t count);
    /// By -1 or 1; at either end the page stays.
    void turn(int direction);
    void rewind() { pageNum = 1; }

    std::size_t first() const { return static_cast<std::size_t>(pageNum - 1) * numPerPage; }
    std::size_t rowsShown() const;

    /// Up to three dots, which tell the first, a middle and the last page apart.
    void showIndicators(const Group& parent, Point centre) const;

private:
    int totalPages() const { return static_cast<int>((count + numPerPage - 1) / numPerPage); }

    int pageNum = 1;
    std::size_t count = 0;
};

} // namespace vantrel
