#pragma once
// The audio layer: clip sources on scene nodes, a listener volume, and the named events through which the game
// mutes and ducks music and effects.
//
// Playback time is kept by the engine clock, so what is playing is the same with or without a sound device (tests
// and journeys run stepped and silent). When a device is open, sources also play through SDL_mixer: up to 30
// effects at once on their own channels plus one music channel.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"

namespace engine {

namespace audio {

inline constexpr int kEffectChannels = 30;

// Opens the sound device; false (and silent playback) when there is none or CORVALA_AUDIO=off.
bool open();
void close();
bool deviceOpen();

float listenerVolume();
void setListenerVolume(float volume);

// Seconds of sound in a clip (0 when it cannot be told without decoding).
double clipLength(const AudioClipAsset& clip);

// Named events: "bgm_mute", "bgm_unmute", "sfx_mute", "sfx_unmute", "bgm_down" (duck the music), "bgm_up".
void post(std::string_view event);
using EventListener = std::function<void(std::string_view event)>;
int listen(EventListener listener);
void unlisten(int id);
bool musicMuted();
bool effectsMuted();
bool musicDucked();
// The factor music and effects sources are played at after mutes and ducking.
float musicGain();
float effectsGain();

}  // namespace audio

class AudioListener : public Cloneable<AudioListener> {};

// One clip player. Keep a source's node alive while it plays; destroying it stops the sound.
class AudioSource : public Cloneable<AudioSource> {
  public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    void setClip(std::shared_ptr<AudioClipAsset> clip);
    const std::shared_ptr<AudioClipAsset>& clip() const { return clip_; }
    bool loop = false;
    bool playOnAwake = false;
    float spatialBlend = 0;
    // Music sources play on the music channel and follow the music mutes.
    bool music = false;

    float volume() const { return volume_; }
    void setVolume(float volume);

    void play();
    void stop();
    void pause();
    void unPause();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    double time() const;

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    void halt();
    void applyVolume();
    std::shared_ptr<AudioClipAsset> clip_;
    float volume_ = 1;
    bool started_ = false;
    bool paused_ = false;
    double startedAt_ = 0;
    double pausedAt_ = 0;
    double length_ = 0;
    int channel_ = -1;
    void* chunk_ = nullptr;  // the decoded clip while the device plays it
};

}  // namespace engine
