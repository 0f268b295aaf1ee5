// A tap on the lobby's hero speaks a line of the skin it wears, by the same rule as every other voice of a
// skin: nothing when the skin records no line, one file for one variant, a numbered one of several otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Lobby/LobbyEntries.h"
#include "Game/Lobby/LobbyHome.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "framework/assets/AudioManager.h"

namespace {

class LobbyVoice : public herotest::HeroScreens {};

TEST_F(LobbyVoice, TheLobbyHeroSpeaksOnlyWhatItsSkinRecords) {
    engine::Ptr<HeroSkinUnlockConfig> row = HeroSkinUnlockConfig::Get(LobbyHome::heroSkin());
    ASSERT_TRUE(row) << "the sample player's lobby hero wears a skin of the table";
    HeroSkinUnlockConfig& skin = *row;
    const HeroSkinUnlockConfig kept = skin;
    std::vector<std::string> heard;
    Tavrel::AudioManager::observePlays([&](const std::string& name) { heard.push_back(name); });

    struct Case {
        const char* folder;
        const char* name;
        int32_t variants;
        std::vector<std::string> allowed;  // empty: no line at all
    };
    const Case cases[] = {
        {"HeroVoice", "archer", 1, {"HeroVoice/archer.ogg"}},
        {"HeroVoice", "knight_", 2, {"HeroVoice/knight_1.ogg", "HeroVoice/knight_2.ogg"}},
        {"HeroVoice", "knight_1", 0, {}},  // no recorded variant: no line, though a file of that name exists
        {"", "knight_1", 1, {}},           // no folder: no line
    };
    for (const Case& c : cases) {
        skin.audio_folder_name = c.folder;
        skin.audio_name = c.name;
        skin.audio_random_count = c.variants;
        // A line still playing is not started again: each case starts in silence.
        if (auto* audio = Tavrel::AudioManager::Instance()) audio->CleanAllSound();
        heard.clear();
        lobby::open("hero_voice");
        playertest::frames(1);
        if (c.allowed.empty()) {
            EXPECT_TRUE(heard.empty()) << c.folder << "/" << c.name << " x" << c.variants << ": "
                                       << ::testing::PrintToString(heard);
            continue;
        }
        ASSERT_EQ(heard.size(), 1u) << c.name;
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), heard.front()), c.allowed.end()) << heard.front();
    }
    skin = kept;
}

}  // namespace
