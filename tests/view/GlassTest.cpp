#include <QImage>

#include <gtest/gtest.h>

#include "platform/scene/Renderer.h"
#include "platform/scene/StageCore.h"
#include "support/TestPlatform.h"
#include "view/kit/Glass.h"

namespace vantrel {
namespace {

struct Glass : testing::Test, TestPlatform {
    /// How bright the middle of a panel shows over a backdrop of that colour.
    int brightnessOver(Color behind, const Picture& frame) {
        const Group root = platform.stage.root();
        root.clear();
        root.addRect({0, 0, 800, 480}, behind);
        addGlass(root, frame, contentCentre, {330, 190});
        detail::Renderer& renderer = platform.stage.core().renderer();
        renderer.update();
        const QRgb pixel =
            renderer.frame().pixel(renderer.frame().width() / 2, renderer.frame().height() / 2);
        return qRed(pixel) + qGreen(pixel) + qBlue(pixel);
    }
};

TEST_F(Glass, NothingBehindAPanelShowsThroughIt) {
    // The frames of popups that stand over the map, over other screens and over everything.
    for (const char* frame : {"res/ui/target_bg.png", "res/ui/target_bg_npc.png", "res/ui/bookmark_bg.png",
                              "res/ui/tab_bg2.png", "res/ui/error_msg_bg.png", "res/ui/notice_bg2.png"}) {
        SCOPED_TRACE(frame);
        EXPECT_LE(brightnessOver({255, 255, 255}, frame) - brightnessOver({0, 0, 0}, frame), 3 * 2);
    }
}

} // namespace
} // namespace vantrel
