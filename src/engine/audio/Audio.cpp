#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kMusicChannel = 0;
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBytesPerSample = 2;
}  // namespace

namespace audio {

namespace {

constexpr int kChunkSize = 1024;
constexpr float kDuckedGain = 0.3f;

struct State {
    bool open = false;
    float listener = 1;
    bool musicMuted = false, effectsMuted = false, ducked = false;
    std::map<int, EventListener> listeners;
    int nextListener = 1;
    std::vector<AudioSource*> live;
};

State& state() {
    static State* s = new State;
    return *s;
}

std::uint32_t little32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

}  // namespace

bool open() {
    if (state().open) return true;
    const char* setting = std::getenv("CORVALA_AUDIO");
    if (setting && std::string_view(setting) == "off") return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::info("audio: no sound device ({}), playing silently", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
        log::info("audio: cannot open the mixer ({}), playing silently", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kEffectChannels + 1);
    Mix_ReserveChannels(1);
    state().open = true;
    return true;
}

void close() {
    if (!state().open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state().open = false;
}

bool deviceOpen() { return state().open; }

float listenerVolume() { return state().listener; }

void setListenerVolume(float volume) {
    state().listener = std::clamp(volume, 0.f, 1.f);
    for (AudioSource* s : state().live) s->setVolume(s->volume());
}

double clipLength(const AudioClipAsset& clip) {
    const std::string& b = clip.bytes();
    if (clip.format() != AudioFormat::Wav || b.size() < 12) return 0;
    std::uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::string id = b.substr(at, 4);
        std::uint32_t size = little32(b, at + 4);
        if (id == "fmt " && at + 20 <= b.size()) byteRate = little32(b, at + 16);
        if (id == "data") {
            std::uint64_t bytes = std::min<std::uint64_t>(size, b.size() - (at + 8));
            return byteRate ? static_cast<double>(bytes) / byteRate : 0;
        }
        at += 8 + size + (size & 1);
    }
    return 0;
}

void post(std::string_view event) {
    auto& s = state();
    if (event == "bgm_mute")
        s.musicMuted = true;
    else if (event == "bgm_unmute")
        s.musicMuted = false;
    else if (event == "sfx_mute")
        s.effectsMuted = true;
    else if (event == "sfx_unmute")
        s.effectsMuted = false;
    else if (event == "bgm_down")
        s.ducked = true;
    else if (event == "bgm_up")
        s.ducked = false;
    for (AudioSource* src : s.live) src->setVolume(src->volume());
    auto listeners = s.listeners;
    for (auto& [id, listener] : listeners) guarded("audio event listener", [&] { listener(event); });
}

int listen(EventListener listener) {
    int id = state().nextListener++;
    state().listeners[id] = std::move(listener);
    return id;
}

void unlisten(int id) { state().listeners.erase(id); }
bool musicMuted() { return state().musicMuted; }
bool effectsMuted() { return state().effectsMuted; }
bool musicDucked() { return state().ducked; }
float musicGain() { return state().musicMuted ? 0.f : state().ducked ? kDuckedGain : 1.f; }
float effectsGain() { return state().effectsMuted ? 0.f : 1.f; }

}  // namespace audio

namespace {
double now() { return Clock::instance().unscaledTime(); }
}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      spatialBlend(other.spatialBlend),
      music(other.music),
      clip_(other.clip_),
      volume_(other.volume_) {}

AudioSource::~AudioSource() { halt(); }

void AudioSource::awake() {
    audio::state().live.push_back(this);
    if (playOnAwake) play();
}

void AudioSource::onDestroy() {
    halt();
    auto& live = audio::state().live;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void AudioSource::setClip(std::shared_ptr<AudioClipAsset> clip) {
    if (clip == clip_) return;
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    applyVolume();
}

void AudioSource::applyVolume() {
    if (channel_ < 0) return;
    float gain = music ? audio::musicGain() : audio::effectsGain();
    Mix_Volume(channel_, static_cast<int>(volume_ * gain * audio::listenerVolume() * MIX_MAX_VOLUME));
}

void AudioSource::halt() {
    if (channel_ >= 0 && audio::deviceOpen()) Mix_HaltChannel(channel_);
    channel_ = -1;
    if (chunk_) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk_));
    chunk_ = nullptr;
}

void AudioSource::play() {
    halt();
    if (!clip_ || clip_->destroyed()) return;
    started_ = true;
    paused_ = false;
    startedAt_ = now();
    length_ = audio::clipLength(*clip_);
    if (!audio::deviceOpen()) return;
    SDL_RWops* rw = SDL_RWFromConstMem(clip_->bytes().data(), static_cast<int>(clip_->bytes().size()));
    auto* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) {
        log::warn("audio: cannot decode {}: {}", clip_->name(), Mix_GetError());
        return;
    }
    chunk_ = chunk;
    if (length_ == 0) length_ = static_cast<double>(chunk->alen) / (kFrequency * kOutputChannels * kBytesPerSample);
    channel_ = Mix_PlayChannel(music ? kMusicChannel : -1, chunk, loop ? -1 : 0);
    applyVolume();
}

void AudioSource::stop() {
    started_ = false;
    paused_ = false;
    halt();
}

void AudioSource::pause() {
    if (!isPlaying()) return;
    paused_ = true;
    pausedAt_ = now();
    if (channel_ >= 0) Mix_Pause(channel_);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    startedAt_ += now() - pausedAt_;
    if (channel_ >= 0) Mix_Resume(channel_);
}

double AudioSource::time() const {
    if (!started_) return 0;
    double elapsed = (paused_ ? pausedAt_ : now()) - startedAt_;
    if (loop && length_ > 0) return std::fmod(elapsed, length_);
    return std::min(elapsed, length_);
}

bool AudioSource::isPlaying() const {
    if (!started_ || paused_ || !clip_ || clip_->destroyed()) return false;
    return loop || now() - startedAt_ < length_;
}

}  // namespace engine
