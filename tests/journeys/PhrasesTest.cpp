#include <string>

#include "journeys/AllianceSteps.h"
#include "journeys/FleetSteps.h"
#include "model/data/LangController.h"
#include "model/data/UnitID.h"
#include "model/screens/IAchievementView.h"
#include "model/screens/ICrewView.h"
#include "model/screens/IInfoView.h"
#include "model/screens/IResearchView.h"
#include "model/state/RankRecords.h"

namespace vantrel {
namespace {

/// The labels that English sets word after word, as each language says them. A "#" stands for the
/// number or name that the screen puts in.
struct Phrases {
    std::string_view code;
    std::string_view membersTitle, intelTitle, notesTitle;
    std::string_view allianceRank;
    std::string_view kick, days;
    std::string_view upgrading, level;
    std::string_view crewBonus;
    std::string_view moveCost;
    std::string_view record;
    std::string_view rapidFire;
    std::string_view nextCapacity;
};

constexpr Phrases phrases[] = {
    {"en", "Alliance Members", "Alliance Intel", "Alliance Notes", "Alliance Rank",
     "Remove this member from the alliance? #", "# days", "Upgrading to level #", "Level #",
     "Cruiser Attack +#%", "-1 Moves", "Rank 2nd  Group 7",
     "Against Light Fighter: ", "Next level Storage: "},
    {"ru", "Участники альянса", "Разведка альянса", "Заметки альянса", "Место альянса",
     "Исключить # из альянса?", "# дн.", "Улучшение до уровня #", "Уровень #", "Атака крейсеров +#%",
     "Ходы: -1", "Место: 2nd  Группа: 7", "Цель — Истребитель: ", "Ёмкость на след. уровне: "},
    {"de", "Allianzmitglieder", "Allianzaufklärung", "Allianznotizen", "Allianzrang",
     "# aus der Allianz entfernen?", "# Tg.", "Ausbau auf Stufe #", "Stufe #", "Angriff der Kreuzer +#%",
     "Züge: -1", "Platz: 2nd  Gruppe: 7", "Gegen Leichter Jäger: ", "Kapazität nächste Stufe: "},
    // French sets a no-break space before a colon or a question mark.
    {"fr", "Membres de l'alliance", "Renseignements de l'alliance", "Notes de l'alliance",
     "Rang de l'alliance", "Exclure # de l'alliance\u00a0?", "# j", "Passage au niveau #", "Niveau #",
     "Attaque des croiseurs +#%", "Actions\u00a0: -1", "Rang\u00a0: 2nd  Groupe\u00a0: 7",
     "Contre Chasseur léger\u00a0: ", "Capacité au niveau suivant\u00a0: "},
    {"cn", "联盟成员", "联盟情报", "联盟留言板", "联盟排名", "要将#移出联盟吗？", "#天", "正在升至#级", "#级",
     "巡洋舰攻击 +#%", "消耗行动力1", "排名：2nd  组别：7", "克制轻型战机：", "下一级容量："},
    {"tw", "聯盟成員", "聯盟情報", "聯盟留言板", "聯盟排名", "要將#移出聯盟嗎？", "#天", "正在升至#級", "#級",
     "巡洋艦攻擊 +#%", "消耗行動力1", "排名：2nd  組別：7", "剋制輕型戰機：", "下一級容量："},
};

std::string with(std::string_view phrase, const std::string& value) {
    std::string text(phrase);
    if (const std::size_t at = text.find('#'); at != std::string::npos)
        text.replace(at, 1, value);
    return text;
}

TEST(Phrases, EachLanguageSaysTheJoinedLabelsInItsOwnWords) {
    AllianceJourney leader("frontier");
    const Lang& lang = leader.lang();
    for (const Phrases& expected : phrases) {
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
        EXPECT_TRUE(leader.shows(with(expected.kick, "Lyra")));
        leader.press(lang.word_cancel);
        leader.pressImage(allianceUi::back);

        // The research under way opens its popup with the tree.
        leader.press(lang.word_research_noun);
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

        openWizard(leader, {.mission = UnitID::mission::ATTACK, .galaxy = 57, .system = 195, .planet = 5});
        // The ship page's fleet-size line ends with the moves that the mission costs.
        leader.press(lang.word_select);
        EXPECT_TRUE(leader.showsPart(expected.moveCost));
        leader.game().screens.fleetView->destroy();

        leader.game().screens.achievementView->show({{.match_group_id = "7", .match_rank_in_group = 2}});
        EXPECT_TRUE(leader.shows(expected.record));
        leader.pressImage(ui::closeButton);

        leader.game().screens.infoView->showUnit(UnitID::CRUISER);
        EXPECT_TRUE(leader.showsPart(expected.rapidFire));
        leader.pressImage(ui::backButton);
        leader.openBuilding(UnitID::METAL_STORAGE);
        EXPECT_TRUE(leader.showsPart(expected.nextCapacity));
        leader.press(lang.word_close);
    }
}

} // namespace
} // namespace vantrel
