#pragma once
// Plays voice lines and other sound effects by name from "Assets/GameRes/Audios/Sound/", and one music track,
// through a pool of audio sources on child nodes of a persistent node. Applies the sound and music volumes and
// mutes, allows 30 effects at once, merges identical requests of one frame, runs delayed starts and hold times,
// and calls end callbacks. While any effect plays the music is ducked ("bgm_down"); "bgm_up" follows when none
// is left.
//
// Note the default of PlaySound by name: every other sound effect is stopped first.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/core/SingletonBehaviour.h"

namespace Tavrel {

class AudioManager : public SingletonBehaviour<AudioManager> {
  public:
    static constexpr int AudioSourceClipLimit = 30;
    static constexpr const char* baseSoundPath = "Assets/GameRes/Audios/Sound/";
    static constexpr const char* baseMusicPath = "Assets/GameRes/Audios/Music@/";

    // User data is compared by identity when identical requests are merged.
    using UserData = std::shared_ptr<void>;
    using PlayAudioDelegate = std::function<void(const UserData& user_data)>;
    using ClipPtr = std::shared_ptr<engine::AudioClipAsset>;
    enum class PlayState { NotStart = 0, Normal = 1, Pause = 2, End = 3 };

    struct AudioConfig {
        bool isMusic = false;
        engine::Ref<engine::AudioSource> audioSource;
        float createdFrameCount = 0;
        float createdTime = 0;
        PlayState playState = PlayState::NotStart;
        float volume = 0;
        float delay = 0;
        bool loop = false;
        float timeLimit = 0;
        std::vector<PlayAudioDelegate> endDel;
        UserData userData;
        std::string asset_path;
        void Reset();
        void UpdateVolume(float global_volume);
    };
    using Entry = std::shared_ptr<AudioConfig>;

    float SoundVolume() const { return soundVolume; }
    void SoundVolume(float v);
    float MusicVolume() const { return musicVolume; }
    void MusicVolume(float v);
    bool SoundMuted() const { return soundMuted; }
    void SoundMuted(bool v);
    bool MusicMuted() const { return musicMuted; }
    void MusicMuted(bool v);
    float CurrentSoundVolume() const { return soundMuted ? 0.f : soundVolume; }
    float CurrentMusicVolume() const { return musicMuted ? 0.f : musicVolume; }

    void PlaySound(const std::string& audioName, bool loop = false, float volume = 1.0f, float delay = 0.0f,
                   PlayAudioDelegate endDel = nullptr, UserData userData = nullptr, float timeLimit = 0.0f,
                   bool if_clean_other_sound = true);
    void PlaySound(const ClipPtr& audioClip, bool loop = false, float volume = 1.0f, float delay = 0.0f,
                   PlayAudioDelegate endDel = nullptr, UserData userData = nullptr, float timeLimit = 0.0f);
    // Told the name of every sound effect asked for, also one merged with an identical request or missing from
    // the content (a journey checks what the player heard). One observer; an empty one removes it.
    using PlayObserver = std::function<void(const std::string& name)>;
    static void observePlays(PlayObserver observer);

    void StopSound(const std::string& soundName);
    bool IsSoundPlaying(const std::string& soundName) const;
    Entry GetPlayingSound(const std::string& soundName) const;
    void CleanAllSound();

    void PlayMusic(const std::string& audioName, bool loop = true, float volume = 1.0f, float delay = 0.0f);
    void PlayMusic(const ClipPtr& audioClip, const std::string& asset_path, bool loop = true, float volume = 1.0f,
                   float delay = 0.0f);
    void StopMusic(bool if_clean = false);
    void PauseMusic();
    void UnPauseMusic();
    bool IsMusicPlaying(const std::string& soundName) const;
    Entry _GetPlayingMusic() const;
    void CleanAllObject();
    void FreeMemory();
    void Destroy();

    const std::vector<Entry>& spawnedAudio() const { return _spawned; }
    std::size_t despawnedCount() const { return _despawned.size(); }

    AudioManager();

    void Initialize() override;

  protected:
    void update() override;

  private:
    Entry CreateAudioConfig();
    Entry SpawnAudio();
    void DespawnAudio(const Entry& audioData);
    void DespawnEndAudios();
    void StopAudio(const Entry& audioData);
    Entry GetRepeatSound(const ClipPtr& clip, float delay, bool loop, const UserData& userData) const;
    void UpdateAllAudioSourceVolume(bool music);
    void UpdateSoundState(const Entry& audioData);
    void UpdateMusicState(const Entry& audioData);

    Entry musicConfig;
    engine::Ref<engine::AudioListener> audioListener;
    bool soundMuted = false;
    float soundVolume = 1.0f;
    bool musicMuted = false;
    float musicVolume = 1.0f;
    std::vector<Entry> _spawned;
    std::vector<Entry> _despawned;
};

}  // namespace Tavrel
