#pragma once

#include "view/alliance/AlliancePane.h"

namespace vantrel {

/// The alliances that a search finds, each leading to its own page. The page keeps its list and the
/// text typed while an alliance's page lies over it.
class SearchAlliance final : public AlliancePane {
public:
    using AlliancePane::AlliancePane;

    void draw() override;
    /// A search answer redraws the list and leaves the field as it is.
    AnswerRedraw afterAnswer() override;

    void displaySearchResult();

private:
    void searchButtonCallback();

    TextField searchAllianceInputField;
    ScrollView searchAllianceListview;
    bool isSearchedOnce = false;
};

} // namespace vantrel
