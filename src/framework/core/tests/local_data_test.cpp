#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Paths.h"
#include "framework/core/LocalData.h"

using Tavrel::LocalData;
namespace fs = std::filesystem;

namespace {

class LocalDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("local_data_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "tavrel_local.dat").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string bytes() const {
        std::ifstream file(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    void write(const std::string& content) const {
        std::ofstream file(path_, std::ios::binary | std::ios::trunc);
        file << content;
    }
    static std::string header(int k, int v) {
        std::string out(8, '\0');
        for (int i = 0; i < 4; ++i) out[i] = char(k >> (8 * i)), out[4 + i] = char(v >> (8 * i));
        return out;
    }
    static std::string record(const std::string& key, const std::string& val, int k = 64, int v = 256) {
        std::string out = key;
        out.resize(k, '\0');
        std::string value = val;
        value.resize(v, '\0');
        return out + value;
    }

    fs::path dir_;
    std::string path_;
};

}  // namespace

TEST_F(LocalDataTest, FirstStartWritesHeaderAndRecordsInPlace) {
    LocalData store(path_);
    EXPECT_EQ(bytes(), header(64, 256));
    store.setInt("bgm_off", 1);
    EXPECT_EQ(bytes(), header(64, 256) + record("bgm_off", "1"));
    store.setString("sfx_sound", "40");
    store.setInt("bgm_off", 0);  // rewritten in its own slot
    EXPECT_EQ(bytes(), header(64, 256) + record("bgm_off", "0") + record("sfx_sound", "40"));

    LocalData again(path_);
    EXPECT_EQ(again.getInt("bgm_off"), 0);
    EXPECT_EQ(again.getString("sfx_sound"), "40");
    ASSERT_EQ(again.items().size(), 2u);
    EXPECT_EQ(again.items()[0].key, "bgm_off");
}

TEST_F(LocalDataTest, TypedReadsAndDefaults) {
    LocalData store(path_);
    EXPECT_EQ(store.getString("none"), "");
    EXPECT_EQ(store.getInt("none"), 0);
    EXPECT_FALSE(store.getBool("none"));
    EXPECT_EQ(store.getDouble("none"), 0.0);
    store.setBool("flag", true);
    EXPECT_EQ(store.getString("flag"), "1");
    for (const char* text : {"2", "true", "x"}) {
        store.setString("flag", text);
        EXPECT_FALSE(store.getBool("flag")) << text;
    }
    EXPECT_EQ(store.getIntIfEmptyCreate("count", 1), 1);
    EXPECT_EQ(store.getString("count"), "1");
    store.setInt("count", 0);
    EXPECT_EQ(store.getIntIfEmptyCreate("count", 1), 0);
    store.setDouble("ratio", 0.1);
    EXPECT_EQ(LocalData(path_).getDouble("ratio"), 0.1);
    store.setString("word", "abc");
    EXPECT_EQ(store.getInt("word"), 0);
}

TEST_F(LocalDataTest, TooLongValueIsCutAndCostsNothingElse) {
    {
        LocalData store(path_);
        store.setString("Lang", "en");
        // 254 ASCII bytes then a three-byte character: the cut must not split it.
        store.setString("long", std::string(254, 'x') + "\xE4\xB8\xAD" + std::string(10, 'y'));
        EXPECT_EQ(store.getString("long"), std::string(254, 'x'));
        EXPECT_FALSE(store.setString(std::string(64, 'k'), "v"));  // a key needs a terminating zero too
        EXPECT_TRUE(store.setString(std::string(63, 'k'), "v"));
        EXPECT_FALSE(store.setString("", "v"));
    }
    LocalData next(path_);
    EXPECT_EQ(next.getString("Lang"), "en");
    EXPECT_EQ(next.getString("long"), std::string(254, 'x'));
    EXPECT_EQ(next.getString(std::string(63, 'k')), "v");
    EXPECT_EQ(fs::file_size(path_), 8u + 3 * 320);
}

TEST_F(LocalDataTest, DamagedFilesGiveAnEmptyStore) {
    struct Case {
        const char* what;
        std::string content;
    };
    const std::string noZero = header(8, 8) + "abcdefgh" + std::string("v\0\0\0\0\0\0\0", 8);
    for (const auto& c :
         {Case{"short header", std::string("\x40\0\0", 3)}, Case{"zero widths", header(0, 0) + std::string(16, 'a')},
          Case{"huge widths", header(0x7fffffff, 16)}, Case{"key without zero", noZero},
          Case{"same key twice", header(64, 256) + record("a", "1") + record("a", "2")}}) {
        write(c.content);
        LocalData store(path_);
        EXPECT_TRUE(store.items().empty()) << c.what;
        EXPECT_EQ(fs::file_size(path_), 8u) << c.what;
        store.setString("after", "ok");
        EXPECT_EQ(LocalData(path_).getString("after"), "ok") << c.what;
    }
}

TEST_F(LocalDataTest, KeepsForeignWidthsAndIgnoresPartialRecords) {
    write(header(32, 128) + record("a", "1", 32, 128) + std::string(80, 'z'));
    LocalData store(path_);
    EXPECT_EQ(store.keyWidth(), 32);
    EXPECT_EQ(store.getString("a"), "1");
    store.setString("b", "2");
    EXPECT_EQ(bytes().substr(8 + 160, 160), record("b", "2", 32, 128));
    EXPECT_EQ(LocalData(path_).getString("b"), "2");
}

TEST_F(LocalDataTest, GapsLeftBySomeoneElseDoNotWipeTheStore) {
    LocalData store(path_);
    store.setString("a", "1");
    store.setString("b", "2");
    store.setString("c", "3");
    fs::resize_file(path_, 8);  // shortened behind the store's back
    store.setString("c", "4");  // slot 2 again: slots 0 and 1 are filled with zero records
    LocalData next(path_);
    EXPECT_EQ(next.getString("c"), "4");
    next.setString("d", "5");
    EXPECT_EQ(LocalData(path_).getString("d"), "5");
}

TEST_F(LocalDataTest, ClearDataStartsOver) {
    LocalData store(path_);
    store.setString("a", "1");
    store.clearData();
    EXPECT_EQ(store.getString("a"), "");
    EXPECT_EQ(bytes(), header(64, 256));
}

TEST(LocalDataInstance, LivesInThePersistentFolder) {
    const auto dir = fs::temp_directory_path() / ("local_data_instance_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    engine::paths::setPersistent(dir.string());
    LocalData::getInstance().setString("device_id", "abc");
    EXPECT_TRUE(fs::exists(dir / "tavrel_local.dat"));
    fs::remove_all(dir);
}
