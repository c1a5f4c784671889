#pragma once

#include <string>
#include <string_view>

#include "view/kit/Kit.h"

namespace vantrel {

/// A modal frame with a title and a web view. Its owner loads the page and adds the way out.
struct PageDialog {
    PageDialog(Kit& kit, const Group& parent, std::string_view title, Rect pageArea);

    Group layer;
    WebView page;
};

/// The address of `path`, which begins with "/", on the host that a setting names.
std::string pageOnHost(const Game& game, std::string_view hostSetting, std::string_view path);

} // namespace vantrel
