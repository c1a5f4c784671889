/*
 * Checks the language files against each other, and the unit tables and pictures against the
 * texts. The fixture flattens a language file into a map from place to placeholder count, which
 * makes two languages comparable entry by entry. The other tests run on a whole test game, where a
 * language switch must reach the objects that hold texts.
 */
#include <map>

#include <gtest/gtest.h>

#include "model/data/Errors.h"
#include "model/data/Lang.h"
#include "model/data/LangController.h"
#include "model/data/Units.h"
#include "model/storage/Setting.h"
#include "support/TestGame.h"
#include "util/StringUtil.h"

namespace vantrel {
namespace {

struct LangTest : testing::Test, TestGame {
    /// Every text of a language file by its place, with the number of placeholders in it.
    std::map<std::string, std::size_t> outline(std::string_view code) {
        const auto file = platform.files.read(Folder::resource, "res/lang/" + std::string(code) + ".json");
        const Json table = Json::parse(file.value()).value();
        std::map<std::string, std::size_t> places;
        const auto add = [&](const std::string& place, const Json& value) {
            const std::string text = value.textOr();
            EXPECT_NE(text, "") << code << " " << place;
            // Filling with nothing removes the placeholders, two bytes apiece. A text of 20 bytes
            // that shrinks to 16 has (20 - 16) / 2 = 2 of them.
            places[place] = (text.size() - fillIn(text, "").size()) / 2;
        };
        for (const auto& [key, text] : table["texts"].members())
            add(key, text);
        for (const auto& [id, unit] : table["units"].members()) {
            add(id + ".name", unit["name"]);
            add(id + ".dscp", unit["dscp"]);
        }
        return places;
    }
};

TEST_F(LangTest, AllLanguagesHaveTheSameKeysAndPlaceholders) {
    const auto english = outline(LangType::enUS);
    for (std::string_view code : LangType::all) {
        auto other = outline(code);
        for (const auto& [place, placeholders] : english) {
            // Extracting takes the entry out of the other map, so whatever is left after this loop
            // is a key that English lacks.
            const auto found = other.extract(place);
            EXPECT_TRUE(found && found.mapped() == placeholders) << code << " " << place;
        }
        for (const auto& extra : other)
            ADD_FAILURE() << code << " alone has " << extra.first;
    }
}

TEST_F(LangTest, ASwitchReachesEverythingThatSpeaks) {
    // Russian is loaded here without switching to it; the texts must differ, or the comparisons
    // below would prove nothing.
    const Lang& russian = game.langController.MultiLang("ru");
    ASSERT_NE(russian.word_back, game.lang.word_back);
    // A changed value shows whether the switch builds the unit data anew: it must be back at 0
    // afterwards.
    game.units.PLANET_DATA.drop = 5;

    game.langController.setUserLang("ru");
    EXPECT_EQ(game.lang.text("word_back"), russian.word_back);
    EXPECT_EQ(game.stringUtil.formatTime(5), "5" + russian.word_time_s);
    EXPECT_EQ(game.units.g_find_item_info(UnitID::CRUISER)->name, russian.unit(UnitID::CRUISER).name);
    // Code 13 has a text in the language, while 122 falls back to the text passed in.
    EXPECT_EQ(errorText(game.lang, 13, "theirs"), russian.sentence_max_level_reached);
    EXPECT_EQ(errorText(game.lang, 122, "theirs"), "theirs");
    EXPECT_EQ(game.units.PLANET_DATA.drop, 0);
    EXPECT_EQ(game.setting.load().lastTimeLanguage, "ru");

    // An unknown language leads to English, not back to the Russian in use.
    game.langController.setUserLang("../xx");
    EXPECT_EQ(game.langController.currentLangType, "en");
}

TEST_F(LangTest, EveryUnitOnOfferHasANameAPictureAndItsFacts) {
    int offered = 0;
    for (int id = 1; id <= MAX_FLEET_ID; ++id) {
        const auto unit = game.units.g_find_item_info(id);
        // An id has a name exactly when it is a unit or has flagship pictures, so a gap on either
        // side fails.
        EXPECT_EQ(unit || !FLAGSHIP_IMGS(id).empty(), !game.lang.unit(id).name.empty()) << id;
        if (!unit)
            continue;
        ++offered;
        EXPECT_TRUE(platform.files.exists(Folder::resource, unit->imageSrc)) << unit->imageSrc;
        EXPECT_EQ(game.units.SHIPINFOS.contains(id), id > MAX_TECH_ID) << id;
    }
    EXPECT_GT(offered, 0);
    // The tutorial's arrows point at these tabs.
    EXPECT_EQ(game.units.g_find_item_info(UnitID::EXPEDITION_TECH)->tab, 2);
    EXPECT_EQ(game.units.g_find_item_info(UnitID::COMBUSTION_DRIVE)->tab, 3);
}

// The prefix picks the folder and is cut off; a name that climbs out of its folder gives an empty
// path.
TEST(UnitPictures, ServerNamesStayInTheirFolders) {
    EXPECT_EQ(g_getPrefixImgPath("sd_621.png").path, "res/officer/621.png");
    EXPECT_EQ(g_getPrefixImgPath("pk_box.png").path, "res/store_item/box.png");
    EXPECT_EQ(g_getPrefixImgPath("key.png").path, "res/store_item/key.png");
    EXPECT_EQ(g_getPrefixImgPath("sd_../ui/mask.png").path, "");
}

} // namespace
} // namespace vantrel
