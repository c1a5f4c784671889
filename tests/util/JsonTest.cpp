/*
 * Pins down how Json parses, looks up, converts, edits and dumps, and how the utf8 helpers treat
 * cut or invalid bytes. Many cases go through text and back, so the parser and dump() check each
 * other. A failed parse gives an empty optional, whereas a failed lookup gives a null Json that
 * can be asked further.
 */
#include <gtest/gtest.h>

#include "util/Json.h"
#include "util/Utf8.h"

namespace vantrel {
namespace {

TEST(Json, LookUpsChainThroughAnythingThatIsMissing) {
    const Json json =
        *Json::parse(R"({"a":{"b":[5,{"c":"x"}]},"empty":[],"byId":{"901":7},"no":false,"zero":0})");
    EXPECT_EQ(json["a"]["b"].at(1)["c"].text(), "x");
    // An array also takes its index as text.
    EXPECT_EQ(json["a"]["b"]["0"].toInt(), 5);
    EXPECT_EQ(json["byId"].at(901).toInt(), 7);
    for (const Json& nothing :
         {json["x"]["y"].at(3), json["a"]["b"].at(-1), json["empty"]["k"], json["zero"]["k"]})
        EXPECT_TRUE(nothing.isNull());
    // Zero counts as present and false does not, so present() is neither a null check nor a truth
    // check.
    EXPECT_TRUE(json["zero"].present());
    EXPECT_FALSE(json["no"].present());
}

TEST(Json, ReadsNumbersFromTextAndNothingFromOtherText) {
    // Quoted numbers may have spaces around them, but the rest must be a number throughout. Even a
    // bare 1e300 gives nothing, though it parses.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"12", 12},       {R"("12")", 12},  {R"(" -2.5 ")", -2.5}, {R"("1e3")", 1000},
        {R"("")", {}},    {R"("12a")", {}}, {R"("1,5")", {}},      {R"("nan")", {}},
        {R"("inf")", {}}, {"1e300", {}},    {"true", {}},          {"[1]", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Json::parse(text)->number(), expected) << text;
    EXPECT_EQ(Json(5'000'000'000).integer(), 5'000'000'000);
    // Five billion does not fit an int, and the result is empty instead of wrapped.
    EXPECT_EQ(Json(5'000'000'000).toInt(), std::nullopt);
    EXPECT_EQ(Json(33.0).text(), "33");
}

TEST(Json, KeepsDocumentOrderThroughEditsAndLeavesCopiesAlone) {
    Json json;
    for (int key = 40; key > 0; --key)
        json.set(std::to_string(key), key);
    const Json before = *Json::parse(json.dump());
    EXPECT_EQ((*before.members().begin()).key, "40");

    Json edited = before;
    edited.erase("39");
    edited.set("2", "two");
    EXPECT_EQ(edited["1"].toInt(), 1);
    // Key "2" keeps its place when overwritten. With "39" gone the order is 40, 38, 37 and so on,
    // which puts "2" at index 37.
    EXPECT_EQ(edited.values()[37].text(), "two");
    EXPECT_EQ(before, json);
    EXPECT_EQ(Json::parse(R"({"b":1.5,"a":[true,null,"\n"]})")->dump(), R"({"b":1.5,"a":[true,null,"\n"]})");
}

TEST(Json, SurvivesBrokenAndHostileText) {
    // The brackets of the last text balance; it is their depth that is refused.
    for (const std::string& text : {std::string(), std::string("<html>"), std::string("{\"a\":1} x"),
                                    std::string(100'000, '[') + std::string(100'000, ']')})
        EXPECT_FALSE(Json::parse(text));
    EXPECT_EQ(Json::parse("\"a\xff\"")->text(), "a\uFFFD");
    // A lone lead byte must still dump as text that parses.
    EXPECT_TRUE(Json::parse(Json("\xc3").dump()));
}

TEST(Json, ReadsWhatTheGrammarAllowsAndNothingElse) {
    // Too small a number becomes 0, as 1e-400 does, while the too large 1e400 below is refused. A
    // repeated key keeps its first place and its last value.
    const std::pair<std::string, std::string> read[] = {
        {" \t\n[ ]\r ", "[]"},
        {"\xEF\xBB\xBF{}", "{}"},
        {"[0,-0,-12,2.5e3,1E-2,1e-400,123456789012345678901]", "[0,0,-12,2500,0.01,0,123456789012345683968]"},
        {R"(["\u00e9\ud83d\ude00\/\b\f\t\"\\"])", "[\"é😀/\\b\\f\\t\\\"\\\\\"]"},
        {R"({"a":1,"b":[true,false,null],"a":{"c":"d"}})", R"({"a":{"c":"d"},"b":[true,false,null]})"},
    };
    for (const auto& [text, dumped] : read) {
        const auto json = Json::parse(text);
        ASSERT_TRUE(json) << text;
        EXPECT_EQ(json->dump(), dumped) << text;
    }
    for (const char* broken : {"[1,]",      R"({"a":1,})", "[1 2]",        R"({"a" 1})",
                               "{1:2}",     "01",          "1.",           ".5",
                               "-",         "+1",          "1e",           "0x1",
                               "1e400",     "tru",         "nul",          "'a'",
                               "[",         "{",           R"("abc)",      "\"a\nb\"",
                               R"("\x")",   R"("\ud800")", R"("\udc00x")", R"("\ud800\u0041")",
                               R"("\u12")", "[]]",         "\xEF\xBB"})
        EXPECT_FALSE(Json::parse(broken)) << broken;
    // Sixty-four levels of nesting still parse.
    EXPECT_TRUE(Json::parse(std::string(64, '[') + std::string(64, ']')));
    EXPECT_FALSE(Json::parse(std::string(65, '{') + std::string(65, '}')));
}

TEST(Json, FindsEveryKeyOfALargeObjectAndKeepsTheLastOfARepeatedOne) {
    std::string text = "{";
    for (int key = 0; key < 500; ++key)
        text += "\"k" + std::to_string(key) + "\":" + std::to_string(key) + ",";
    // The repeated k7 adds no entry, so 500 remain.
    text += R"("k7":"again"})";
    Json json = *Json::parse(text);
    ASSERT_EQ(json.size(), 500u);
    EXPECT_EQ(json["k7"].text(), "again");
    EXPECT_EQ(json.values()[7].text(), "again");
    for (int key : {0, 16, 17, 250, 499})
        EXPECT_EQ(json["k" + std::to_string(key)].toInt(), key) << key;
    EXPECT_TRUE(json["k500"].isNull());

    json.erase("k3");
    json.set("k600", 600);
    // Lookups must still hit the right entries after k3, which stood before k4, is gone.
    EXPECT_EQ(json["k4"].toInt(), 4);
    EXPECT_EQ(json["k600"].toInt(), 600);
    EXPECT_TRUE(json["k3"].isNull());
    EXPECT_EQ(json.size(), 500u);
}

TEST(Utf8, NeverLeavesHalfACharacter) {
    // The text takes 1 + 3 + 3 bytes, so six bytes have room for only the first two characters.
    EXPECT_EQ(utf8::truncated("a世界", 6), "a世");
    EXPECT_EQ(utf8::truncated("世", 2), "");
    // Each invalid byte gets its own replacement mark, also the two of a character that was cut
    // short.
    EXPECT_EQ(utf8::repaired("я\xc0\xaf😀\xe4\xb8"), "я\uFFFD\uFFFD😀\uFFFD\uFFFD");
}

} // namespace
} // namespace vantrel
