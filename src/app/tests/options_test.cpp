// The command line's first-start language: saved as the player's choice when none is saved, a saved one kept, and
// an unknown name refused before anything starts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/Options.h"
#include "framework/core/LocalData.h"
#include "framework/ui/text/Lang.h"

namespace {

namespace fs = std::filesystem;

TEST(Options, AFirstStartLanguageIsSavedOnlyWhenNoneIsAndAnUnknownOneIsRefused) {
    const fs::path work = fs::temp_directory_path() / ("corvala-options-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "content");
    auto parsed = app::parseOptions({"corvala", "--data-dir", (work / "data").string(), "--content",
                                     (work / "content").string(), "--language", "EN"});
    ASSERT_TRUE(parsed.options) << parsed.message;
    auto& device = Tavrel::LocalData::getInstance();
    // The device store stays open where an earlier case in this process opened it: empty, as a first start finds it.
    device.clearData();
    ASSERT_EQ(app::applyOptions(*parsed.options), "");
    const std::string key(LangBase::LANG_KEY);
    EXPECT_EQ(device.getString(key), "EN") << "nothing was saved";

    device.setString(key, "JP");
    EXPECT_EQ(app::applyOptions(*parsed.options), "");
    EXPECT_EQ(device.getString(key), "JP") << "the player's own choice stays";

    parsed.options->language = "English";
    EXPECT_EQ(app::applyOptions(*parsed.options), "corvala: no language is named English");
    fs::remove_all(work);
}

}  // namespace
