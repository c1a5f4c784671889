/*
 * Goes through the chat's channels, rules, blocking and sending as a veteran, then opens it as a
 * newcomer without an alliance. The block list is looked at twice, before and after blocking, so
 * that both its empty and its filled state appear.
 */
#include "journeys/Tour.h"
#include "model/screens/IChatView.h"

namespace vantrel {
namespace {

constexpr Point aLine{200, 300}, outside{20, 240};

const TourLeg chat("chat", "veteran", [](Tour& tour) {
    const Lang& lang = tour.lang();
    tour.see("strip");
    tour.pressImage(ui::chatStrip);
    tour.see("world");
    tour.pressImage("res/ui/switch_channel.png");
    tour.see("channels");
    tour.press("Русский");
    tour.press(lang.phrase_chat_rule);
    tour.see("rules");
    tour.tap(outside);
    tour.press(lang.phrase_block_list);
    tour.see("nobody-blocked");
    tour.pressImage(ui::closeButton);

    // The tap must land on a chat line, since the operations popup belongs to that line.
    tour.tap(aLine);
    tour.see("operations");
    tour.press(lang.word_block);
    tour.see("block-question");
    tour.press(lang.word_ok);
    tour.see("block-done");
    tour.wait(5000);
    tour.tap(outside);
    tour.press(lang.phrase_block_list);
    tour.see("blocked");
    tour.pressImage(ui::closeButton);

    tour.press(lang.word_alliance);
    tour.fill(0,
              "The quick brown fox jumps over the lazy dog, and then it jumps over the lazy dog once more");
    // Looked at before sending, while the long text is still in the field.
    tour.see("typing");
    tour.press(lang.word_send);
    tour.see("alliance");
});

const TourLeg chatAlone("chatAlone", "newcomer", [](Tour& tour) {
    tour.game().screens.chatView->show();
    tour.wait(500);
    tour.see("no-alliance");
});

} // namespace
} // namespace vantrel
