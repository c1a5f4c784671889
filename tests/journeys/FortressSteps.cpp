/*
 * Finds a title's row by its picture and taps the grant text level with it, dragging the list
 * between looks.
 */
#include "journeys/FortressSteps.h"

#include <cmath>

#include "model/data/Units.h"

namespace vantrel {

void grantTitle(Journey& player, int titleId) {
    const std::string icon = TitleIcons(titleId);
    const std::string& grant = player.lang().word_grant;
    for (int flick = 0; flick < 3; ++flick) {
        const StageContents seen = player.look();
        for (const SeenObject& image : seen.images) {
            // A row cut by the list's edge shows less than its full height; it is passed over
            // until a drag brings all of it in.
            if (image.content != icon || image.shown.height < image.bounds.height)
                continue;
            for (const SeenObject& text : seen.texts) {
                if (text.content == grant && std::abs(text.shown.centre().y - image.shown.centre().y) < 8) {
                    player.tap(text.shown.centre());
                    player.wait(500);
                    return;
                }
            }
        }
        player.drag({200, 420}, {200, 200});
        player.wait(1000);
    }
    ADD_FAILURE() << "no grant button beside the icon of title " << titleId;
}

} // namespace vantrel
