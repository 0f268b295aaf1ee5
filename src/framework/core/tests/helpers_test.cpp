/*
 * Pins down the results of the small helpers for numbers, colours, text, weighted picks, enums and
 * JSON, mostly at their edges. Random tests seed the global generator first so that a run can be
 * repeated. Settings shared between tests, such as the language provider, are put back by the test
 * that changes them. The JSON tests work on files under the test folder, and contrast file
 * reading, which logs and returns empty, with memory reading, which throws.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/DictionaryUtil.h"
#include "framework/core/EnumUtils.h"
#include "framework/core/JsonUtils.h"
#include "framework/core/MathUtil.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/core/RandomPickUtil.h"
#include "framework/core/StringUtil.h"
#include "framework/core/TextSplit.h"

using namespace Tavrel;

TEST(Num2StrUtil, AbbreviatesInSinglePrecision) {
    struct Case {
        std::int64_t number;
        const char* expected;
    };
    // Numbers below 10000, negatives included, stay plain; 12345 / 1000 gives 12.3k. 99999999 is
    // still under the limit for M, but single precision rounds it to 100000000, so it shows as
    // 100000k.
    for (const auto& c : {Case{9999, "9999"}, Case{10000, "10k"}, Case{12345, "12.3k"}, Case{99999999, "100000k"},
                          Case{100000000, "100M"}, Case{123456789, "123.5M"}, Case{-50000, "-50000"}}) {
        EXPECT_EQ(Num2StrUtil::fromNumber(c.number, NumberFormatType::UNIT), c.expected) << c.number;
    }
    EXPECT_EQ(Num2StrUtil::fromNumber(1234567, NumberFormatType::SPILT), "1,234,567");
    EXPECT_EQ(Num2StrUtil::fromNumber(1234567, NumberFormatType::DEFUALT), "1234567");
    // A format outside the enum gives an empty string.
    EXPECT_EQ(Num2StrUtil::fromNumber(5, static_cast<NumberFormatType>(9)), "");
}

TEST(ColorUtil, QualityColoursAndTags) {
    EXPECT_EQ(ColorUtil::getStrColor(3), ColorUtil::BLUE);
    EXPECT_EQ(ColorUtil::getStrColor(1), ColorUtil::WHITE);
    // An unknown quality falls back to white.
    EXPECT_EQ(ColorUtil::getStrColor(42), ColorUtil::WHITE);
    EXPECT_EQ(ColorUtil::makeRichTextColor("hi", 6), "<color=#FF3838FF>hi</color>");
    // The needed count comes first in the call but last in the text: 12345 held against 500 needed
    // is green, 499 is red.
    EXPECT_EQ(ColorUtil::makeRichTextCountNeed(500, 12345), "<color=#00FF00FF>12.3k/500</color>");
    EXPECT_EQ(ColorUtil::makeRichTextCountNeed(500, 499), "<color=#FF0909FF>499/500</color>");
    const auto red = ColorUtil::getColor(6);
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_FLOAT_EQ(red.g, 0x38 / 255.0f);
    // Six digits carry no alpha, so it is taken as fully opaque.
    EXPECT_EQ(ColorUtil::parseColor("#56cfff").a, 1.0f);
    EXPECT_EQ(ColorUtil::parseColor("nonsense"), ColorUtil::Rgba{});
}

TEST(StringUtil, LengthsLimitsAndWidths) {
    // The default limit is eight: nine characters are cut to eight plus dots, and exactly eight
    // are left alone.
    EXPECT_EQ(StringUtil::LimitLength("abcdefghi"), "abcdefgh...");
    EXPECT_EQ(StringUtil::LimitLength("abcdefgh"), "abcdefgh");
    // The literal is split because b is a hex digit and would be read as part of the escape. The
    // emoji is two UTF-16 units, so a limit of 2 falls inside it and the cut moves back to the a.
    EXPECT_EQ(StringUtil::LimitLength("a\xF0\x9F\x98\x80"
                                      "b",
                                      2),
              "a...");  // the emoji is not split
    // The letters count one each and the space two, giving 4.
    EXPECT_EQ(StringUtil::GetStringLengthEN1OT2("a b"), 4u);
    EXPECT_EQ(StringUtil::GetStringLengthEN1OT2("\xE4\xB8\xAD"
                                                "1"),
              3u);
    EXPECT_EQ(StringUtil::GetStringLengthEN1OT2("\xF0\x9F\x98\x80"), 4u);  // two UTF-16 units
    EXPECT_EQ(StringUtil::RemoveLineChar("a\r\nb\n"), "ab");
    EXPECT_EQ(StringUtil::Filter("a\xF0\x9F\x98\x80"), "a");
    // The Chinese character counts as two here, though it takes three bytes in UTF-8.
    EXPECT_EQ(StringUtil::GetBytesLength("a\xE4\xB8\xAD"), 3u);
}

TEST(StringUtil, ShortLimitForEastAsianLanguages) {
    StringUtil::SetLanguageProvider([] { return std::string("JP"); });
    EXPECT_EQ(StringUtil::GetLimitLenght(), 5);
    // The limit drops from eight to five for this language.
    EXPECT_EQ(StringUtil::LimitLength("abcdef"), "abcde...");
    StringUtil::SetLanguageProvider({});  // the cases after this one read English again
}

// A text with n separators gives n + 1 pieces, so an empty text still gives one empty piece.
TEST(TextSplit, KeepsEveryPieceSoFieldsKeepTheirPlaces) {
    using Pieces = std::vector<std::string>;
    struct Case {
        const char* text;
        char separator;
        Pieces expected;
    };
    for (const auto& c :
         {Case{"1:1:500", ':', {"1", "1", "500"}}, Case{"a||b", '|', {"a", "", "b"}}, Case{"", '|', {""}},
          Case{"|", '|', {"", ""}}, Case{"a|", '|', {"a", ""}}, Case{"no separator", '|', {"no separator"}}}) {
        EXPECT_EQ(splitText(c.text, c.separator), c.expected) << c.text;
        auto views = splitViews(c.text, c.separator);
        EXPECT_EQ(Pieces(views.begin(), views.end()), c.expected) << c.text;
    }
}

TEST(MathUtil, RandomAndWeightTables) {
    engine::Random::global().seed(1);
    for (int i = 0; i < 500; ++i) {
        const int value = MathUtil::random(5, 11);
        // The upper bound is excluded: 11 must never come up.
        EXPECT_TRUE(value >= 5 && value <= 10);
    }
    // The weights add up to 900, and a total under 1000 is rejected.
    EXPECT_THROW(MathUtil::getRandomWeightIndex({300, 600}), std::invalid_argument);
    // Each index is repeated as often as its weight: 0 fills entries 0 to 249, 1 has none, and 2
    // fills 250 to 999.
    const auto table = MathUtil::getRandomWeightIndex({250, 0, 750});
    EXPECT_EQ(table.size(), 1000u);
    EXPECT_EQ(table[249], 0);
    EXPECT_EQ(table[250], 2);
    // A total of 1800 is cut off at 1000 entries.
    EXPECT_EQ(MathUtil::getRandomWeightIndex({900, 900}).size(), 1000u);
    EXPECT_EQ(MathUtil::MD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_THROW(MathUtil::MD5(""), std::invalid_argument);
    EXPECT_EQ(MathUtil::ceil(1.2), 2);
    // Rounds down, not towards zero.
    EXPECT_EQ(MathUtil::floor(-1.2), -2);
}

namespace {
struct Weighted {
    int weight;
    int id;
    int randomPickWeight() const { return weight; }
};
// Shield and Buckler share a value on purpose, to test how names and lookups treat duplicates.
enum class Kind { None = 0, Sword = 1, Shield = 2, Buckler = 2 };
}  // namespace
template <>
struct engine::EnumNames<Kind> {
    // The optional third entry is a description, used in place of the name by GetString and
    // GetEnum. Kinds without one are found by their name.
    static constexpr EnumName<Kind> table[] = {
        {Kind::None, "None"}, {Kind::Sword, "Sword", "Blade"}, {Kind::Shield, "Shield"}, {Kind::Buckler, "Buckler"}};
};

TEST(RandomPickUtil, WeightsDecideAndPicksAreDistinct) {
    engine::Random::global().seed(3);
    const std::vector<Weighted> items{{1, 0}, {0, 1}, {3, 2}};
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) seen[RandomPickUtil::pickOne(items)->id]++;
    EXPECT_EQ(seen[1], 0);
    // Weights 3 and 1 make about 3000 and 1000 of the 4000 draws; the tolerance covers chance.
    EXPECT_NEAR(double(seen[2]) / seen[0], 3.0, 0.4);
    const auto two = RandomPickUtil::pick(items, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0].id, two[1].id);
    // Asking for more than there are gives nothing, not a shorter list.
    EXPECT_TRUE(RandomPickUtil::pick(items, 4).empty());
    EXPECT_FALSE(RandomPickUtil::pickOne(std::vector<Weighted>{}).has_value());
    // When all weights are zero the first item is taken.
    EXPECT_EQ(RandomPickUtil::pickOne(std::vector<Weighted>{{0, 7}, {0, 8}})->id, 7);
}

TEST(EnumUtils, NamesDescriptionsAndErrors) {
    EXPECT_EQ(EnumUtils::GetString(Kind::Sword), "Blade");
    EXPECT_EQ(EnumUtils::GetEnum<Kind>("Blade"), Kind::Sword);
    EXPECT_EQ(EnumUtils::GetEnum<Kind>("shield", EnumUtils::Comparison::OrdinalIgnoreCase), Kind::Shield);
    Kind out = Kind::Sword;
    EXPECT_FALSE(EnumUtils::TryGetEnum<Kind>("Sword", out));  // the description is matched, not the name
    // A failed lookup resets out; it held Sword before, so the change shows.
    EXPECT_EQ(out, Kind::None);
    try {
        EnumUtils::GetEnum<Kind>("Axe");
        FAIL();
    } catch (const std::invalid_argument& error) {
        // The message holds the full type name, so moving Kind to another namespace changes this
        // text.
        EXPECT_STREQ(error.what(),
                     "EnumUtils.GetEnum() - Axe has no matching value in enum (anonymous namespace)::Kind");
    }
    // Parse goes by name, unlike GetEnum; Buckler and Shield compare equal because their value is
    // the same.
    EXPECT_EQ(EnumUtils::Parse<Kind>("Buckler"), Kind::Shield);
    // A number is accepted even when no name has that value.
    EXPECT_EQ(EnumUtils::Parse<Kind>("7"), static_cast<Kind>(7));
    EXPECT_THROW(EnumUtils::Parse<Kind>("Axe"), std::invalid_argument);
    EXPECT_EQ(EnumUtils::SafeParse<Kind>("Axe"), Kind::None);
    // Counts names, not distinct values: four names share three values.
    EXPECT_EQ(EnumUtils::Length<Kind>(), 4u);

    EXPECT_TRUE(EnumUtils::TryCast<Kind>(engine::Any(Kind::Shield), out));
    EXPECT_EQ(out, Kind::Shield);
    EXPECT_TRUE(EnumUtils::TryCast<Kind>(engine::Any(1), out));
    EXPECT_EQ(out, Kind::Sword);
    EXPECT_TRUE(EnumUtils::TryCast<Kind>(engine::Any(), out)) << "nothing casts to the default";
    EXPECT_EQ(out, Kind::None);
    out = Kind::Sword;
    // A string is not cast even when it names a value, and out is reset as well.
    EXPECT_FALSE(EnumUtils::TryCast<Kind>(engine::Any(std::string("Sword")), out));
    EXPECT_EQ(out, Kind::None);
}

TEST(DictionaryUtil, ForEachVisitsInOrder) {
    std::map<int, std::string> map{{2, "b"}, {1, "a"}};
    std::string seen;
    DictionaryUtil::ForEach(map, [&](int key, const std::string& value) { seen += std::to_string(key) + value; });
    std::vector<int> list{3, 1, 2};
    DictionaryUtil::ForEach(list, [&](int item) { seen += std::to_string(item); });
    // The map goes by key, giving 1a2b; the list keeps its own order, giving 312.
    EXPECT_EQ(seen, "1a2b312");
}

TEST(Json, FormatsAndReads) {
    // The comma, braces, colon and escaped quote inside the string must not start new lines or
    // change the indent.
    EXPECT_EQ(JsonHelper::FormatJson(R"({"a":[1,2],"b":"x,{:\"}"})"),
              "{\n    \"a\": [\n        1,\n        2\n    ],\n    \"b\": \"x,{:\\\"}\"\n}");
    const auto json = nlohmann::json::parse(R"({"name":"Ann","level":3})");
    EXPECT_EQ(JsonUtils::getJsonString(json, "name"), "Ann");
    // A number is returned as text, and a missing key as an empty string.
    EXPECT_EQ(JsonUtils::getJsonString(json, "level"), "3");
    EXPECT_EQ(JsonUtils::getJsonString(json, "none"), "");
    using Counts = std::map<std::string, int>;
    EXPECT_EQ(JsonUtils::DeserializeObject<Counts>(R"({"x":1})").at("x"), 1);
    EXPECT_FALSE(JsonHelper::Reader("/nonexistent/file.json").has_value());
    const std::string path = testing::TempDir() + "json_helper/sub/out.json";
    JsonHelper::Writer(path, json);
    EXPECT_EQ(JsonHelper::Reader(path)->at("level"), 3);
}

namespace {
struct SavedHero {
    std::string name;
    int level = 0;
    bool operator==(const SavedHero&) const = default;
};
// Must stand in the same namespace as SavedHero, or the JSON library will not find the functions
// it makes. Both keys are required when reading.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SavedHero, name, level)
}  // namespace

TEST(Json, ObjectsGoToFilesAndComeBack) {
    const std::string folder = testing::TempDir() + "json_objects/";
    const SavedHero ann{"Ann", 7};
    JsonHelper::Writer(folder + "new/hero.json", ann);
    EXPECT_EQ(JsonHelper::Reader<SavedHero>(folder + "new/hero.json"), ann) << "the folder is made";
    JsonHelper::Writer(folder + "new/hero.json", SavedHero{"Bo", 2});
    EXPECT_EQ(JsonHelper::Reader<SavedHero>(folder + "new/hero.json"), (SavedHero{"Bo", 2})) << "replaced";

    // Every way a file can fail is logged and read as empty.
    struct Case {
        const char* file;
        const char* text;  // null: the file is not written
    };
    for (const Case& c :
         {Case{"missing.json", nullptr}, Case{"broken.json", "{\"name\":"},
          Case{"wrong-type.json", R"({"name":"Cy","level":"high"})"}, Case{"wrong-shape.json", "[1,2]"}}) {
        // The folder exists by now because Writer made it; ofstream would not create it.
        const std::string path = folder + c.file;
        if (c.text) std::ofstream(path) << c.text;
        // The count is a running total, so each case compares with its own start and expects
        // exactly one more.
        const int errors = engine::log::errorCount();
        EXPECT_FALSE(JsonHelper::Reader<SavedHero>(path).has_value()) << c.file;
        EXPECT_EQ(engine::log::errorCount(), errors + 1) << c.file;
    }
}

TEST(Json, ReadingFromMemoryLetsFailuresThrough) {
    EXPECT_EQ(JsonHelper::ReaderFromMemory<SavedHero>(R"({"name":"Di","level":4})"), (SavedHero{"Di", 4}));
    EXPECT_EQ(JsonHelper::ReaderFromMemory<std::vector<int>>("[3, 1]"), (std::vector<int>{3, 1}));
    // Empty text, cut-off text, a wrong field type and a wrong shape throw different errors, all
    // derived from this base.
    for (const char* text : {"", "{\"name\":", R"({"name":"Di","level":"four"})", "[1]"})
        EXPECT_THROW(JsonHelper::ReaderFromMemory<SavedHero>(text), nlohmann::json::exception) << text;
}
