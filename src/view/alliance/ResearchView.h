#pragma once

#include <map>
#include <memory>

#include "model/screens/IResearchView.h"
#include "view/kit/Screen.h"

namespace vantrel {

class TechTreeNode;

/// The alliance's technologies as a tree that scrolls sideways. A node shows a technology's level;
/// a tap opens its popup with the cost against the alliance's stock, the unmet requirements or the
/// time, and the key that researches it, or the progress and the cancel key of one under way. Every
/// alliance answer builds the tree anew, scrolled as the player left it.
class ResearchView final : public Screen, public IResearchView {
public:
    explicit ResearchView(Kit& kit);
    ~ResearchView() override;

    void setParent(const Group& layer) override { Screen::setParent(layer); }
    void show() override;
    bool isShowing() const override { return bool(layer); }
    void updateTimeLabel(Seconds left) override;
    void closeButtonCallback();
    void destroy();
    void reset() override;

    /// Selects a technology's node and opens its popup, bringing it into view.
    void selectNode(int techId);

private:
    Group layer;
    ScrollView tree;
    Group popups;
    std::map<int, std::unique_ptr<TechTreeNode>> exploreTechNodes;
    /// The remaining time in the popup of the research under way.
    Text timeText;

    friend class TechTreeNode;
};

} // namespace vantrel
