#pragma once

#include <string>

#include "model/state/AllianceRecords.h"
#include "view/kit/Kit.h"

namespace vantrel {

class AllianceView;

/// What an alliance answer does to the pane on top of the stack.
enum class AnswerRedraw {
    /// The stack goes, and the top page that the new state calls for is drawn: the creation page, the
    /// alliance applied to, or the home.
    topPage,
    /// The pane draws itself again in place.
    pane,
    /// Nothing: the pane shows pages of its own that the answer knows nothing of.
    nothing,
};

/// One page of the alliance screen. `AllianceView` keeps the open panes in a stack and alone decides
/// which shows, what the corner button does and when a pane goes; a pane only draws into its group
/// and says how it takes an answer and the back action. A pane never removes itself: it asks the
/// screen, which frees it after the event that closed it.
class AlliancePane {
public:
    explicit AlliancePane(AllianceView& screen);
    AlliancePane(const AlliancePane&) = delete;
    virtual ~AlliancePane();

    /// Draws the whole pane into `page`, which is empty.
    virtual void draw() = 0;

    /// The creation page, the alliance applied to and the home: back from them closes the screen,
    /// and a pane opened from them takes their place instead of lying over them.
    virtual bool isTopPage() const { return false; }
    /// Pages that show the alliance from within. When an answer says that the player has none any
    /// more, they give way to the top page whatever `afterAnswer` says.
    virtual bool needsMembership() const { return false; }
    /// What an alliance answer redraws while this pane is on top. A pane that redraws a part of
    /// itself does so here and says `nothing`.
    virtual AnswerRedraw afterAnswer() { return AnswerRedraw::topPage; }
    /// The back action, while this pane is on top: true when it stepped back within itself, as the
    /// creation's second step does to its first.
    virtual bool stepBack() { return false; }
    /// True when the corner button shows the arrow that leads back while this pane is on top.
    virtual bool leadsBack() const { return !isTopPage(); }
    /// The title while this pane is on top; empty for the screen's own.
    virtual std::string title() const { return {}; }

    /// Set by the screen: the pane's own group, in the screen's layer.
    Group page;

protected:
    AllianceView& screen;
    Kit& kit;
    Game& game;
    const Lang& lang;
    PlayerData& playerData;
    User& user;
};

} // namespace vantrel
