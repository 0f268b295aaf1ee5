// The shared formulas must give the servers' numbers, rounding included.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "protocol/GameTables.h"
#include "protocol/GameUtils.h"

namespace {

using namespace ServerShared;
using namespace ServerShared::GameUtils;

// In-memory tables with small fixed contents. A (dress, level) pair that is not in the map gives
// nullopt, which is how the tests reach the no-row path. The fields are public so that a test can
// change a table before it calls a formula.
class FakeTables : public GameTables {
  public:
    std::map<std::pair<int32_t, int32_t>, int32_t> illusion{{{1, 0}, 900}, {{1, 1}, 150}, {{1, 2}, 300}};
    int32_t nameMax = 8;
    std::vector<int32_t> skyPrices{10, 20, 30, 40, 50, 60};

    std::optional<int32_t> armorIllusionPermillage(int32_t dress, int32_t level) const override {
        auto it = illusion.find({dress, level});
        return it == illusion.end() ? std::nullopt : std::optional<int32_t>(it->second);
    }
    int32_t userNameLengthMax() const override { return nameMax; }
    std::span<const int32_t> skyStonePrices() const override { return skyPrices; }
};

// Installs the tables by address before each test and takes them out in TearDown, before the
// member they point to is destroyed. GoogleTest builds a new fixture for each test, so edits to
// tables do not reach the next one.
class Formulas : public ::testing::Test {
  protected:
    void SetUp() override { GameTables::install(&tables); }
    void TearDown() override { GameTables::install(nullptr); }
    FakeTables tables;
};

TEST_F(Formulas, ArmorStrengthenRoundsUpOnce) {
    struct Case {
        int32_t level, value, illusion, expected;
    };
    // The rows fit a gain of 3% per level, rounded up once: {3, 40} gains 3.6, so 4, where
    // rounding at each level would give 3 * 2 = 6. {7, 20} shows at least one point per level: 3%
    // gives 4.2, yet the gain is 7. In the last row illusion comes first, 333 to 382, and 3% of
    // 382, 11.46, then adds 12.
    for (Case c : {Case{0, 50, 0, 50},
                   {1, 50, 0, 52},
                   {1, 34, 0, 36},
                   {1, 33, 0, 34},
                   {10, 1000, 0, 1300},
                   {3, 40, 0, 44},
                   {7, 20, 0, 27},
                   {1, 333, 1, 382 + 12}}) {
        EXPECT_EQ(calculateArmorStrengthenAttribute(c.level, c.value, 1, c.illusion), c.expected)
            << c.level << " " << c.value << " " << c.illusion;
    }
}

TEST_F(Formulas, IllusionUsesTheTableOnlyFromLevelOne) {
    // The table rate is added in thousandths and the fraction is dropped: 333 * 1.150 = 382.95
    // gives 382, and 7 * 1.300 = 9.1 gives 9.
    EXPECT_EQ(CalculateArmorAttributeWithIllusion(1, 333, 1), 382);
    EXPECT_EQ(CalculateArmorAttributeWithIllusion(1, 7, 2), 9);
    EXPECT_EQ(CalculateArmorAttributeWithIllusion(1, 333, 0), 333);  // a level-0 row exists and is ignored
    EXPECT_EQ(CalculateArmorAttributeWithIllusion(1, 333, -1), 333);
    EXPECT_EQ(CalculateArmorAttributeWithIllusion(2, 333, 1), 333);  // no row
}

TEST_F(Formulas, FloatStepsKeepTheServersPrecision) {
    EXPECT_EQ(GetRelicAttrValue(100, 3), 114);  // 114.99999999999999 in double precision
    EXPECT_EQ(GetRelicAttrValue(100, 2), 110);
    EXPECT_EQ(GetRelicAttrValue(100, 4), 120);
    EXPECT_EQ(getFightAddSpecial(1000, 105), 1105);
    EXPECT_EQ(getFightAddSpecial(12345, 250), 15431);
    EXPECT_EQ(getFightAddSpecial(999, 1), 999);
    // The second argument counts in thousandths, and the product is cut to a whole number: 10 *
    // 0.035 = 0.35 gives 0, and 3 * 1.0 * 1.5 = 4.5 gives 4.
    EXPECT_EQ(calculateDropArmorCount(10, 35, 1.0f), 0);
    EXPECT_EQ(calculateDropArmorCount(10, 100, 1.0f), 1);
    EXPECT_EQ(calculateDropArmorCount(3, 1000, 1.5f), 4);
    EXPECT_EQ(getFightAddSpecial(2000000000, 1000), 2147483647);  // saturates instead of overflowing the cast
}

TEST_F(Formulas, FightByBaseKeepsInsertionOrder) {
    using F = AttributeFight;
    struct Case {
        AttributeBase base;
        int32_t value;
        bool main;
        FightByBase expected;
    };
    // Only the STAMINA row passes main as true, and only it expects the two attack entries. In the
    // last row a fifth of -4 becomes 0, so the result is cut toward zero and not down to -1, and
    // the zero entry is still present.
    const Case cases[] = {
        {AttributeBase::STRENGTH, 7, false, {{F::PHYSC_DEF, 7}, {F::HIT, 4}}},
        {AttributeBase::AGILITY, 7, false, {{F::CRIT, 7}, {F::DEHIT, 1}}},
        {AttributeBase::INTELLIGENCE, 15, false, {{F::MAGIC_DEF, 15}, {F::MP_RECOVER, 3}}},
        {AttributeBase::STAMINA, 7, true, {{F::MAX_HP, 70}, {F::DECRIT, 7}, {F::MIN_ATTACK, 3}, {F::MAX_ATTACK, 7}}},
        {AttributeBase::NONE, 7, false, {}},
        {AttributeBase::INTELLIGENCE, -4, false, {{F::MAGIC_DEF, -4}, {F::MP_RECOVER, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(calculateFightByBase(static_cast<int32_t>(c.base), c.value, c.main), c.expected) << int(c.base);
}

TEST_F(Formulas, SmallRules) {
    EXPECT_EQ(getAttributeFeelingPremillage(int32_t(AttributeFight::CRIT), 3), 6);
    EXPECT_EQ(getAttributeFeelingPremillage(int32_t(AttributeFight::MAX_ATTACK), 3), 15);
    EXPECT_EQ(getAttributeFeelingPremillage(int32_t(AttributeFight::DEFEND_IGNORE_LEVEL), 3), 30);
    EXPECT_EQ(getAttributeFeelingPremillage(int32_t(AttributeFight::SPEED), 3), 0);
    EXPECT_EQ(calculateArmorSpecialStarValue(100, 3, 25), 150);
    EXPECT_TRUE(canInheritFrom(0, 6, false, 0));
    EXPECT_FALSE(canInheritFrom(0, 5, false, 0));
    EXPECT_TRUE(ifArmorCanWear(99, 1));
    EXPECT_EQ(getArmorQuality(-1), 1);
    EXPECT_EQ(getArmorQuality(3), 4);
    EXPECT_EQ(getArmorQuality(9), 5);
    EXPECT_EQ(getGoodsType(3000005), 3);
    EXPECT_EQ(getGoodsType(999999), 0);
    EXPECT_EQ(GameConst::GetDefaultNormalSkill(2), 10002);
    EXPECT_EQ(ZSZZScore2Gold(7), 3);
    EXPECT_EQ(GetDressAttrValue(12, 3), 36);
    EXPECT_EQ(ReasonIdExtensions::parseUInt32(ReasonId::TURN_TABLE), 139u);
}

TEST_F(Formulas, SellPriceAndRedArmor) {
    EXPECT_EQ(getArmorSellPrice(10, int32_t(QualityType::WHITE)), 500);
    EXPECT_EQ(getArmorSellPrice(10, int32_t(QualityType::PINK)), 500);
    EXPECT_EQ(getArmorSellPrice(10, int32_t(QualityType::ORANGE)), 5000);
    EXPECT_EQ(getArmorSellPrice(10, 42), 500);
    // Written with try and catch because the test needs the code inside the exception, which
    // EXPECT_THROW does not check. FAIL covers the case where nothing is thrown.
    try {
        getArmorSellPrice(10, int32_t(QualityType::RED));
        FAIL() << "red armor must not sell";
    } catch (const ResultCodeError& e) {
        EXPECT_EQ(e.code(), 34u);
    }
}

TEST_F(Formulas, RepeatedPurchasePrices) {
    // Here the first argument is the number to buy and the second the number already bought: (2,
    // 4) takes the fifth and sixth prices, 50 + 60 = 110.
    EXPECT_EQ(getSkyTowerBuyCost(3, 5), 180);  // beyond the list every purchase costs the last price
    EXPECT_EQ(getSkyTowerBuyCost(2, 4), 110);
    EXPECT_EQ(getSkyTowerBuyCost(0, 4), 0);
    EXPECT_EQ(getSkyTowerBuyCost(3, 0), 60);
    // The order is the other way round here: one already bought and two to buy, so 20 + 30 = 50.
    // With two bought and two wanted, a fourth price would be needed and the call throws.
    EXPECT_EQ(GetWarcraftCityBuyCost(1, 2, "10:20:30"), 50);
    EXPECT_EQ(GetWarcraftCityBuyCost(2, 0, "10:20:30"), 0);
    EXPECT_THROW(GetWarcraftCityBuyCost(2, 2, "10:20:30"), std::out_of_range);  // no partial sum
    EXPECT_THROW(GetWarcraftCityBuyCost(0, 2, "10::30"), std::invalid_argument);
    tables.skyPrices.clear();
    EXPECT_THROW(getSkyTowerBuyCost(1, 0), std::out_of_range);
}

TEST_F(Formulas, TaskAndSkillRules) {
    EXPECT_FALSE(checkTaskConditionEnough(28, 0, 5));
    EXPECT_TRUE(checkTaskConditionEnough(28, 3, 5));
    EXPECT_FALSE(checkTaskConditionEnough(29, 6, 5));
    EXPECT_TRUE(checkTaskConditionEnough(1, 5, 5));
    EXPECT_FALSE(checkTaskConditionEnough(1, 4, 5));
    EXPECT_FALSE(ifSkillOpen(1, 1, 1));
    EXPECT_TRUE(ifSkillOpen(2, 1, 1));
    EXPECT_FALSE(ifSkillOpen(3, 2, 2));
    EXPECT_TRUE(ifSkillOpen(4, 2, 2));
    EXPECT_FALSE(ifSkillOpen(98, 2, 3));
    EXPECT_TRUE(ifSkillOpen(0, 1, 0));
    EXPECT_FALSE(ifSkillOpen(0, 7, 0));  // any other type is passive
    EXPECT_FALSE(ifTaskActiveRewardGet(3, ""));
    EXPECT_TRUE(ifTaskActiveRewardGet(3, "1||3"));
    EXPECT_TRUE(ifGemCanAdd("1|5|8", 5));
    EXPECT_FALSE(ifGemCanAdd("1|5|8", 2));
    // Unlike ifTaskActiveRewardGet, which passes over the gap in "1||3", this check rejects an
    // empty item even though the wanted 5 is in the list.
    EXPECT_THROW(ifGemCanAdd("1||5", 5), std::invalid_argument);
}

TEST_F(Formulas, ParseCost) {
    struct Case {
        const char* text;
        int32_t type, num;
    };
    // The first two fields count and further ones are ignored. A text with a single field gives 0
    // for both numbers, not type 2 with amount 0. Spaces and a plus sign are accepted.
    for (Case c : {Case{"2:150", 2, 150}, {"2:150:9", 2, 150}, {"2", 0, 0}, {" -3 : +7 ", -3, 7}}) {
        std::string text = c.text;
        Cost cost = parseCost(&text);
        EXPECT_EQ(cost.money_type, c.type) << c.text;
        EXPECT_EQ(cost.money_num, c.num) << c.text;
    }
    EXPECT_EQ(parseCost(nullptr).money_num, 0);
    std::string huge = "1:99999999999";
    EXPECT_THROW(parseCost(&huge), std::out_of_range);
}

TEST_F(Formulas, NameWeights) {
    struct Case {
        const char* name;
        int32_t weight;
    };
    // Weight does not follow the byte count: U+3400 and U+FF21 take three bytes and count 1, while
    // U+4E00, also three bytes, counts 2. Weights add up, so "Ab" with U+4E2D is 1 + 1 + 2 = 4.
    for (Case c : {Case{"a", 1},
                   {"\u4E00", 2},
                   {"\u30A2", 2},
                   {"\uAC00", 2},
                   {"\uFF21", 1},
                   {"\U0001F600", 2},
                   {"\u3000", 1},
                   {"\u3400", 1},
                   {"Ab\u4E2D", 4}}) {
        EXPECT_EQ(GetNameLength(c.name), c.weight) << c.name;
    }
    // Four characters of weight 2 reach nameMax, 8, and pass; one more letter makes 9, so the
    // limit is inclusive.
    EXPECT_TRUE(CheckUserNameLength("\u4E00\u4E00\u4E00\u4E00"));
    EXPECT_FALSE(CheckUserNameLength("\u4E00\u4E00\u4E00\u4E00a"));
}

TEST_F(Formulas, NameLegality) {
    struct Case {
        const char* name;
        bool legal;
    };
    for (Case c : {Case{"", false},
                   {"Ab_1 x", true},
                   {"a.b", false},
                   {"a-b", false},
                   {"a\u2026", false},
                   {"a\uFF0C", false},
                   {"a\U0001F600", false},
                   {"\u4E2D\u6587", true},
                   {"\u0416\u0443\u043A", true},
                   {"a\"b", false},
                   {"50%", false},
                   {"a[b]", false},
                   {"\u3010x\u3011", false},
                   {"\uFF21", false}}) {
        EXPECT_EQ(CheckNameLegal(c.name), c.legal) << c.name;
    }
}

TEST_F(Formulas, EmojiAreSurrogatePairs) {
    EXPECT_TRUE(ContainEmoji("a\U0001F600"));
    // U+2600 lies below U+10000 and needs no surrogate pair, so it does not count as an emoji
    // here.
    EXPECT_FALSE(ContainEmoji("\u2600 plain"));
    EXPECT_EQ(FilterEmoji("a\U0001F600b"), "ab");
    EXPECT_EQ(FilterEmoji("\u4E2D text"), "\u4E2D text");
    EXPECT_EQ(FilterEmoji("x\xED\xA0\x80y"), "xy");  // a stray surrogate goes too
}

TEST(CompressedText, RoundTripsAndReportsDamage) {
    std::string big;
    for (int i = 0; i < 3000; ++i) big += "round " + std::to_string(i) + " \u4E2D|";
    for (const std::string& text : {std::string(), std::string("hello"), big}) {
        EXPECT_EQ(DecompressString(CompressString(text), text.size()), text);
    }
    EXPECT_GT(big.size(), 4096u);
    EXPECT_THROW(DecompressString("not base64!", 100), std::runtime_error);
    EXPECT_THROW(DecompressString("aGVsbG8=", 100), std::runtime_error);  // Base64 of bytes that are not gzip
    std::string packed = CompressString(big);
    // Dividing by 4 and multiplying back keeps whole Base64 groups, so the text still decodes and
    // the error must come from the cut gzip data.
    EXPECT_THROW(DecompressString(packed.substr(0, packed.size() / 2 / 4 * 4), big.size()),
                 std::runtime_error);                                            // truncated
    EXPECT_THROW(DecompressString(packed, big.size() - 1), std::runtime_error);  // past its bound
}

// Uses plain TEST, without the fixture, so no tables are installed; it relies on the fixture's
// TearDown having put nullptr back.
TEST(Tables, FormulasNeedInstalledTables) { EXPECT_THROW(CheckUserNameLength("a"), std::logic_error); }

}  // namespace
