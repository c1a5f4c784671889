#include "view/start/PageDialog.h"

#include "platform/Platform.h"

namespace vantrel {
namespace {

constexpr Size frameSize{508, 350};
constexpr Point titleAt = contentCentre + Point{0, -130};
constexpr TextStyle titleStyle{font::helvetica, 22, {31, 165, 213}};
constexpr double titleWidth = 320;

} // namespace

PageDialog::PageDialog(Kit& kit, const Group& parent, std::string_view title, Rect pageArea)
    : layer(kit.modalLayer(parent)) {
    layer.addImage(picture::dialogFrame, contentCentre, frameSize);
    DisplayUtil::addFittedText(layer, title, titleAt, titleStyle, titleWidth);
    page = kit.webView(layer, pageArea);
}

std::string pageOnHost(const Game& game, std::string_view hostSetting, std::string_view path) {
    std::string host = game.platform.config.get(hostSetting);
    if (host.ends_with('/'))
        host.pop_back();
    return host.append(path);
}

} // namespace vantrel
