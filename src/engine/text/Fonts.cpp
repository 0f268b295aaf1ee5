#include "engine/text/Fonts.h"

#include "engine/text/FontStore.h"

namespace engine::fonts {

bool registerFile(std::string name, std::string path, int faceIndex) {
    return FontStore::instance().add(std::move(name), std::move(path), {}, faceIndex);
}

bool registerBytes(std::string name, std::vector<std::uint8_t> bytes, int faceIndex) {
    if (bytes.empty()) return false;
    return FontStore::instance().add(std::move(name), {}, std::move(bytes), faceIndex);
}

bool has(std::string_view name) { return FontStore::instance().face(name) != nullptr; }

void setFallbacks(std::vector<std::string> names) { FontStore::instance().setFallbacks(std::move(names)); }

const std::vector<std::string>& fallbacks() {
    FontStore::instance().face(kDefault);
    return FontStore::instance().fallbacks();
}

}  // namespace engine::fonts
