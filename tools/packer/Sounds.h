#pragma once
// Sounds synthesised from one line of a sounds list:
//
//   <asset path> <wave> <frequency Hz> <length ms> [volume 0..1]
//
// wave is sine, square, triangle, noise or chirp (a sine gliding up an octave). The result is a 16-bit mono WAV,
// whatever the extension of the asset path, so a voice line asked for as ".ogg" still plays.

#include <string>

namespace pack {

struct SoundSpec {
    std::string path;
    std::string wave;
    double frequency = 0;
    int lengthMs = 0;
    double volume = 0.5;
};

bool parseSoundLine(const std::string& line, SoundSpec& out, std::string& error);
std::string synthesiseWav(const SoundSpec& spec);

}  // namespace pack
