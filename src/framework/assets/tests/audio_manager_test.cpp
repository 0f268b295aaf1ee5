/*
 * Tests AudioManager's effects and music against real packages of silent one-second clips. The
 * clock advances in fixed steps of a tenth of a second, so a clip lasts about ten frames and the
 * tests measure time by counting frames. Audio events are collected as strings, which lets a test
 * check the lowering and raising of the music without any sound.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "TestContent.h"
#include "engine/audio/Audio.h"
#include "engine/audio/tests/SilentWav.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/AudioManager.h"

using namespace Tavrel;
using testcontent::Content;

namespace {

using audiotest::silentWav;

class AudioManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("CORVALA_AUDIO", "off", 1);
        // The frame counts below depend on this step: frames(12) outlasts a one-second clip.
        engine::Clock::instance().useSteps(0.1, 0);
        for (auto name : {"story/a.ogg", "story/b.ogg", "story/c.ogg"})
            c.asset(std::string(AudioManager::baseSoundPath) + name, engine::AssetKind::Audio, silentWav(1.0));
        // Has to precede Initialize, because write also sets the folders that packages are read
        // from.
        c.write();
        AssetsLoadManager::Instance().Initialize(AssetMode::ASSET_BUNDLE);
        listener = engine::audio::listen([this](std::string_view e) { events.emplace_back(e); });
        m = AudioManager::Instance();
    }
    // The listener captures the fixture, so it is removed before the events vector is destroyed.
    void TearDown() override { engine::audio::unlisten(listener); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::instance().frame();
    }
    int count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
    AudioManager::ClipPtr clip(const std::string& name) {
        return AssetsLoadManager::Instance().LoadSync<engine::AudioClipAsset>(AudioManager::baseSoundPath + name);
    }

    Content c;
    AudioManager* m = nullptr;
    std::vector<std::string> events;
    int listener = 0;
};

TEST_F(AudioManagerTest, IdenticalRequestsInOneFrameShareASourceAndBothCallbacksRun) {
    auto a = clip("story/a.ogg");
    int ended = 0;
    m->PlaySound(a, false, 0.5f, 0, [&](auto&) { ++ended; });
    m->PlaySound(a, false, 0.8f, 0, [&](auto&) { ++ended; });
    ASSERT_EQ(m->spawnedAudio().size(), 1u);
    // The second request is both the later and the louder one, so 0.8 does not tell which of the
    // two decides.
    EXPECT_FLOAT_EQ(m->spawnedAudio()[0]->volume, 0.8f);
    frames(1);
    m->PlaySound(a, false, 1, 0);
    EXPECT_EQ(m->spawnedAudio().size(), 2u) << "one frame later is a new source";
    frames(12);
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(m->spawnedAudio().empty());
    // Three requests but only two sources: the merged request posts its own event.
    EXPECT_EQ(count("bgm_down"), 3);
    // Read first and compared by difference, because how many were posted during the twelve frames
    // is not fixed here.
    int ups = count("bgm_up");
    EXPECT_GE(ups, 1);
    frames(2);
    EXPECT_EQ(count("bgm_up"), ups + 2) << "posted again in every frame without effects";
}

TEST_F(AudioManagerTest, TheObserverHearsEveryRequestIncludingMergedAndMissingOnes) {
    std::vector<std::string> heard;
    AudioManager::observePlays([&](const std::string& name) { heard.push_back(name); });
    // The final false lets other effects go on; without it the request would stop them first.
    m->PlaySound("story/a.ogg", false, 1, 0, nullptr, nullptr, 0, false);
    m->PlaySound("story/a.ogg", false, 1, 0, nullptr, nullptr, 0, false);
    m->PlaySound("story/none.ogg");
    AudioManager::observePlays(nullptr);
    m->PlaySound("story/b.ogg");
    EXPECT_EQ(heard, (std::vector<std::string>{"story/a.ogg", "story/a.ogg", "story/none.ogg"}));
    // Only b is left: its request used the default, which stops a. It came after the observer was
    // removed, so it was not heard.
    EXPECT_EQ(m->spawnedAudio().size(), 1u);
}

TEST_F(AudioManagerTest, ThirtyAtOnceAndTheThirtyFirstIsDropped) {
    auto a = clip("story/a.ogg");
    // A different data pointer for each request keeps them from merging, although clip and frame
    // are the same.
    for (int i = 0; i < 30; ++i) m->PlaySound(a, false, 1, 0, nullptr, std::make_shared<int>(i));
    EXPECT_EQ(m->spawnedAudio().size(), 30u);
    int before = count("bgm_down");
    bool called = false;
    m->PlaySound(
        a, false, 1, 0, [&](auto&) { called = true; }, std::make_shared<int>(99));
    EXPECT_EQ(m->spawnedAudio().size(), 30u);
    EXPECT_EQ(count("bgm_down"), before);
    m->CleanAllSound();
    // A dropped request leaves no trace: no source, no event, and no callback even when everything
    // is cleaned up.
    EXPECT_FALSE(called);
    EXPECT_EQ(m->despawnedCount(), 30u);
}

TEST_F(AudioManagerTest, PlayingByNameStopsOthersAndOnlyLookupsIgnoreCase) {
    int endedA = 0;
    m->PlaySound(
        "story/a.ogg", false, 1, 0, [&](auto&) { ++endedA; }, nullptr, 0, false);
    m->PlaySound("story/b.ogg", false, 1, 0, nullptr, nullptr, 0, false);
    EXPECT_EQ(m->spawnedAudio().size(), 2u);
    EXPECT_TRUE(m->IsSoundPlaying("STORY/A.OGG"));
    m->StopSound("STORY/A.OGG");
    EXPECT_TRUE(m->IsSoundPlaying("story/a.ogg")) << "StopSound matches the exact name only";
    m->PlaySound("story/c.ogg");
    EXPECT_EQ(endedA, 1) << "the default stops every other effect first";
    ASSERT_EQ(m->spawnedAudio().size(), 1u);
    EXPECT_TRUE(m->IsSoundPlaying("story/c.ogg"));
    m->StopSound("story/c.ogg");
    EXPECT_FALSE(m->IsSoundPlaying("story/c.ogg"));
    m->PlaySound("story/missing.ogg");
    EXPECT_TRUE(m->spawnedAudio().empty());
}

TEST_F(AudioManagerTest, HoldTimeKeepsASoundAndBlocksItsRestart) {
    m->PlaySound("story/a.ogg", false, 1, 0, nullptr, nullptr, 2.0f);
    // 1.5 seconds: past the end of the clip but within the hold. The eight frames further down
    // bring it to 2.3 seconds, past the hold as well.
    frames(15);
    EXPECT_TRUE(m->IsSoundPlaying("story/a.ogg")) << "the 1-second clip is held for 2 seconds";
    m->PlaySound("story/a.ogg", false, 1, 0, nullptr, nullptr, 0, false);
    // The new request is ignored during the hold, though it comes many frames later and so is not
    // a same-frame merge.
    EXPECT_EQ(m->spawnedAudio().size(), 1u);
    frames(8);
    EXPECT_FALSE(m->IsSoundPlaying("story/a.ogg"));
}

TEST_F(AudioManagerTest, VolumesAndMusic) {
    m->StopMusic();
    m->PlaySound(clip("story/a.ogg"));
    m->SoundVolume(0.4f);
    EXPECT_FLOAT_EQ(m->spawnedAudio()[0]->audioSource->volume(), 0.4f);
    m->SoundMuted(true);
    EXPECT_FLOAT_EQ(m->spawnedAudio()[0]->audioSource->volume(), 0.f);
    EXPECT_FLOAT_EQ(m->CurrentSoundVolume(), 0.f);
    c.asset(std::string(AudioManager::baseMusicPath) + "theme.ogg", engine::AssetKind::Audio, silentWav(1.0));
    // Writes the packages again so that the theme, added after SetUp, can be found.
    c.write();
    m->PlayMusic("theme.ogg");
    // Music may start some frames after PlayMusic. The loop allows 200 frames and sleeps a
    // millisecond of real time in each, as the stepped clock alone gives other threads no time to
    // work.
    for (int i = 0; i < 200 && !m->IsMusicPlaying("theme.ogg"); ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(m->IsMusicPlaying("theme.ogg"));
    m->PauseMusic();
    // Asks the source itself, since this check is about the pause and not about which track is
    // current.
    EXPECT_FALSE(m->_GetPlayingMusic()->audioSource->isPlaying());
    m->UnPauseMusic();
    m->StopMusic(true);
    EXPECT_FALSE(m->IsMusicPlaying("theme.ogg"));
}

}  // namespace
