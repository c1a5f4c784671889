#pragma once

#include "view/alliance/AlliancePane.h"

namespace vantrel {

/// The members and the applications to join, on two tabs, with what the player's role may do to
/// each: the owner promotes, demotes, hands over and expels, senators expel, both answer
/// applications, and everyone writes to anyone.
class MembersPage final : public AlliancePane {
public:
    /// Tab 2 opens on the applications, any other on the members.
    MembersPage(AllianceView& screen, int tabIndex) : AlliancePane(screen), tabIndex(tabIndex) {}

    void draw() override;
    bool needsMembership() const override { return true; }
    /// Drawn again on the tab that shows, with the rights of the role that the answer gives.
    AnswerRedraw afterAnswer() override;
    std::string title() const override;

private:
    /// Both lists draw only the rows near the window, as an alliance may have thousands.
    void drawMembers(const Group& tab);
    void drawMember(const Group& row, const ScrollView& list, double width, const AllianceMember& member);
    void drawApplications(const Group& tab);
    void drawApplication(const Group& row, const ScrollView& list, double width,
                         const AllianceRequest& request);
    void drawMemberButtons(const Group& row, const ScrollView& list, const AllianceMember& member);
    /// Sends `request` with the member's id once the player has said yes to the question about `name`,
    /// the language's `phrase` with the name in place.
    void confirm(const std::string& phrase, const std::string& name, std::function<void()> request);

    int tabIndex;
    TabView tabview;
    AllianceRole role = AllianceRole::member;
};

} // namespace vantrel
