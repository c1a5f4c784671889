#pragma once

#include "model/screens/INoticeView.h"
#include "platform/NativeViews.h"
#include "view/kit/Button.h"

namespace vantrel {

class Kit;

/// The modal dialog, in its eight styles. NoticeContent.cpp draws what the styles add to the frame.
class NoticeView final : public INoticeView {
public:
    explicit NoticeView(Kit& kit) : kit(kit) {}

    using INoticeView::show;
    void show(const Notice& notice) override;
    /// Under the title "Notice": a message to confirm, and a question.
    void tell(std::string text);
    void ask(std::string text, Action onYes);
    void close() override;
    bool isShowing() const override { return background.exists(); }
    bool shows(std::string_view text) const override { return isShowing() && notice.text == text; }
    /// Raises an open notice above what was opened after it.
    void toFront() const { background.toFront(); }

private:
    void drawFrame();
    void drawContent();
    void drawButtons();
    void doCallbackThenExit();

    void drawCosts(const RichCostTable& table);
    void drawRepairCosts(const RichCostTable& table);
    void drawPrices(const SpeedUpPriceTable& prices);
    void drawConfirmField();
    bool isConfirmed() const;
    void drawCoordinates(const OwnPlanet& planet);
    void enableOkWhenMoved();

    Kit& kit;
    Notice notice;
    Group background;
    /// Its origin is the middle of the frame.
    Group panel;
    Button btn_yes;
    TextField confirmTextInput;
    MovePlanetTarget target;
};

} // namespace vantrel
