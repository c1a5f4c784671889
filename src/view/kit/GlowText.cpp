/*
 * Lays a sharp text over a blurred snapshot of the same words. The text is shrunk first, because
 * the snapshot takes both its surface size and its style from the fitted text.
 */
#include "view/kit/GlowText.h"

#include "view/kit/DisplayUtil.h"

namespace vantrel {
namespace {

constexpr double blurSize = 8;

} // namespace

GlowText::GlowText(const Group& parent, std::string_view value, Point at, const TextStyle& style,
                   double maxWidth)
    : layer(parent.addGroup(at)), text(layer.addText(value, {}, style)) {
    if (maxWidth > 0)
        DisplayUtil::shortenText(text, maxWidth);
    // Twice the text's size holds it whatever its anchor.
    const Size surface{2 * (text.width() + blurSize), 2 * (text.height() + blurSize)};
    layer.addSnapshot({}, surface, blurSize).addText(value, {}, text.style());
    text.toFront();
}

} // namespace vantrel
