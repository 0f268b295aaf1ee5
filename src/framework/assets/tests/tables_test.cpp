/*
 * Checks the path from CSV text to typed config rows, and the file lists that are read in a
 * similar way. A test writes its tables, start() packs them and initialises the loader, and the
 * first Instance() of a manager reads its table, so the content and any review flag must be in
 * place before that first use. The manager takes the key from each row, fills the row through
 * FromRow, stores it and then calls the hooks. The other tests cover the global tables read by
 * column position, the older name-keyed reader and lists that are missing or hold duplicates.
 */
#include <gtest/gtest.h>

#include "TestContent.h"
#include "framework/assets/AssetsHost.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/assets/ConfigManager.h"
#include "framework/assets/FileLists.h"
#include "framework/assets/GameConfigManager.h"

using namespace Tavrel;
using testcontent::Content;
using testcontent::LogCatcher;

namespace {

// Declared ahead because the row type names its manager as a template argument while the manager
// needs the complete row type.
struct LevelConfigManager;
// Cells are read by position, so the column order in the test tables matters and the header names
// do not. The costs cell is split at "|": "1|2" becomes {1, 2}.
struct LevelConfig : ConfigRow<LevelConfig, LevelConfigManager, int> {
    int id = 0;
    int level = 0;
    std::vector<int> costs;
    void FromRow(const DataRow& row) override {
        id = row.getInt32(0);
        level = row.getInt32(1);
        costs = row.getInt32Array(2);
    }
};

// Notes each hook call so a test can compare the order and timing of the hooks with the rows of
// the file.
struct LevelConfigManager : GameConfigManager<int, LevelConfig> {
    LevelConfigManager() : GameConfigManager("cfg/cfg_level") {}
    std::vector<int> seen;
    int maxLevel = 0;
    // Stays -1 until the final hook runs, then holds how many rows had been seen. A value of 3 for
    // three rows proves it ran after the last one.
    int allLoadedAfter = -1;

  protected:
    // Runs once the row is stored, so a hook may look up its own row and earlier ones, but not
    // those further down the file.
    void OnConfigLoaded(const int& key, LevelConfig& row) override {
        seen.push_back(key);
        maxLevel = std::max(maxLevel, row.level);
        EXPECT_TRUE(GetConfig(key)) << "hooks see the rows added so far";
    }
    void OnConfigAllLoaded() override { allLoadedAfter = static_cast<int>(seen.size()); }
};

using LevelRow = LevelConfig;

// Reads only the second column; the key is the manager's business and is not kept in the row.
struct NameConfig : IGameConfig {
    std::string name;
    void FromRow(const DataRow& row) override { name = row.getString(1); }
};
struct PlatformConfigManager : GameConfigManager<std::string, NameConfig> {
    PlatformConfigManager() : GameConfigManager("cfg/cfg_platform") {}
};

struct Review : IReviewFlag {
    bool IsReview() const override { return true; }
};

// The pack has to be written before Initialize, and both have to come before the first use of any
// table.
void start(Content& c) {
    c.write();
    AssetsLoadManager::Instance().Initialize(AssetMode::ASSET_BUNDLE);
}

TEST(ConfigTableTest, RowsInFileOrderWithHooksAndStableAddresses) {
    Content c;
    // The ids 30, 10, 20 are out of order on purpose, so file order cannot be mistaken for sorted
    // order.
    c.text("Assets/GameRes/Dat/cfg/cfg_level.csv", "id,level,costs\n30,3,1|2\n10,9,\n20,5,7\n");
    start(c);
    auto& m = ConfigSingleton<LevelConfigManager>::Instance();
    std::vector<int> order;
    for (const auto& [key, row] : m.ConfigMap()) order.push_back(key);
    EXPECT_EQ(order, (std::vector<int>{30, 10, 20}));
    EXPECT_EQ(m.seen, order);
    EXPECT_EQ(m.allLoadedAfter, 3);
    EXPECT_EQ(m.maxLevel, 9);
    const LevelConfig* first = m.GetConfig(30).get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->costs, (std::vector<int>{1, 2}));
    EXPECT_EQ(LevelRow::Get(30).get(), first) << "the same row on every look-up";
    EXPECT_FALSE(LevelRow::Get(99));
    // A missing row gives an empty handle; reaching through it throws instead of reading bad
    // memory.
    EXPECT_THROW((void)LevelRow::Get(99)->level, engine::MissingError);
}

TEST(ConfigTableTest, DuplicateOrBadKeysFailTheLoadAndTheNextUseRetries) {
    Content c;
    // Both rows have key 5. The second one throws, the log names the key, and no half-filled
    // manager is kept, so the next Instance() reads the table again and throws again.
    c.text("Assets/GameRes/Dat/cfg/cfg_level.csv", "id,level,costs\n5,1,\n5,2,\n");
    start(c);
    LogCatcher log;
    EXPECT_THROW(ConfigSingleton<LevelConfigManager>::Instance(), DuplicateKeyError);
    EXPECT_EQ(log.count("5"), 1);
    EXPECT_FALSE(ConfigSingleton<LevelConfigManager>::made());
    EXPECT_THROW(ConfigSingleton<LevelConfigManager>::Instance(), DuplicateKeyError);
}

TEST(ConfigTableTest, EmptyKeyCellFailsOnTheKeyAfterTheParseMessage) {
    Content c;
    c.text("Assets/GameRes/Dat/cfg/cfg_level.csv", "id,level,costs\n,1,\n");
    start(c);
    LogCatcher log;
    // An empty cell cannot become an int key: the parse message is logged first, then the load
    // fails.
    EXPECT_THROW(ConfigSingleton<LevelConfigManager>::Instance(), CsvConversionError);
    EXPECT_EQ(log.count("parse faild"), 1);
}

TEST(ConfigTableTest, StrictArrayCellFailsTheLoad) {
    Content c;
    // One bad element is enough: "1|x" throws and is not read as {1} or {1, 0}.
    c.text("Assets/GameRes/Dat/cfg/cfg_level.csv", "id,level,costs\n1,1,1|x\n");
    start(c);
    EXPECT_THROW(ConfigSingleton<LevelConfigManager>::Instance(), CsvConversionError);
}

TEST(ConfigTableTest, MissingTableIsEmptyAndStringKeysWork) {
    Content c;
    c.text("Assets/GameRes/Dat/cfg/cfg_platform.csv", "key,name\nandroid,A\npc,P\n");
    start(c);
    // No level table was packed here. That counts as a table without rows, not as an error to
    // throw.
    EXPECT_TRUE(ConfigSingleton<LevelConfigManager>::Instance().ConfigMap().empty());
    EXPECT_EQ(ConfigSingleton<PlatformConfigManager>::Instance().GetConfig("pc")->name, "P");
}

TEST(ConfigTableTest, ReviewModeReadsTheTeenCopyFromFirstUse) {
    Content c;
    c.text("Assets/GameRes/Dat/cfg/cfg_level.csv", "id,level,costs\n1,1,\n");
    c.text("Assets/GameRes/Dat/teentable/cfg/cfg_level.csv", "id,level,costs\n2,2,\n");
    start(c);
    // Made before the flag is set, so its path is already settled. The level manager is first used
    // afterwards and reads the teen copy, which has row 2 and no row 1.
    EXPECT_TRUE(ConfigSingleton<PlatformConfigManager>::Instance().ConfigMap().empty());
    Review review;
    AssetsHost::setReviewFlag(&review);
    EXPECT_TRUE(LevelRow::Get(2));
    EXPECT_FALSE(LevelRow::Get(1));
    EXPECT_EQ(ConfigSingleton<PlatformConfigManager>::Instance().cfgPath(), "cfg/cfg_platform")
        << "a table first used before the flag keeps the normal copy";
    AssetsHost::setReviewFlag(nullptr);
}

// Builds one CSV row of n equal cells, with a comma before each but the first: cells(3, "0") gives
// "0,0,0".
std::string cells(int n, const std::string& value) {
    std::string out;
    for (int i = 0; i < n; ++i) out += (i ? "," : "") + value;
    return out;
}

TEST(GlobalConfigTest, ReadsAll201ColumnsByPosition) {
    Content c;
    std::string row = cells(201, "0");
    // The header has a single cell, so columns can only be found by position. The second row of
    // nines must leave no trace, as only the first data row counts.
    c.text("Assets/GameRes/Dat/cfg/cfg_common_global.csv", "whatever\n" + row + "\n" + cells(201, "9") + "\n");
    c.text("Assets/GameRes/Dat/cfg/cfg_game_common.csv", "a,b,c,d,e\n10,20,30,40,5\n");
    start(c);
    auto& g = CommonGlobalConfig::Instance();
    EXPECT_EQ(g.ZHONGSHANG_3, 0);
    EXPECT_EQ(g.SPINE_HERO_ANIMATION_IDLE, "0");
    EXPECT_EQ(g.ZSZZ_ROBOT_NAME, "0");
    EXPECT_EQ(g.SKY_STONE_PRICES, std::vector<int>(6, 0));
    EXPECT_EQ(g.ACTIVITY_SIGN_IN_BOX_CONDDTION, std::vector<int>(4, 0));
    auto& gc = GameCommonConfig::Instance();
    // Slots 1 to 4 read their columns; slot 5 costs 0 and does not pick up the 5 in the fifth
    // column.
    EXPECT_EQ((std::vector<int>{gc.gemSlotCost(1), gc.gemSlotCost(2), gc.gemSlotCost(3), gc.gemSlotCost(4),
                                gc.gemSlotCost(5)}),
              (std::vector<int>{10, 20, 30, 40, 0}));
}

TEST(GlobalConfigTest, ColumnsLandInTheirPropertiesAndShortRowsReadZero) {
    Content c;
    std::string row;
    // Each cell holds its own index, so an expected value below is also the column it was read
    // from. With 200 cells the last index is 199, and reading index 200 logs one message and gives
    // zero.
    for (int i = 0; i < 200; ++i) row += (i ? "," : "") + std::to_string(i);
    c.text("Assets/GameRes/Dat/cfg/cfg_common_global.csv", "h\n" + row + "\n");
    start(c);
    LogCatcher log;
    auto& g = CommonGlobalConfig::Instance();
    EXPECT_EQ(log.count("DataRow:getString index:200, _values:200"), 1);
    EXPECT_EQ(g.ZHONGSHANG_3, 0);
    EXPECT_EQ(g.ZHONGSHANG_2, 199);
    EXPECT_EQ(g.REQUEST_WAIT_TIME_WHEN_RETURN_FAIL, 0);
    EXPECT_EQ(g.SPINE_HERO_ANIMATION_ACTION, "74");
    EXPECT_FLOAT_EQ(g.MONTH_CARD_EXP_ADD_PERMILLAGE, 97.f);
    EXPECT_FLOAT_EQ(g.ACTIVITY_HOLIDAY_COIN_2_GOLD, 147.f);
    // Six neighbouring columns, 167 to 172, are gathered into one array.
    EXPECT_EQ(g.SKY_STONE_PRICES, (std::vector<int>{167, 168, 169, 170, 171, 172}));
    EXPECT_EQ(g.ACTIVITY_SIGN_IN_BOX_CONDDTION, (std::vector<int>{187, 188, 189, 190}));
    EXPECT_EQ(g.ACTIVITY_HOLIDAY_SUMMON_SCORE_ICON, "191");
    EXPECT_EQ(g.OUTLAND_BE_VISITED_LOG_MAX, 184);
}

TEST(GlobalConfigTest, MissingTableLeavesZerosAndEmptyArrays) {
    Content c;
    start(c);
    auto& g = CommonGlobalConfig::Instance();
    // The config counts as loaded even without its table. Its arrays are then empty, unlike those
    // of a present row of zeros, which keep their full length.
    EXPECT_TRUE(g.loaded());
    EXPECT_EQ(g.CHAT_CD_TIME, 0);
    EXPECT_TRUE(g.SKY_STONE_PRICES.empty());
}

// Supplies its own key through cfg_id(), which is right only after fromRow has filled id.
struct OldRow : IConfig {
    int id = 0;
    std::string v;
    std::int32_t cfg_id() const override { return id; }
    void fromRow(const DataRow& row) override {
        id = row.getInt32(0);
        v = row.getString(1);
    }
};

TEST(LegacyConfigTest, NameKeyedCacheAndOneParameterManager) {
    Content c;
    c.text("Assets/GameRes/Dat/cfg/cfg_old.csv", "id,v\n3,first\n3,second\n4,x\n");
    start(c);
    auto& cm = ConfigManager::getInstance();
    // The two readers treat a repeated id in opposite ways: for id 3 this one keeps "first", while
    // the one-parameter manager below keeps "second". Three rows therefore leave two entries
    // there.
    EXPECT_EQ(cm.getValue("cfg_old", "v", 3), "first");
    EXPECT_EQ(cm.getValue("cfg_old", "v", 9), "");
    GameConfigManager<OldRow> old("cfg_old");
    EXPECT_EQ(old.getConfig(3)->v, "second") << "a later row replaces an earlier one";
    EXPECT_EQ(old.getAllConfig().size(), 2u);
    LogCatcher log;
    // This manager reads its table in the constructor, so the message is logged without any
    // look-up.
    GameConfigManager<OldRow> none("cfg_none");
    EXPECT_EQ(log.count("GameConfigManager table count <= 0, path: cfg_none"), 1);
}

TEST(FileListTest, ListsReadOnceWithDuplicatesLogged) {
    Content c;
    // The name is the file name without folder and extension. Blank lines and carriage returns are
    // dropped, but the space before the extension in "BagUIDialog " is part of the name. Of two
    // equal names the first path stays.
    c.text("Assets/GameRes/Dat/file/FileList.bytes",
           "Assets/GameRes/UIObjectTemplates/Mail/MailUIDialog.objecttemplate\r\n\r\n"
           "Assets/GameRes/UIObjectTemplates/Other/MailUIDialog.objecttemplate\r\n"
           "Assets/GameRes/UIObjectTemplates/Bag/BagUIDialog .objecttemplate\r\n");
    c.text("Assets/GameRes/Dat/file/SpineFileList.bytes", "Spine_a.objecttemplate\nSpine_a.objecttemplate\n");
    start(c);
    LogCatcher log;
    auto& ui = UIObjectTemplateFileList::Instance();
    EXPECT_EQ(log.count("Duplicated UI ObjectTemplate Name: MailUIDialog"), 1);
    EXPECT_EQ(ui.GetAssetPath("MailUIDialog"), "Assets/GameRes/UIObjectTemplates/Mail/MailUIDialog.objecttemplate");
    EXPECT_TRUE(ui.GetAssetPath("BagUIDialog "));
    std::vector<std::string> names;
    ui.ForEach([&](const std::string& n, const std::string&) { names.push_back(n); });
    EXPECT_EQ(names, (std::vector<std::string>{"MailUIDialog", "BagUIDialog "}));
    // An empty callback is accepted and does nothing.
    ui.ForEach(nullptr);
    EXPECT_TRUE(SpineFileList::Instance().Contains("Spine_a.objecttemplate"));
    EXPECT_FALSE(SpineFileList::Instance().Contains("spine_a.objecttemplate"));
    // No picture list was packed, so the look-up answers false and the failed load is logged once.
    EXPECT_FALSE(PicturesFileList::Instance().Contains("x"));
    EXPECT_EQ(log.count("[PicturesFileList] Load FileList.bytes Error!"), 1);
}

}  // namespace
