/*
 * Checks that sources keep their playing state by the engine clock when no device is open, that
 * they can be driven through an open mixer and past its closing, and that named events change the
 * gains. The clock, the device and the mute and duck state are shared by the whole process. So the
 * tests that play sources set the clock's stepping first, and the last test undoes its mutes and
 * ducking.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/tests/SilentWav.h"
#include "engine/core/Clock.h"
#include "engine/core/Node.h"

using namespace engine;

namespace {

// A WAV of the given length of silence.
std::shared_ptr<AudioClipAsset> wav(double seconds) {
    return std::make_shared<AudioClipAsset>("clip", audiotest::silentWav(seconds), AudioFormat::Wav);
}

TEST(AudioTest, SourcesKeepTimeByTheClockWithoutADevice) {
    Clock::instance().useSteps(0.1, 0);
    auto clip = wav(1.0);
    EXPECT_DOUBLE_EQ(audio::clipLength(*clip), 1.0);
    Node* node = Node::create("Speaker");
    auto* src = node->addComponent<AudioSource>();
    src->setClip(clip);
    src->play();
    EXPECT_TRUE(src->isPlaying());
    Clock::instance().skip(0.5);
    src->pause();
    EXPECT_FALSE(src->isPlaying());
    Clock::instance().skip(5);
    src->unPause();
    EXPECT_TRUE(src->isPlaying()) << "paused time does not count";
    // 0.5 s played before the pause plus 0.6 s now makes 1.1 s, past the 1.0 s clip; the 5 s spent
    // paused are left out.
    Clock::instance().skip(0.6);
    EXPECT_FALSE(src->isPlaying());

    src->loop = true;
    src->play();
    // Three whole passes of the 1.0 s clip leave 0.25 s of the fourth.
    Clock::instance().skip(3.25);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.25, 1e-9);
    src->stop();
    EXPECT_FALSE(src->isPlaying());
    clip->destroy();
    src->play();
    EXPECT_FALSE(src->isPlaying()) << "a destroyed clip plays nothing";
}

// The mixer's library is loaded when the device opens: every call the sources make goes through what it gave.
TEST(AudioTest, OpensTheMixerWithTheDevice) {
    const char* setting = std::getenv("CORVALA_AUDIO");
    // Copied before unsetenv, which may invalidate the pointer getenv gave.
    const std::string kept = setting ? setting : "";
    unsetenv("CORVALA_AUDIO");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio::open()) << "the silent device, with the mixer loaded for it";
    EXPECT_TRUE(audio::open()) << "opening again keeps it";
    Clock::instance().useSteps(0.1, 0);
    Node* node = Node::create("Speaker");
    auto* src = node->addComponent<AudioSource>();
    src->setClip(wav(1.0));
    src->play();
    EXPECT_TRUE(src->isPlaying());
    src->setVolume(0.5f);
    src->pause();
    src->unPause();
    src->play();
    src->stop();
    EXPECT_FALSE(src->isPlaying());
    src->play();
    audio::close();
    EXPECT_FALSE(audio::deviceOpen());
    // The source was still playing when the device closed, so this stop runs with no mixer behind
    // it.
    src->stop();
    if (setting) setenv("CORVALA_AUDIO", kept.c_str(), 1);
}

TEST(AudioTest, EventsMuteAndDuck) {
    std::vector<std::string> heard;
    int id = audio::listen([&](std::string_view e) { heard.emplace_back(e); });
    audio::post("bgm_down");
    EXPECT_FLOAT_EQ(audio::musicGain(), 0.3f);
    audio::post("bgm_mute");
    EXPECT_FLOAT_EQ(audio::musicGain(), 0.f);
    audio::post("bgm_unmute");
    audio::post("bgm_up");
    EXPECT_FLOAT_EQ(audio::musicGain(), 1.f);
    audio::post("sfx_mute");
    EXPECT_FLOAT_EQ(audio::effectsGain(), 0.f);
    audio::unlisten(id);
    audio::post("sfx_unmute");
    // The five are the events up to sfx_mute; sfx_unmute was posted after unlisten.
    EXPECT_EQ(heard.size(), 5u);
    EXPECT_EQ(audio::clipLength(AudioClipAsset("x", "RIFF", AudioFormat::Wav)), 0) << "a cut header is no crash";
}

}  // namespace
