/*
 * Plays clips through SDL's mixer and keeps playback time by the clock, so that game code sees the
 * same progress with or without a sound device. open() loads the mixer library and the device;
 * until then a source only keeps time. The audio functions hold the shared volume and mute state
 * and push each change to the live sources, which work out their own channel volume from it.
 * Sources join that list in awake() and leave it in onDestroy().
 */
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

// Allocated once and not deleted, so sources that are torn down while the program exits can still
// reach it.
State& state() {
    static State* s = new State;
    return *s;
}

// The mixer's library is opened with the sound device, not with the program: it brings a synthesiser, its
// decoders and a dozen libraries of theirs that a client without sound never calls, and the loader mapped and
// resolved each of them at every start. Every mixer call goes through here, and only once the device is open.
struct Mixer {
    // decltype takes only the function's type from the header; the call itself is not linked, and
    // the address comes from bind().
    decltype(&::Mix_OpenAudio) openAudio = nullptr;
    decltype(&::Mix_CloseAudio) closeAudio = nullptr;
    decltype(&::Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&::Mix_ReserveChannels) reserveChannels = nullptr;
    decltype(&::Mix_LoadWAV_RW) loadWav = nullptr;
    decltype(&::Mix_FreeChunk) freeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&::Mix_Volume) volume = nullptr;
    decltype(&::Mix_HaltChannel) haltChannel = nullptr;
    decltype(&::Mix_Pause) pause = nullptr;
    decltype(&::Mix_Resume) resume = nullptr;
};

constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

template <class F>
bool bind(void* library, F& fn, const char* name) {
    fn = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    return fn != nullptr;
}

// The mixer, loaded on first use and kept; null (and logged once) when its library cannot be loaded.
const Mixer* loadMixer() {
    // Runs once. A failure is remembered as null too, so later calls do not try the library again.
    static const Mixer* loaded = []() -> const Mixer* {
        void* library = SDL_LoadObject(kMixerLibrary);
        if (!library) {
            log::info("audio: no mixer library ({}), playing silently", SDL_GetError());
            return nullptr;
        }
        static Mixer m;
        // Stops at the first name that is not found, so the logged SDL error is about that one.
        if (bind(library, m.openAudio, "Mix_OpenAudio") && bind(library, m.closeAudio, "Mix_CloseAudio") &&
            bind(library, m.allocateChannels, "Mix_AllocateChannels") &&
            bind(library, m.reserveChannels, "Mix_ReserveChannels") && bind(library, m.loadWav, "Mix_LoadWAV_RW") &&
            bind(library, m.freeChunk, "Mix_FreeChunk") && bind(library, m.playChannelTimed, "Mix_PlayChannelTimed") &&
            bind(library, m.volume, "Mix_Volume") && bind(library, m.haltChannel, "Mix_HaltChannel") &&
            bind(library, m.pause, "Mix_Pause") && bind(library, m.resume, "Mix_Resume"))
            return &m;
        log::info("audio: the mixer library lacks a call ({}), playing silently", SDL_GetError());
        SDL_UnloadObject(library);
        return nullptr;
    }();
    return loaded;
}

// The open device's mixer.
const Mixer& mixer() { return *loadMixer(); }

// Reads four bytes, lowest first: 44 AC 00 00 gives 0xAC44, which is 44100. The caller must make
// sure that at + 4 lies within the string.
std::uint32_t little32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

}  // namespace

bool open() {
    if (state().open) return true;
    const char* setting = std::getenv("CORVALA_AUDIO");
    // Checked before SDL is touched, so this setting leaves the sound subsystem alone.
    if (setting && std::string_view(setting) == "off") return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::info("audio: no sound device ({}), playing silently", SDL_GetError());
        return false;
    }
    const Mixer* m = loadMixer();
    if (!m) {
        // Each failure after the subsystem started must shut it down again, as close() does
        // nothing while the open flag is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    if (m->openAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
        log::info("audio: cannot open the mixer ({}), playing silently", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // One channel more than the effects need, for the music.
    m->allocateChannels(kEffectChannels + 1);
    // Takes channel 0 out of the mixer's free choice, so an effect that asks for any channel
    // cannot land on the music's.
    m->reserveChannels(1);
    state().open = true;
    return true;
}

void close() {
    if (!state().open) return;
    mixer().haltChannel(-1);
    mixer().closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state().open = false;
}

bool deviceOpen() { return state().open; }

float listenerVolume() { return state().listener; }

void setListenerVolume(float volume) {
    state().listener = std::clamp(volume, 0.f, 1.f);
    // Setting a source's volume to its present value changes nothing stored, but makes it work out
    // its channel volume again.
    for (AudioSource* s : state().live) s->setVolume(s->volume());
}

// Gives a WAV clip's length in seconds from its chunks, or 0 for other formats and when no byte
// rate comes before the data. At 176400 bytes a second, 352800 bytes of data last 2 seconds.
double clipLength(const AudioClipAsset& clip) {
    const std::string& b = clip.bytes();
    if (clip.format() != AudioFormat::Wav || b.size() < 12) return 0;
    std::uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::string id = b.substr(at, 4);
        std::uint32_t size = little32(b, at + 4);
        // The byte rate lies 8 bytes into the chunk's data, after the format, the channel count
        // and the sample rate.
        if (id == "fmt " && at + 20 <= b.size()) byteRate = little32(b, at + 16);
        if (id == "data") {
            // The size in the header may claim more than the file holds, so only the bytes that
            // are there count.
            std::uint64_t bytes = std::min<std::uint64_t>(size, b.size() - (at + 8));
            return byteRate ? static_cast<double>(bytes) / byteRate : 0;
        }
        at += 8 + size + (size & 1);
    }
    return 0;
}

// Flags change first, then the sources' volumes, and the listeners hear of it last, so they see
// the new state. An event that is not known here changes no flag but still reaches them.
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
    // Works on a copy, so a listener may add or remove listeners while it runs; one removed in
    // this round is still called.
    auto listeners = s.listeners;
    for (auto& [id, listener] : listeners) guarded("audio event listener", [&] { listener(event); });
}

int listen(EventListener listener) {
    // Numbers only go up and are not given out again after unlisten(), so an old id cannot remove
    // a newer listener.
    int id = state().nextListener++;
    state().listeners[id] = std::move(listener);
    return id;
}

void unlisten(int id) { state().listeners.erase(id); }
bool musicMuted() { return state().musicMuted; }
bool effectsMuted() { return state().effectsMuted; }
bool musicDucked() { return state().ducked; }
// Mute wins over ducking, but the two flags are kept apart: unmuting while still ducked brings the
// music back at 0.3.
float musicGain() { return state().musicMuted ? 0.f : state().ducked ? kDuckedGain : 1.f; }
float effectsGain() { return state().effectsMuted ? 0.f : 1.f; }

}  // namespace audio

namespace {
// Unscaled time, so slowing or stopping the game's time does not shift a source's position.
double now() { return Clock::instance().unscaledTime(); }
}  // namespace

// Copies the settings but no playback state: the copy of a playing source has no channel or chunk
// and starts out stopped.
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
    // Setting the same clip again must not interrupt it.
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
    // Four factors make the mixer's volume: 0.5 for the source, 0.3 when ducked and 1 for the
    // listener give 0.15 of 128, cut to 19.
    audio::mixer().volume(channel_, static_cast<int>(volume_ * gain * audio::listenerVolume() * MIX_MAX_VOLUME));
}

void AudioSource::halt() {
    // The channel stops before its chunk is freed, since the mixer reads the samples while it
    // plays.
    if (channel_ >= 0 && audio::deviceOpen()) audio::mixer().haltChannel(channel_);
    channel_ = -1;
    // A chunk is only ever made with the device open, so the mixer is known to be loaded here even
    // after close().
    if (chunk_) audio::mixer().freeChunk(static_cast<Mix_Chunk*>(chunk_));
    chunk_ = nullptr;
}

void AudioSource::play() {
    halt();
    if (!clip_ || clip_->destroyed()) return;
    // Set before the device is asked for, so time() and isPlaying() run on the clock even when
    // nothing can be heard.
    started_ = true;
    paused_ = false;
    startedAt_ = now();
    length_ = audio::clipLength(*clip_);
    if (!audio::deviceOpen()) return;
    SDL_RWops* rw = SDL_RWFromConstMem(clip_->bytes().data(), static_cast<int>(clip_->bytes().size()));
    // The 1 hands the stream over to the mixer, which frees it whether or not decoding succeeds.
    auto* chunk = audio::mixer().loadWav(rw, 1);
    if (!chunk) {
        log::warn("audio: cannot decode {}: {}", clip_->name(), Mix_GetError());
        return;
    }
    chunk_ = chunk;
    // For clips whose length could not be read from the bytes, the decoded size serves: at 176400
    // bytes a second, 88200 bytes are half a second.
    if (length_ == 0) length_ = static_cast<double>(chunk->alen) / (kFrequency * kOutputChannels * kBytesPerSample);
    // A channel of -1 takes any free one that is not reserved, and -1 loops repeat without end. If
    // none is free the result is -1 as well; the source then stays silent while its time runs on.
    channel_ = audio::mixer().playChannelTimed(music ? kMusicChannel : -1, chunk, loop ? -1 : 0, -1);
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
    if (channel_ >= 0) audio::mixer().pause(channel_);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    // Moves the start forward by the length of the pause: started at 10, paused at 12 and resumed
    // at 20 gives 18, so time() goes on from 2.
    startedAt_ += now() - pausedAt_;
    if (channel_ >= 0) audio::mixer().resume(channel_);
}

double AudioSource::time() const {
    if (!started_) return 0;
    double elapsed = (paused_ ? pausedAt_ : now()) - startedAt_;
    // With a length of 3 and 7 seconds gone, a looping source stands at 1, while one that plays
    // once stays at 3.
    if (loop && length_ > 0) return std::fmod(elapsed, length_);
    return std::min(elapsed, length_);
}

bool AudioSource::isPlaying() const {
    if (!started_ || paused_ || !clip_ || clip_->destroyed()) return false;
    // A loop plays until it is stopped or paused; otherwise the clock decides, not the mixer's
    // channel.
    return loop || now() - startedAt_ < length_;
}

}  // namespace engine
