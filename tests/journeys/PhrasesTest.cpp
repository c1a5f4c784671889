/*
 * Plays two journeys through the game's screens once per language and checks that each screen
 * shows the label that the table of phrases gives for it. The buttons are pressed by the words of
 * the live Lang object, while the expected texts come from the table. One player serves the whole
 * loop, so each step closes the screens it opened before the next language begins. The helper
 * with() puts a number or name into a phrase, and notifications() reads the texts scheduled while
 * the game is suspended.
 */
#include <string>

#include "journeys/AllianceSteps.h"
#include "journeys/FleetSteps.h"
#include "journeys/GalaxySteps.h"
#include "model/data/LangController.h"
#include "model/data/UnitID.h"
#include "model/screens/IAchievementView.h"
#include "model/screens/ICrewView.h"
#include "model/screens/IInfoView.h"
#include "model/screens/IMailView.h"
#include "model/screens/IPlanetView.h"
#include "model/screens/IResearchView.h"
#include "model/state/RankRecords.h"
#include "view/economy/items/ItemWidgets.h"

namespace vantrel {
namespace {

/// The labels that English sets word after word, as each language says them. A "#" stands for the
/// number or name that the screen puts in.
struct Phrases {
    // The code is what setUserLang receives, and it also names the language in a failure message.
    std::string_view code;
    std::string_view membersTitle, intelTitle, notesTitle;
    std::string_view allianceRank;
    std::string_view kick, days;
    std::string_view upgrading, level;
    std::string_view crewBonus;
    std::string_view fleetMoves;
    std::string_view record;
    std::string_view rapidFire;
    std::string_view nextCapacity;
    std::string_view efficiency;
    std::string_view partlyFilled, lackingCruisers;
    std::string_view useItem;
    std::string_view darkMatterNeeded;
    std::string_view battlefield;
    std::string_view levelDone, amountDone;
    std::string_view moveRandom, moveCost;
    std::string_view bookmarkTitle;
};

// The strings of a row are matched to the members of Phrases by position alone, and all have the
// same type, so two swapped lines still compile and fail only when the test runs. A new member
// needs its string at the same place in every row. "Raiders", "2nd", "7", "Nova Crate", [2.3.4]
// and the 4 cruisers are written out here because the tests below set up exactly these values;
// change both together.
constexpr Phrases phrases[] = {
    {"en",
     "Alliance Members",
     "Alliance Intel",
     "Alliance Notes",
     "Alliance Rank",
     "Remove this member from the alliance? #",
     "# days",
     "Upgrading to level #",
     "Level #",
     "Cruiser Attack +#%",
     "-1 Moves",
     "Rank 2nd  Group 7",
     "Against Light Fighter: ",
     "Next level Storage: ",
     "Efficiency: #%",
     "\"Raiders\" could only be partly filled.",
     "# Cruiser,  ",
     "Use Nova Crate",
     "# Dark Matter needed. Visit the store?",
     "Battlefield: [2.3.4] Moon",
     "Your order for Metal Mine Level# is complete.",
     "Your order for 4 Cruiser is complete.",
     "Relocate (random)",
     "costs # Dark Matter. Buildings",
     "Add Bookmark:  [ "},
    {"ru",
     "Участники альянса",
     "Разведка альянса",
     "Заметки альянса",
     "Место альянса",
     "Исключить # из альянса?",
     "# дн.",
     "Улучшение до уровня #",
     "Уровень #",
     "Атака крейсеров +#%",
     "Ходы: -1",
     "Место: 2nd  Группа: 7",
     "Цель — Истребитель: ",
     "Ёмкость на след. уровне: ",
     "КПД: #%",
     "«Raiders» заполнен лишь частично.",
     "Крейсер: #  ",
     "Применить: Nova Crate",
     "Требуется # ед. тёмной материи. Открыть магазин?",
     "Место боя: Луна [2.3.4]",
     "Ваш заказ выполнен: Рудник, уровень #.",
     "Ваш заказ выполнен: Крейсер, 4 шт.",
     "Переезд (случайно)",
     ": # ед. тёмной материи. Здания",
     "В закладки:  [ "},
    {"de",
     "Allianzmitglieder",
     "Allianzaufklärung",
     "Allianznotizen",
     "Allianzrang",
     "# aus der Allianz entfernen?",
     "# Tg.",
     "Ausbau auf Stufe #",
     "Stufe #",
     "Angriff der Kreuzer +#%",
     "Züge: -1",
     "Platz: 2nd  Gruppe: 7",
     "Ziel – Leichter Jäger: ",
     "Kapazität nächste Stufe: ",
     "Leistung: #%",
     "„Raiders“ konnte nur teilweise gefüllt werden.",
     "Kreuzer: #  ",
     "Nutzen: Nova Crate",
     "# Dunkle Materie benötigt. Zum Shop?",
     "Kampfort: Mond [2.3.4]",
     "Dein Auftrag ist erledigt: Metallmine, Stufe #.",
     "Dein Auftrag ist erledigt: 4 × Kreuzer.",
     "Umziehen (zufällig)",
     "kostet # Dunkle Materie. Gebäude",
     "Merken:  [ "},
    // French sets a no-break space before a colon or a question mark.
    {"fr",
     "Membres de l'alliance",
     "Renseignements de l'alliance",
     "Notes de l'alliance",
     "Rang de l'alliance",
     "Exclure # de l'alliance\u00a0?",
     "# j",
     "Passage au niveau #",
     "Niveau #",
     "Attaque des croiseurs +#%",
     "Actions\u00a0: -1",
     "Rang\u00a0: 2nd  Groupe\u00a0: 7",
     "Contre Chasseur léger\u00a0: ",
     "Capacité au niveau suivant\u00a0: ",
     "Rendement\u00a0: #%",
     "«\u00a0Raiders\u00a0» n'a pu être rempli qu'en partie.",
     "Croiseur\u00a0: #  ",
     "Utiliser\u00a0: Nova Crate",
     "# unités de matière noire requises. Aller à la boutique\u00a0?",
     "Lieu du combat\u00a0: Lune [2.3.4]",
     "Votre commande est terminée\u00a0: Mine de métal, niveau #.",
     "Votre commande est terminée\u00a0: 4 × Croiseur.",
     "Déplacer (au hasard)",
     "coûte # unités de matière noire. Bâtiments",
     "Ajouter un favori\u00a0:  [ "},
    {"cn",
     "联盟成员",
     "联盟情报",
     "联盟留言板",
     "联盟排名",
     "要将#移出联盟吗？",
     "#天",
     "正在升至#级",
     "#级",
     "巡洋舰攻击 +#%",
     "消耗行动力1",
     "排名：2nd  组别：7",
     "克制轻型战机：",
     "下一级容量：",
     "效率：#%",
     "“Raiders”未能全部编入。",
     "#艘巡洋舰  ",
     "使用Nova Crate",
     "需要#暗物质才能完成。要前往商店吗？",
     "战场：月球 [2.3.4]",
     "你的金属矿（#级）已完成。",
     "你的巡洋舰×4已完成。",
     "迁移星球（随机）",
     "随机迁移需要#暗物质。建筑",
     "添加书签：[ "},
    {"tw",
     "聯盟成員",
     "聯盟情報",
     "聯盟留言板",
     "聯盟排名",
     "要將#移出聯盟嗎？",
     "#天",
     "正在升至#級",
     "#級",
     "巡洋艦攻擊 +#%",
     "消耗行動力1",
     "排名：2nd  組別：7",
     "剋制輕型戰機：",
     "下一級容量：",
     "效率：#%",
     "「Raiders」未能全部編入。",
     "#艘巡洋艦  ",
     "使用Nova Crate",
     "需要#暗物質才能完成。要前往商店嗎？",
     "戰場：月球 [2.3.4]",
     "你的金屬礦（#級）已完成。",
     "你的巡洋艦×4已完成。",
     "遷移星球（隨機）",
     "隨機遷移需要#暗物質。建築",
     "加入書籤：[ "},
};

/// A battle report shared in the alliance, fought over the moon at [2.3.4].
const SharedReportEntry sharedBattle{
    .type = 201,
    .name = "Lyra",
    .mail_detail = R"({"attacker": {"name": "Ada", "koords": [1, 234, 5], "units": 120, "losts": 7},
        "defender": {"name": "Bo", "koords": [2, 3, 4, 3], "units": 80, "losts": 79},
        "result": "a", "steal": [0, 0, 0], "debris": 0})"};

// Suspending the player makes the game schedule its notifications. They are returned in the
// notifier's own order, which the caller compares too.
std::vector<std::string> notifications(AllianceJourney& player) {
    player.suspend();
    std::vector<std::string> texts;
    for (const LocalNotification& scheduled : player.platform().notifier.scheduled())
        texts.push_back(scheduled.text);
    // The texts are already copied by now, so whatever resuming does to the schedule cannot change
    // the result, and the journey can go on.
    player.resume();
    return texts;
}

// Fills the first "#" of a phrase: with("Level #", "7") gives "Level 7". A phrase without the mark
// comes back unchanged, and a second mark would stay as it is.
std::string with(std::string_view phrase, const std::string& value) {
    std::string text(phrase);
    // The test for npos is needed because replace() throws when its position lies beyond the end
    // of the text.
    if (const std::size_t at = text.find('#'); at != std::string::npos)
        text.replace(at, 1, value);
    return text;
}

// The steps depend on one another: each starts from the place where the one before it left the
// player, and a popup left open would make later presses, or the next language, fail.
TEST(Phrases, EachLanguageSaysTheJoinedLabelsInItsOwnWords) {
    AllianceJourney leader("frontier");
    // The reference is taken before the first switch of language, so the presses below rely on
    // setUserLang changing the words of this same object.
    const Lang& lang = leader.lang();
    PlayerData& data = leader.playerData();
    // More cruisers than the planet holds, so that the bookmark falls short.
    leader.game().accountCache.addFleetBookmark("Raiders", {{UnitID::CRUISER, 100'000}});
    for (const Phrases& expected : phrases) {
        // Adds the language code to each failure in this round, as the same lines run for all six
        // languages.
        SCOPED_TRACE(expected.code);
        leader.game().langController.setUserLang(expected.code);

        // The rank's number follows the label as every "label: value" line of the home does.
        leader.openAlliance();
        EXPECT_TRUE(leader.showsPart(expected.allianceRank));
        leader.press(lang.word_intelligence);
        EXPECT_TRUE(leader.shows(expected.intelTitle));
        leader.pressImage(allianceUi::back);
        leader.press(lang.word_alliance_notes);
        EXPECT_TRUE(leader.shows(expected.notesTitle));
        leader.pressImage(allianceUi::back);

        leader.press(lang.word_members);
        EXPECT_TRUE(leader.shows(expected.membersTitle));
        EXPECT_TRUE(leader.shows(with(expected.days, "5")));
        // The topmost of the buttons to expel is on the last row, the senator's.
        leader.pressImage("res/ui/alliance_kick_btn.png");
        // The question is answered with cancel, so Lyra is still a member when the next language
        // asks it again.
        EXPECT_TRUE(leader.shows(with(expected.kick, "Lyra")));
        leader.press(lang.word_cancel);
        leader.pressImage(allianceUi::back);

        // The research under way opens its popup with the tree.
        leader.press(lang.word_research_noun);
        // The entry's level is the one being worked towards, so the level reached is one less: an
        // entry of level 6 is expected as "Upgrading to level 6" beside "Level 5". at(0) throws if
        // the scenario has no alliance research under way.
        const ResearchQueueEntry running = leader.playerData().alliance_researchQueue.at(0);
        EXPECT_TRUE(leader.shows(with(expected.upgrading, std::to_string(running.level))));
        EXPECT_TRUE(leader.shows(with(expected.level, std::to_string(running.level - 1))));
        leader.press(lang.word_close);
        leader.pressImage(allianceUi::close);

        // Hammer strengthens cruisers' attack by 9% at the scenario's level.
        leader.game().screens.crewView->show();
        leader.pressImage("res/officer/622.png");
        EXPECT_TRUE(leader.shows(with(expected.crewBonus, "9")));
        leader.pressImage("res/ui/outpost_troops_close.png");
        leader.press(lang.word_close);

        // The wizard opens on an attack with its target already given, which leaves only the ships
        // to choose.
        openWizard(leader, {.mission = UnitID::mission::ATTACK, .galaxy = 57, .system = 195, .planet = 5});
        // The ship page's fleet-size line ends with the moves that the mission costs.
        leader.press(lang.word_select);
        EXPECT_TRUE(leader.showsPart(expected.fleetMoves));
        leader.press(lang.phrase_my_fleets);
        leader.press("Raiders");
        // Read before the messages are checked, as the shortfall is the bookmark's 100,000 less
        // the cruisers at hand. With 300 available the text must name 99700, without a separator
        // for thousands.
        const std::int64_t cruisers = data.getItemInfo(UnitID::CRUISER)->available;
        EXPECT_TRUE(leader.showsPart(expected.partlyFilled));
        EXPECT_TRUE(leader.showsPart(with(expected.lackingCruisers, std::to_string(100'000 - cruisers))));
        leader.press(lang.word_ok);
        // The view is destroyed directly, so no button has to be found in the wizard to leave it.
        leader.game().screens.fleetView->destroy();

        // A single record in group "7" at rank 2 gives the "2nd" and the 7 that stand in every
        // row's record line.
        leader.game().screens.achievementView->show({{.match_group_id = "7", .match_rank_in_group = 2}});
        EXPECT_TRUE(leader.shows(expected.record));
        leader.pressImage(ui::closeButton);

        // The fight against the light fighter is one line among the cruiser's details, so only its
        // opening label is looked for.
        leader.game().screens.infoView->showUnit(UnitID::CRUISER);
        EXPECT_TRUE(leader.showsPart(expected.rapidFire));
        leader.pressImage(ui::backButton);
        leader.openBuilding(UnitID::METAL_STORAGE);
        EXPECT_TRUE(leader.showsPart(expected.nextCapacity));
        leader.press(lang.word_close);
        leader.openBuilding(UnitID::METAL_MINE);
        // value() throws if the mine carries no production figures. The cast below drops the
        // fraction, so 87.9 percent is expected as 87.
        const ProdInfo mine = data.getBuildInfo(UnitID::METAL_MINE)->prod_info.value();
        EXPECT_TRUE(leader.shows(with(expected.efficiency, std::to_string(static_cast<int>(mine.percent)))));
        leader.press(lang.word_close);

        // The title is read straight from the returned object, so nothing needs pressing to
        // compare it.
        EXPECT_EQ(askItemAmount(lang, lang.word_use, {.name = "Nova Crate"}, 3, {}).title, expected.useItem);
        // One more than the player owns, whatever the scenario holds. The cast drops a fraction
        // before the one is added, so 500.7 gives 501, which is still too dear.
        const auto price = static_cast<std::int64_t>(data.planetInfo.darkmatter) + 1;
        // A refused price also opens the question about the store, which the next line reads, so
        // this call must come first and run once.
        EXPECT_FALSE(data.checkDarkMatter(price));
        EXPECT_TRUE(leader.shows(with(expected.darkMatterNeeded, std::to_string(price))));
        leader.press(lang.word_cancel);

        // The report gets a group of its own on the stage, so that remove() takes it away whole
        // and it does not cover the screens that follow.
        const Group reportLayer = leader.platform().stage.root().addGroup();
        leader.game().screens.mailView->showSharedMailDetail(sharedBattle, reportLayer);
        EXPECT_TRUE(leader.shows(expected.battlefield));
        reportLayer.remove();

        leader.game().screens.planetView->show();
        leader.pressImage("res/ui/planet_operation_icon.png");
        EXPECT_TRUE(leader.shows(expected.moveRandom));
        // The press opens the question that names the cost. The cost is read from the player's
        // data only afterwards, and must hold a value by then.
        leader.press(std::string(expected.moveRandom));
        EXPECT_TRUE(leader.showsPart(with(expected.moveCost, std::to_string(*data.transRandomPlanetCostDM))));
        leader.press(lang.word_cancel);
        leader.press(lang.word_close);

        // A mine under way and four cruisers ordered, as the player leaves the game.
        data.researchBuildQueue.clear();
        // The notifications are compared as a complete list, so the queues are set to known
        // contents first. Any other order still waiting could add a text and fail the test.
        data.buildQueue = {{.element = UnitID::METAL_MINE}};
        BuildingRecord& building = *data.getBuildInfo(UnitID::METAL_MINE);
        building.left_time = 600;
        // An order to tear down would not lead to the next level, which the expected text names.
        building.destroy = false;
        data.fleetsBuildQueue = {{.element = UnitID::CRUISER, .count = 4}};
        data.getItemInfo(UnitID::CRUISER)->left_time = 900;
        // The finished mine is announced at the level it will have, so a mine at level 12 gives
        // 13. The vector stands in parentheses because the macro would otherwise split its
        // arguments at the commas inside the braces.
        EXPECT_EQ(notifications(leader),
                  (std::vector<std::string>{with(expected.levelDone, std::to_string(building.level + 1)),
                                            std::string(expected.amountDone)}));
    }
}

// The galaxy map, which a universe of big maps does not open.
TEST(Phrases, EachLanguageNamesTheSystemOfANewBookmarkAfterItsColon) {
    // The language changes between visits to the map, never while it is open, so each round builds
    // its screens in the new words.
    Journey player("veteran");
    const Lang& lang = player.lang();
    for (const Phrases& expected : phrases) {
        SCOPED_TRACE(expected.code);
        player.game().langController.setUserLang(expected.code);
        openGalaxy(player);
        player.press(lang.word_bookmark);
        player.press(lang.phrase_add_bookmark);
        // The title goes on with the coordinates after the bracket, so only its beginning is
        // compared.
        EXPECT_TRUE(player.showsPart(expected.bookmarkTitle));
        // Cancelling saves no bookmark, and closing the list behind it returns the player to the
        // map.
        player.press(lang.word_cancel);
        player.press(lang.word_close);
    }
}

} // namespace
} // namespace vantrel
