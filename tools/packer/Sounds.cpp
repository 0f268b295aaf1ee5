/*
 * Reads a sound's recipe and renders it sample by sample into a complete WAV held in memory. The
 * parser enforces the ranges that the synthesiser relies on without checking them again, so a spec
 * should pass through the first before it reaches the second. Header numbers and samples go
 * through the same little-endian writers.
 */
#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <sstream>

namespace pack {

namespace {

constexpr int kSampleRate = 22050;
constexpr int kMaxLengthMs = 60000;
constexpr double kFadeSeconds = 0.01;
constexpr double kMaxFrequency = 10000;

void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace

bool parseSoundLine(const std::string& line, SoundSpec& out, std::string& error) {
    std::istringstream in(line);
    if (!(in >> out.path >> out.wave >> out.frequency >> out.lengthMs))
        return error = "expected: <asset path> <wave> <frequency Hz> <length ms> [volume]", false;
    if (out.wave != "sine" && out.wave != "square" && out.wave != "triangle" && out.wave != "noise" &&
        out.wave != "chirp")
        return error = "unknown wave \"" + out.wave + "\" (sine, square, triangle, noise, chirp)", false;
    if (out.frequency <= 0 || out.frequency > kMaxFrequency) return error = "frequency out of range", false;
    if (out.lengthMs <= 0 || out.lengthMs > kMaxLengthMs) return error = "length out of range (1 to 60000 ms)", false;
    // When the line ends after the length, the extraction stops before touching the volume, so the
    // spec keeps the one it came with, 0.5 unless the caller changed it.
    if (in >> out.volume) {
        if (out.volume < 0 || out.volume > 1) return error = "volume must lie between 0 and 1", false;
    } else if (!in.eof()) {
        return error = "bad volume", false;
    }
    std::string extra;
    if (in.clear(), in >> extra) return error = "unexpected \"" + extra + "\"", false;
    return true;
}

std::string synthesiseWav(const SoundSpec& spec) {
    const int samples = static_cast<int>(static_cast<long long>(spec.lengthMs) * kSampleRate / 1000);
    // Seeding from the frequency makes the same noise line give the same samples on each run.
    std::mt19937 noise(static_cast<std::uint32_t>(spec.frequency * 1000));
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    std::string data;
    data.reserve(static_cast<std::size_t>(samples) * 2);
    double phase = 0;
    const double seconds = static_cast<double>(samples) / kSampleRate;
    for (int i = 0; i < samples; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double f = spec.wave == "chirp" ? spec.frequency * (1 + t / seconds) : spec.frequency;
        // Summing the phase keeps the wave continuous while a chirp's frequency moves: 440 Hz
        // passes 660 halfway and nears 880 at the end.
        phase += f / kSampleRate;
        double cycle = phase - std::floor(phase);
        double v = 0;
        if (spec.wave == "sine" || spec.wave == "chirp")
            v = std::sin(2 * std::numbers::pi * cycle);
        else if (spec.wave == "square")
            v = cycle < 0.5 ? 1 : -1;
        else if (spec.wave == "triangle")
            v = 4 * std::abs(cycle - 0.5) - 1;
        else
            v = uniform(noise);
        // Ramps over the first and last 10 ms avoid clicks; a 10 ms sound peaks near half volume
        // because the ramps meet midway.
        double fade = std::min({1.0, t / kFadeSeconds, (seconds - t) / kFadeSeconds});
        auto sample = static_cast<std::int16_t>(std::lround(v * spec.volume * std::max(fade, 0.0) * 32767));
        put16(data, static_cast<std::uint16_t>(sample));
    }
    std::string wav = "RIFF";
    // The RIFF size leaves out the first 8 of the 44 header bytes: 120 ms is 2646 samples, 5292
    // data bytes, so 5328 is written.
    put32(wav, static_cast<std::uint32_t>(36 + data.size()));
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, 1);  // PCM
    put16(wav, 1);  // mono
    put32(wav, kSampleRate);
    put32(wav, kSampleRate * 2);
    put16(wav, 2);
    put16(wav, 16);
    wav += "data";
    put32(wav, static_cast<std::uint32_t>(data.size()));
    return wav + data;
}

}  // namespace pack
