/*
 * Checks the store against real files. Each case begins with freshDir(), which empties a folder
 * named after the process, makes it the persistent folder and reloads, so no case sees another's
 * values. A reload() after a write drops the copy in memory, so the checks that follow read from
 * disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Paths.h"
#include "engine/storage/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {
std::string freshDir() {
    auto dir = std::filesystem::temp_directory_path() / ("prefs_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::paths::setPersistent(dir.string());
    PlayerPrefs::reload();
    return dir.string();
}
}  // namespace

TEST(PlayerPrefs, ValuesSurviveAReload) {
    freshDir();
    PlayerPrefs::setString("last_user_name", "Ada");
    PlayerPrefs::setInt("last_server", 12);
    PlayerPrefs::reload();
    EXPECT_EQ(PlayerPrefs::getString("last_user_name"), "Ada");
    EXPECT_EQ(PlayerPrefs::getInt("last_server"), 12);
    EXPECT_EQ(PlayerPrefs::getInt("last_user_name", -1), -1) << "a text is not an integer";
    PlayerPrefs::deleteKey("last_server");
    EXPECT_FALSE(PlayerPrefs::hasKey("last_server"));
}

TEST(PlayerPrefs, ADamagedFileStartsEmpty) {
    std::string dir = freshDir();
    // The unnamed stream closes at the end of this statement, so the text is on file before the
    // reload.
    std::ofstream(dir + "/prefs.json") << "{not json";
    PlayerPrefs::reload();
    EXPECT_FALSE(PlayerPrefs::hasKey("anything"));
    PlayerPrefs::setInt("a", 1);
    PlayerPrefs::reload();
    EXPECT_EQ(PlayerPrefs::getInt("a"), 1);
}

// A save that cannot be written whole (here the disk is full) leaves the saved store as it was.
TEST(PlayerPrefs, ASaveThatCannotBeWrittenKeepsTheSavedStore) {
    std::string dir = freshDir();
    PlayerPrefs::setInt("kept", 7);
    // Opening the side file follows this link to a device that refuses every write as full, so
    // save() gets past its open check and fails later.
    std::filesystem::create_symlink("/dev/full", dir + "/prefs.json.tmp");
    PlayerPrefs::setInt("lost", 8);
    PlayerPrefs::reload();
    EXPECT_EQ(PlayerPrefs::getInt("kept"), 7);
    EXPECT_FALSE(PlayerPrefs::hasKey("lost"));
    // A rename would have moved the link itself into the store's place.
    EXPECT_FALSE(std::filesystem::is_symlink(dir + "/prefs.json"));
}
