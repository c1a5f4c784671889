#pragma once

#include "model/screens/ILuckBoxView.h"
#include "view/kit/Screen.h"

namespace vantrel {

/// The silver and the golden luck box, each with its free openings, its keys and the list of what it
/// may hold; and after an opening, the prizes won. The server decides whether a box opens.
class LuckBoxView final : public Screen, public ILuckBoxView {
public:
    explicit LuckBoxView(Kit& kit) : Screen(kit) {}

    void show(bool showPrizes) override;

private:
    /// The values are the server's.
    enum Box { silver = 1, gold };
    struct Card;

    Card cardOf(Box box) const;
    void showLuckBox();
    void drawCard(Box box);
    void showBoxContent();
    void drawPrizes();

    void openBox(Box box);
    void infoButtonCallback(Box box);
    void onClickOKButton();

    Group layer;
    Group boxGroup;
    Group contentGroup;
};

} // namespace vantrel
