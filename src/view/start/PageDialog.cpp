/*
 * Builds a modal frame around a web view and joins a configured host with a path.
 */
#include "view/start/PageDialog.h"

#include "platform/Platform.h"
#include "view/kit/Dialog.h"

namespace vantrel {
namespace {

constexpr DialogStyle frameStyle{.size = {508, 350}, .titleY = 110, .titleWidth = 320};

} // namespace

// The page is created inside layer, so layer must stay declared before page.
PageDialog::PageDialog(Kit& kit, const Group& parent, std::string_view title, Rect pageArea)
    : layer(addDialog(kit, parent, frameStyle, title)), page(kit.webView(layer, pageArea)) {}

std::string pageOnHost(const Game& game, std::string_view hostSetting, std::string_view path) {
    std::string host = game.platform.config.get(hostSetting);
    // One closing slash is dropped, since path brings its own: "host/" and "/a" give "host/a".
    if (host.ends_with('/'))
        host.pop_back();
    return host.append(path);
}

} // namespace vantrel
