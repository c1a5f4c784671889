/*
 * Checks `misplacedTexts` against small hand-built drawings and then against the scene of a
 * running journey. In the drawings, the order of the chained calls is the stacking order, and that
 * decides which picture a text is written on and what hides one text from another. Each drawing
 * expects one fault or none, so a second, unexpected fault fails the case as well.
 */
#include <gmock/gmock.h>

#include "journeys/Journey.h"
#include "journeys/TextPlaces.h"
#include "view/kit/Styles.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The visible area for the table's cases. With the slack of 3 a fixed text may reach x 803, so
// "Galaxy" at 770 with width 60 ends at 830 and is reported.
constexpr Rect phone{0, 0, 800, 480};
// The path has to start with "res/ui/", since a picture from elsewhere is not taken for a frame
// and could never be run out of.
constexpr std::string_view button = "res/ui/button_bg3.png";

/// A screen drawn from bottom to top, as the survey reports it.
struct Drawing {
    Drawing& image(std::string_view path, Rect at, bool movable = false) {
        seen.images.push_back(object(path, at, at, movable));
        return *this;
    }
    // Pass `shown` for a text that its list cuts off; without it the whole box counts as visible.
    Drawing& text(std::string_view content, Rect at, bool movable = false, std::optional<Rect> shown = {}) {
        seen.texts.push_back(object(content, at, shown.value_or(at), movable));
        return *this;
    }

    // Pictures and texts draw their numbers from the same counter, which makes their `order`
    // values comparable across the two lists.
    SeenObject object(std::string_view content, Rect at, Rect shown, bool movable) {
        return {.content = std::string(content),
                .bounds = at,
                .shown = shown,
                .canBeMoved = movable,
                .order = order++};
    }

    StageContents seen;
    std::size_t order = 0;
};

struct Case {
    const char* what;
    Drawing drawing;
    const char* fault; ///< Part of the one fault expected, or nothing.
};

TEST(TextPlaces, TellsTextOutOfItsPlaceFromTextThatFits) {
    // Some numbers behind the cases: the wide label spans x 90 to 280, while its button with slack
    // spans 97 to 273. "Belmos" ends at y 0 and "[FT]Korvath" starts at -1, so they share 1 point,
    // less than 0.35 of 16. The two "Lv. 4" labels count as text and shadow when 1 point apart,
    // but not when 7 apart. The scrolled row is judged by its shown part, which ends at y 380 like
    // the panel.
    const Case cases[] = {
        {"a label on its button",
         Drawing().image(button, {100, 100, 170, 37}).text("Send", {160, 110, 50, 17}), nullptr},
        {"a label wider than its button",
         Drawing().image(button, {100, 100, 170, 37}).text("Send the whole fleet", {90, 110, 190, 17}),
         "\"Send the whole fleet\" (90,110 190x17) runs out of \"res/ui/button_bg3.png\""},
        {"a label that hangs below its row",
         Drawing().image("res/ui/list_row.png", {0, 100, 600, 40}).text("Metal", {20, 130, 60, 20}),
         "runs out of"},
        {"a name beside a ship's picture",
         Drawing()
             .image("res/ship/pirate_ship.png", {100, 100, 40, 40})
             .text("Black Corsair", {60, 112, 120, 16}),
         nullptr},
        {"a name at the rim of a star system",
         Drawing()
             .image("res/ui/starview_system_green.png", {200, 50, 330, 330})
             .text("Pirates", {170, 260, 70, 16}),
         nullptr},
        {"a row scrolled half out of the list's fixed panel",
         Drawing()
             .image("res/ui/resource_overview_list_bg.png", {100, 100, 500, 280})
             .text("10K Crystal", {120, 370, 150, 23}, true, Rect{120, 370, 150, 10}),
         nullptr},
        {"a label over another",
         Drawing().text("Metal", {100, 100, 60, 18}).text("Crystal", {130, 105, 60, 18}),
         "\"Crystal\" (130,105 60x18) lies over \"Metal\" (100,100 60x18)"},
        {"a label over another of the same words",
         Drawing().text("Lv. 4", {460, 100, 30, 15}).text("Lv. 4", {467, 101, 30, 15}), "lies over"},
        {"a shadow a point off",
         Drawing().text("Lv. 4", {467, 101, 30, 15}).text("Lv. 4", {466, 100, 30, 15}), nullptr},
        {"two lines whose boxes touch",
         Drawing().text("Belmos", {47, -16, 49, 16}, true).text("[FT]Korvath", {38, -1, 66, 17}, true),
         nullptr},
        {"a dialog's label over one of the screen beneath",
         Drawing()
             .text("Metal", {100, 100, 60, 18})
             .image("res/ui/tab_bg2.png", {50, 50, 300, 200})
             .text("Crystal", {110, 100, 60, 18}),
         nullptr},
        {"a fixed label off the screen", Drawing().text("Galaxy", {770, 10, 60, 18}), "leaves the screen"},
        {"a label on the map, off the screen", Drawing().text("Galaxy", {770, 10, 60, 18}, true), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> faults = misplacedTexts(c.drawing.seen, phone);
        // A null `fault` must not reach `HasSubstr`, which needs a string, so it selects the check
        // for an empty list.
        if (c.fault)
            EXPECT_THAT(faults, ElementsAre(HasSubstr(c.fault)));
        else
            EXPECT_THAT(faults, IsEmpty());
    }
}

/// The same on the real scene: a label put on a button of the base, too long for it.
TEST(TextPlaces, FindsAnOverflowingLabelOnTheScreen) {
    Journey journey("newcomer");
    const Rect visible = journey.platform().device.visibleArea();
    // The scene has to start without faults, or the check at the end could not pin its single
    // fault on the added label.
    EXPECT_THAT(misplacedTexts(journey.look(), visible), IsEmpty());

    const Group layer = journey.platform().stage.root().addGroup(visible.centre());
    // The picture goes in before the text, because only a picture with a lower order can be the
    // ground of a text.
    layer.addImage(Picture(button), {}, Size{170, 37});
    layer.addText("Send every ship of the fleet", {}, type::medium(20));
    EXPECT_THAT(misplacedTexts(journey.look(), visible),
                ElementsAre(HasSubstr("\"Send every ship of the fleet\"")));
}

} // namespace
} // namespace vantrel
