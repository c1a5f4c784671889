#pragma once

#include "platform/NativeViews.h"

namespace vantrel {

class Kit;
enum class UsingItemContext;

/// The current planet's name, fields, temperature and position. Here the player renames it, and reaches
/// the items that enlarge or boost it.
class PlanetInfoDialog {
public:
    explicit PlanetInfoDialog(Kit& kit) : kit(kit) {}

    void show(const Group& parent);
    /// Shows the present figures if it is open. A name that is being typed stays.
    void refresh();
    /// The server has accepted the name sent last.
    void acceptNewName();
    /// Also drops a name that the server has not accepted.
    void close();

private:
    void drawRow(int index, std::string_view label, std::string_view value) const;
    void drawButtons();
    void editName();
    void confirm();
    void showError();
    void pickItem(UsingItemContext context);

    Kit& kit;
    Group planetInfoLayer;
    Group rows;
    Group editor;
    TextField editPlanetNameField;
    Text errorText;
    std::optional<std::string> newPlanetName;
};

} // namespace vantrel
