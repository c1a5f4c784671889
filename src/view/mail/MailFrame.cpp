/*
 * Builds the common page around a mail. The constructor lays the backdrop, panel, top bar and back
 * button into a new layer and works out `headY` and `footY`, from which later drawing is measured.
 * `showHead` and `showPlace` then add their text just above and below `headY`, so they need a
 * frame built with a kit, not a default one. What fills `content` is left to the callers.
 */
#include "view/mail/MailFrame.h"

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "util/StringUtil.h"
#include "util/SystemInfo.h"
#include "view/kit/Captions.h"
#include "view/kit/Places.h"

namespace vantrel {
namespace {

constexpr double headLine = 27;
// The content ends at 69 + 346 = 415 and the panel at 62 + 408 = 470, so `footLine` at 442 lies
// about midway in the strip left for the buttons.
constexpr Rect panelArea{10, 62, 780, 408}, contentArea{20, 69, 760, MailFrame::contentHeight};
constexpr double footLine = 442;
constexpr ButtonStyle backButton{"res/ui/back_button.png", {80, 36}};
constexpr double backX = 56;

constexpr double iconX = 130, headX = 160, headRight = 784, headLineGap = 11;
// The widths keep the two sides apart: the subject may reach 160 + 480 = 640, while the time
// starts no further left than 784 - 130 = 654. Below them the sender ends by 480 and the place
// starts at 494 or later.
constexpr double subjectWidth = 480, fromWidth = 320, timeWidth = 130, placeWidth = 290;
constexpr TextStyle subjectStyle = type::bold(16, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle fromStyle = type::body(15, COLOR_LIGHT_BLUE, anchor::left);
constexpr TextStyle timeStyle = type::body(14, COLOR_LIGHT_BLUE, anchor::right);
constexpr TextStyle placeStyle = type::body(15, COLOR_YELLOW, anchor::right);

// A type that is none of the three named ones reads as a planet.
std::string targetWord(const Lang& lang, int bodyType) {
    switch (bodyType) {
    case UnitID::OUTPOST_TYPE: return "Outpost";
    case UnitID::FORTRESS_TYPE: return "Fortress";
    case UnitID::MOON_TYPE: return lang.word_moon_noun;
    default: return lang.word_planet_noun;
    }
}

} // namespace

MailFrame::MailFrame(Kit& kit, const Group& parent, Action onBack) : layer(kit.layer(parent)) {
    const SystemInfo& systemInfo = kit.game.systemInfo;
    const Rect screen = systemInfo.actualArea();
    content = systemInfo.stretched(contentArea);
    headY = screen.y + headLine;
    footY = footLine - systemInfo.offsetY;

    kit.backdrop(layer, "res/ui/resource_building_bg.png");
    layer.addImage(panelPicture, systemInfo.stretched(panelArea));
    kit.topBar(layer, "res/ui/back_title_bar.png");
    kit.button(layer, backButton, {backX, headY}, std::move(onBack));
    buttons = layer.addGroup();
}

void MailFrame::showHead(const Lang& lang, std::string_view subject, std::string_view from,
                         std::string_view time) const {
    layer.addImage("res/ui/read_mail.png", Point{iconX, headY});
    DisplayUtil::addOneLine(layer, labelled(lang, lang.word_subject, StringUtil::formatHtmlString(subject)),
                            {headX, headY - headLineGap}, subjectStyle, subjectWidth);
    DisplayUtil::addOneLine(layer, labelled(lang, lang.word_from, from), {headX, headY + headLineGap},
                            fromStyle, fromWidth);
    DisplayUtil::addOneLine(layer, time, {headRight, headY - headLineGap}, timeStyle, timeWidth);
}

void MailFrame::showPlace(const Lang& lang, const std::string& label, const std::string& coords,
                          int bodyType) const {
    // Without coordinates the word for the target is dropped too, so the label gets an empty
    // value.
    const std::string place =
        coords.empty() ? "" : fillIn(lang.phrase_place_at_coords, coords, targetWord(lang, bodyType));
    DisplayUtil::addOneLine(layer, labelled(lang, label, place), {headRight, headY + headLineGap}, placeStyle,
                            placeWidth);
}

std::string reportCoordsText(const ReportCoords& coords, char separator) {
    // `showPlace` takes this empty text to mean that no place is known.
    if (!coords)
        return "";
    const auto [galaxy, system, position] = *coords;
    return coordsText(galaxy, system, position, separator);
}

} // namespace vantrel
