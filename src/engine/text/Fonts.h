#pragma once
// Named fonts and the fallback chain. A text names a font; each character is drawn from the first font in
// [named font, fallbacks...] that has it, so one text can mix Latin, Thai, CJK, Hangul and emoji.
//
// "Default" and the fallbacks are set up from the system's Noto fonts on first use. Asset loaders register
// further fonts by name, from a file or from bytes.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::fonts {

inline constexpr std::string_view kDefault = "Default";

// False (and logged) when the file or data is not a font. faceIndex picks a face inside a collection.
bool registerFile(std::string name, std::string path, int faceIndex = 0);
bool registerBytes(std::string name, std::vector<std::uint8_t> bytes, int faceIndex = 0);
bool has(std::string_view name);
// The fonts tried after a text's own font, in order.
void setFallbacks(std::vector<std::string> names);
const std::vector<std::string>& fallbacks();

// Han characters have regional forms; the fallback chain draws them in the simplified Chinese form unless
// told otherwise. Texts already shown shape themselves again.
enum class HanForm { Simplified, Traditional, Japanese, Korean };
void preferHan(HanForm form);

}  // namespace engine::fonts
