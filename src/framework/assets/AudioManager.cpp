/*
 * Plays sounds and music through audio sources on child nodes of the manager's node. PlaySound by
 * name loads the clip and passes it to PlaySound by clip, which takes an entry from the _despawned
 * pool, or makes one, and lists it in _spawned. From there update carries the entry from NotStart
 * through Normal to End, and DespawnEndAudios puts it back into the pool. PlayMusic works on a
 * separate entry, musicConfig, and starts it when its async load arrives. End callbacks may call
 * back into the manager, so the loops that run them go over copies of _spawned.
 */
#include "framework/assets/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/assets/AssetsLoadManager.h"

namespace Tavrel {

namespace {

float frameNumber() { return static_cast<float>(engine::Clock::instance().frameCount()); }
float gameTime() { return static_cast<float>(engine::Clock::instance().time()); }

// The tolerance grows with the values but has a floor near 9.5e-7: for delays around 10 it is
// 1e-5, for delays around 0.5 the floor applies.
bool approximately(float a, float b) {
    return std::abs(a - b) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::epsilon() * 8);
}

bool equalsIgnoreCase(const std::string& a, const std::string& b) {
    // The size test comes first because std::equal reads as many characters from b as a has. The
    // unsigned char parameters keep negative values away from tolower, which does not accept them.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The pointer leads into the clip itself, so it must not be used after the clip has gone.
const std::string* clipName(const AudioManager::Entry& e) {
    if (!e->audioSource || !e->audioSource->clip()) return nullptr;
    return &e->audioSource->clip()->name();
}

AudioManager::PlayObserver& playObserver() {
    static AudioManager::PlayObserver observer;
    return observer;
}

void notePlay(const std::string& name) {
    if (playObserver()) playObserver()(name);
}

}  // namespace

AudioManager::AudioManager() { wantUpdate(true); }

void AudioManager::Initialize() {
    // A listener already on the node is reused, so a second Initialize does not add another.
    auto listener = node()->getComponent<engine::AudioListener>();
    audioListener = listener ? listener.get() : node()->addComponent<engine::AudioListener>();
    engine::audio::setListenerVolume(1);
}

void AudioManager::AudioConfig::Reset() {
    isMusic = false;
    if (audioSource) {
        audioSource->setClip(nullptr);
        audioSource->setVolume(0);
        audioSource->loop = false;
        audioSource->spatialBlend = 0;
        audioSource->music = false;
    }
    timeLimit = delay = createdFrameCount = createdTime = volume = 0;
    playState = PlayState::NotStart;
    endDel.clear();
    userData = nullptr;
}

void AudioManager::AudioConfig::UpdateVolume(float global_volume) {
    if (audioSource) audioSource->setVolume(global_volume);
}

void AudioManager::SoundVolume(float v) {
    if (v == soundVolume) return;
    soundVolume = v;
    UpdateAllAudioSourceVolume(false);
}
void AudioManager::MusicVolume(float v) {
    if (v == musicVolume) return;
    musicVolume = v;
    UpdateAllAudioSourceVolume(true);
}
void AudioManager::SoundMuted(bool v) {
    if (v == soundMuted) return;
    soundMuted = v;
    UpdateAllAudioSourceVolume(false);
}
void AudioManager::MusicMuted(bool v) {
    if (v == musicMuted) return;
    musicMuted = v;
    UpdateAllAudioSourceVolume(true);
}

void AudioManager::UpdateAllAudioSourceVolume(bool music) {
    // PlayMusic creates musicConfig outside _spawned, so the loop below would not reach it.
    if (musicConfig) musicConfig->UpdateVolume(CurrentMusicVolume());
    for (const auto& e : _spawned)
        if (e->isMusic == music) e->UpdateVolume(music ? CurrentMusicVolume() : CurrentSoundVolume());
}

AudioManager::Entry AudioManager::CreateAudioConfig() {
    auto e = std::make_shared<AudioConfig>();
    engine::Node* child = engine::Node::create("AudioSource", node());
    // Keeps the pooled sources from being tied to one scene.
    child->setPersistent(true);
    auto* source = child->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    e->audioSource = source;
    return e;
}

AudioManager::Entry AudioManager::SpawnAudio() {
    Entry e;
    if (!_despawned.empty()) {
        e = _despawned.back();
        _despawned.pop_back();
    } else {
        e = CreateAudioConfig();
    }
    _spawned.push_back(e);
    // Wipes a pooled entry before reuse. It also leaves the state at NotStart, which a delayed
    // sound relies on to be started by UpdateSoundState.
    e->Reset();
    return e;
}

void AudioManager::DespawnAudio(const Entry& audioData) {
    if (audioData->audioSource) {
        audioData->audioSource->stop();
        audioData->audioSource->setClip(nullptr);
    }
    // A pooled entry keeps no clip, callback or user data, so it does not hold on to what its last
    // caller passed in.
    audioData->playState = PlayState::NotStart;
    audioData->endDel.clear();
    audioData->userData = nullptr;
    auto it = std::find(_spawned.begin(), _spawned.end(), audioData);
    if (it != _spawned.end()) _spawned.erase(it);
    _despawned.push_back(audioData);
}

void AudioManager::StopAudio(const Entry& audioData) {
    if (audioData->audioSource) audioData->audioSource->stop();
    audioData->playState = PlayState::End;
    // Copied because a callback may despawn this entry, which clears endDel in the middle of the
    // loop. The state is already End by then, so GetPlayingSound no longer returns this entry to a
    // callback. The entry itself stays in _spawned until it is despawned.
    auto callbacks = audioData->endDel;
    for (auto& cb : callbacks)
        if (cb) engine::guarded("sound end callback", [&] { cb(audioData->userData); });
}

void AudioManager::DespawnEndAudios() {
    std::size_t before = _spawned.size();
    // Collected first, since DespawnAudio erases from _spawned.
    std::vector<Entry> ended;
    for (const auto& e : _spawned)
        if (e->playState == PlayState::End) ended.push_back(e);
    for (const auto& e : ended) DespawnAudio(e);
    // Posts when no sound is left: with 3 entries and 2 ended, 2 >= 3 fails, while 3 of 3 passes.
    // An empty list passes too, as 0 >= 0, so the post repeats on each update while nothing plays.
    if (ended.size() >= before) engine::audio::post("bgm_up");
}

void AudioManager::observePlays(PlayObserver observer) { playObserver() = std::move(observer); }

void AudioManager::PlaySound(const std::string& audioName, bool loop, float volume, float delay,
                             PlayAudioDelegate endDel, UserData userData, float timeLimit, bool if_clean_other_sound) {
    // Comes before the test for an empty name, so an empty name with this flag set simply stops
    // the sounds.
    if (if_clean_other_sound) CleanAllSound();
    if (audioName.empty()) return;
    // A running time limit blocks the same name. With a timeLimit of 0.5, a second call 0.3
    // seconds later is ignored.
    if (auto playing = GetPlayingSound(audioName); playing && playing->timeLimit > 0) return;
    auto clip = AssetsLoadManager::Instance().LoadSync<engine::AudioClipAsset>(baseSoundPath + audioName);
    // Named after the request, so that StopSound, IsSoundPlaying and GetPlayingSound find the clip
    // by the name given here.
    if (clip) clip->setName(audioName);
    // The overload below returns early on a null clip, so the observer hears of a missing one
    // here; a found clip is reported there, once.
    if (!clip) notePlay(audioName);
    PlaySound(clip, loop, volume, delay, std::move(endDel), std::move(userData), timeLimit);
}

// Finds an entry that the same request made in this very frame: same clip, loop, user data and
// nearly the same delay. PlaySound then joins the two instead of playing the clip twice over.
AudioManager::Entry AudioManager::GetRepeatSound(const ClipPtr& clip, float delay, bool loop,
                                                 const UserData& userData) const {
    for (const auto& e : _spawned) {
        if (e->isMusic || !e->audioSource || e->audioSource->clip() != clip) continue;
        if (approximately(e->delay, delay) && e->createdFrameCount == frameNumber() && e->loop == loop &&
            e->userData == userData)
            return e;
    }
    return nullptr;
}

void AudioManager::PlaySound(const ClipPtr& audioClip, bool loop, float volume, float delay, PlayAudioDelegate endDel,
                             UserData userData, float timeLimit) {
    if (!audioClip) return;
    notePlay(audioClip->name());
    if (Entry repeat = GetRepeatSound(audioClip, delay, loop, userData)) {
        // Two equal requests in one frame with volumes 0.5 and 0.8 leave one entry that stores 0.8
        // and calls both end callbacks.
        repeat->volume = std::max(repeat->volume, volume);
        if (endDel) repeat->endDel.push_back(std::move(endDel));
        repeat->UpdateVolume(CurrentSoundVolume());
    } else {
        // Over the limit the sound is dropped and its end callback is not called. Sounds still
        // waiting for their delay count as well, but a repeat joined above needs no free place.
        if (static_cast<int>(_spawned.size()) >= AudioSourceClipLimit) return;
        Entry e = SpawnAudio();
        e->isMusic = false;
        e->audioSource->setClip(audioClip);
        e->audioSource->loop = loop;
        e->loop = loop;
        e->createdFrameCount = frameNumber();
        e->createdTime = gameTime();
        e->volume = volume;
        e->delay = delay;
        if (endDel) e->endDel.push_back(std::move(endDel));
        e->userData = std::move(userData);
        e->timeLimit = timeLimit;
        e->UpdateVolume(CurrentSoundVolume());
        // With any other delay the entry stays at NotStart, and UpdateSoundState starts it when
        // the time has come.
        if (delay == 0) {
            e->audioSource->play();
            e->playState = PlayState::Normal;
        }
    }
    engine::audio::post("bgm_down");
}

void AudioManager::StopSound(const std::string& soundName) {
    for (const auto& e : std::vector<Entry>(_spawned)) {
        const std::string* name = clipName(e);
        // The name must match exactly, letter case included, while IsSoundPlaying and
        // GetPlayingSound ignore case.
        if (!e->isMusic && name && *name == soundName) StopAudio(e);
    }
    DespawnEndAudios();
}

bool AudioManager::IsSoundPlaying(const std::string& soundName) const {
    for (const auto& e : _spawned) {
        const std::string* name = clipName(e);
        // A sound still waiting for its delay counts as playing, since only End is ruled out.
        if (!e->isMusic && name && equalsIgnoreCase(*name, soundName)) return e->playState != PlayState::End;
    }
    return false;
}

AudioManager::Entry AudioManager::GetPlayingSound(const std::string& soundName) const {
    for (const auto& e : _spawned) {
        const std::string* name = clipName(e);
        if (!e->isMusic && name && equalsIgnoreCase(*name, soundName) && e->playState != PlayState::End) return e;
    }
    return nullptr;
}

// Ends the sounds at once with their end callbacks. The bgm_up post is left to the next
// DespawnEndAudios.
void AudioManager::CleanAllSound() {
    for (const auto& e : std::vector<Entry>(_spawned)) {
        if (e->isMusic) continue;
        StopAudio(e);
        DespawnAudio(e);
    }
}

void AudioManager::update() {
    for (const auto& e : std::vector<Entry>(_spawned)) {
        if (!e->audioSource) continue;
        if (e->isMusic)
            UpdateMusicState(e);
        else
            UpdateSoundState(e);
    }
    DespawnEndAudios();
}

void AudioManager::UpdateSoundState(const Entry& e) {
    auto& src = *e->audioSource;
    if (e->playState == PlayState::NotStart) {
        // Created at time 12 with a delay of 1.5, the sound starts in the first update at 13.5 or
        // later. If the source does not report playing after that, the state stays NotStart and
        // the next update tries again.
        if (!src.isPlaying() && gameTime() - e->createdTime >= e->delay) src.play();
        if (src.isPlaying()) e->playState = PlayState::Normal;
    }
    // A finished clip ends only after its time limit has run out. A clip of 0.2 seconds with a
    // limit of 0.5 keeps its entry for the whole 0.5, and that entry is what makes PlaySound
    // refuse the same name.
    if (e->playState == PlayState::Normal && !src.isPlaying() && e->timeLimit <= 0) StopAudio(e);
    if (e->timeLimit > 0) e->timeLimit -= static_cast<float>(engine::Clock::instance().deltaTime());
}

void AudioManager::UpdateMusicState(const Entry& e) {
    auto& src = *e->audioSource;
    if (e->playState == PlayState::NotStart) {
        if (!src.isPlaying() && gameTime() - e->createdTime >= e->delay) src.play();
        if (!src.isPlaying()) return;
        e->playState = PlayState::Normal;
    }
    if (e->playState == PlayState::Normal && e->loop && !src.isPlaying()) e->playState = PlayState::NotStart;
}

void AudioManager::PlayMusic(const std::string& audioName, bool loop, float volume, float delay) {
    if (IsMusicPlaying(audioName)) return;
    if (!musicConfig) {
        musicConfig = CreateAudioConfig();
        musicConfig->Reset();
        musicConfig->isMusic = true;
    }
    // Has to come before the new load, because it releases the clip that is still set on the
    // source. False keeps the entry out of the pool, as it is filled again right below.
    StopMusic(false);
    musicConfig->isMusic = true;
    musicConfig->volume = volume;
    musicConfig->loop = loop;
    std::string path = std::string(baseMusicPath) + audioName;
    // The load may finish after the manager is gone; the reference then tests false and the
    // callback does nothing.
    engine::Ref<AudioManager> self = this;
    AssetsLoadManager::Instance().LoadAsync<engine::AudioClipAsset>(
        path, [self, path, audioName, loop, delay](const std::string&, std::shared_ptr<engine::AudioClipAsset> clip) {
            if (!self) return;
            // A music clip is known by its file name without the extension.
            if (clip) clip->setName(std::filesystem::path(audioName).stem().string());
            AudioManager& m = *self;
            if (m.musicConfig && m.musicConfig->isMusic)
                m.PlayMusic(clip, path, loop, m.musicConfig->volume, delay);
            else if (m.musicConfig)
                m.PlaySound(clip, loop, m.musicConfig->volume, delay, nullptr, nullptr, m.musicConfig->timeLimit);
        });
}

void AudioManager::PlayMusic(const ClipPtr& audioClip, const std::string& asset_path, bool loop, float volume,
                             float delay) {
    // Tested again because time passed during the load, and the same music may have started
    // meanwhile.
    if (!audioClip || IsMusicPlaying(audioClip->name())) return;
    if (!musicConfig) musicConfig = CreateAudioConfig();
    auto& e = *musicConfig;
    e.isMusic = true;
    e.audioSource->music = true;
    e.audioSource->setClip(audioClip);
    e.audioSource->loop = loop;
    e.loop = loop;
    e.createdFrameCount = frameNumber();
    e.createdTime = gameTime();
    e.volume = volume;
    e.delay = delay;
    e.asset_path = asset_path;
    e.UpdateVolume(CurrentMusicVolume());
    if (delay == 0) {
        e.audioSource->play();
        e.playState = PlayState::Normal;
    }
}

void AudioManager::StopMusic(bool if_clean) {
    if (!musicConfig || !musicConfig->audioSource || !musicConfig->audioSource->clip() ||
        musicConfig->playState == PlayState::End)
        return;
    StopAudio(musicConfig);
    // Gives back the one count that PlayMusic's load took. It must run before the source's clip is
    // cleared, since the clip is what identifies the record.
    AssetsLoadManager::Instance().Unload(musicConfig->audioSource->clip());
    musicConfig->audioSource->setClip(nullptr);
    if (if_clean) DespawnAudio(musicConfig);
}

void AudioManager::PauseMusic() {
    if (!musicConfig || !musicConfig->audioSource) return;
    musicConfig->audioSource->pause();
    musicConfig->playState = PlayState::Pause;
}

void AudioManager::UnPauseMusic() {
    if (!musicConfig || !musicConfig->audioSource) return;
    musicConfig->audioSource->unPause();
    musicConfig->playState = PlayState::Normal;
}

bool AudioManager::IsMusicPlaying(const std::string& soundName) const {
    // The extension is cut because music clips are named without it: "theme.mp3" is compared as
    // "theme". With no dot, rfind gives npos and the whole name stays.
    std::string shortName = soundName.substr(0, soundName.rfind('.'));
    Entry e = _GetPlayingMusic();
    return e && equalsIgnoreCase(e->audioSource->clip()->name(), shortName);
}

// Paused music still counts, so PlayMusic with the same name does not restart it. A result that is
// not null has both a source and a clip, which IsMusicPlaying relies on.
AudioManager::Entry AudioManager::_GetPlayingMusic() const {
    if (!musicConfig || !musicConfig->isMusic || musicConfig->playState == PlayState::End) return nullptr;
    if (!musicConfig->audioSource || !musicConfig->audioSource->clip()) return nullptr;
    return musicConfig;
}

void AudioManager::CleanAllObject() {
    StopMusic(true);
    CleanAllSound();
}

void AudioManager::FreeMemory() {
    if (musicConfig && musicConfig->audioSource) musicConfig->audioSource->setClip(nullptr);
    // Only pooled entries lose their nodes here; sounds in _spawned keep theirs, and SpawnAudio
    // builds new entries once the pool is empty.
    for (const auto& e : _despawned)
        if (e->audioSource) e->audioSource->node()->destroy();
    _despawned.clear();
}

void AudioManager::Destroy() {
    if (musicConfig && musicConfig->audioSource) musicConfig->audioSource->setClip(nullptr);
    if (audioListener) audioListener->destroy();
    // Takes down active and pooled entries alike without calling end callbacks, unlike
    // CleanAllObject.
    for (auto* list : {&_spawned, &_despawned}) {
        for (const auto& e : *list)
            if (e->audioSource) e->audioSource->node()->destroy();
        list->clear();
    }
}

}  // namespace Tavrel
