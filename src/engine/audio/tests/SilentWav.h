#pragma once
// The bytes of a WAV file of silence, for audio tests: 8-bit mono at 1000 samples a second, so its length in
// seconds is its data size over 1000.

#include <cstdint>
#include <string>

namespace audiotest {

inline std::string silentWav(double seconds) {
    auto put32 = [](std::string& s, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    std::string data(static_cast<std::size_t>(seconds * 1000), '\0');
    std::string b = "RIFF";
    put32(b, 36 + static_cast<std::uint32_t>(data.size()));
    b += "WAVEfmt ";
    put32(b, 16);
    b += std::string("\x01\x00\x01\x00", 4);
    put32(b, 1000);
    put32(b, 1000);
    b += std::string("\x01\x00\x08\x00", 4) + "data";
    put32(b, static_cast<std::uint32_t>(data.size()));
    return b + data;
}

}  // namespace audiotest
