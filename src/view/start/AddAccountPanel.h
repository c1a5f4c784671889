#pragma once

#include <string>

#include "view/kit/Screen.h"

namespace vantrel {

/// The start screen's form for an account that exists already: e-mail, password and server. What
/// was typed lives only in the fields, and so never outlasts the panel.
class AddAccountPanel final : public Screen {
public:
    explicit AddAccountPanel(Kit& kit) : Screen(kit) {}

    void show(const Group& dialog, Action onBack);
    void close();
    /// In place of the title.
    void showError(const std::string& text);
    const std::string& serverName() const { return select_server_name; }

private:
    void addServerChooser();
    void chooseServerCallback(int direction);
    void checkAccountCallback();

    Group layer;
    Text titleText;
    Text serverNameText;
    TextField email_input;
    TextField password_input;
    /// From 0. It lasts for the run of the app.
    int choose_server_index = 0;
    std::string select_server_name;
};

} // namespace vantrel
