#pragma once

#include <string>

#include "view/kit/Kit.h"

namespace vantrel {

/// Turns a guest into a registered account. The dialog lasts until it is cancelled or `parent` goes,
/// as it does when a successful answer draws the settings anew.
void showSignUpDialog(Kit& kit, const Group& parent);
/// Changes the player's name, and lasts as long.
void showRenameDialog(Kit& kit, const Group& parent);

/// The message for the first check that the entries fail, or "".
std::string checkAccountValidity(const Lang& lang, const std::string& email, const std::string& password,
                                 const std::string& again);
std::string checkNicknameValidity(const Lang& lang, const std::string& name);

} // namespace vantrel
