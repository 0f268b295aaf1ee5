/*
 * Forwards each call to the one FontStore, and picks a Han form by rewriting names in its fallback
 * list.
 */
#include "engine/text/Fonts.h"

#include "engine/text/FontStore.h"

namespace engine::fonts {

bool registerFile(std::string name, std::string path, int faceIndex) {
    return FontStore::instance().add(std::move(name), std::move(path), {}, faceIndex);
}

bool registerBytes(std::string name, std::vector<std::uint8_t> bytes, int faceIndex) {
    // In the store, empty bytes mean a face read from its path, and none is given here.
    if (bytes.empty()) return false;
    return FontStore::instance().add(std::move(name), {}, std::move(bytes), faceIndex);
}

bool has(std::string_view name) { return FontStore::instance().face(name) != nullptr; }

void setFallbacks(std::vector<std::string> names) { FontStore::instance().setFallbacks(std::move(names)); }

const std::vector<std::string>& fallbacks() {
    // Looked up for its effect alone: the defaults are set up on first use.
    FontStore::instance().face(kDefault);
    return FontStore::instance().fallbacks();
}

void preferHan(HanForm form) {
    // Indexed by HanForm, so the order must match the enum: Japanese is 2, giving NotoSansCJK-JP.
    static constexpr std::string_view kHanFaces[] = {"NotoSansCJK", "NotoSansCJK-TC", "NotoSansCJK-JP",
                                                     "NotoSansCJK-KR"};
    const std::string_view wanted = kHanFaces[static_cast<int>(form)];
    auto names = fallbacks();
    // Replaced in place, so the fallback order holds and a later call can switch again.
    for (auto& name : names)
        for (std::string_view han : kHanFaces)
            if (name == han) name = std::string(wanted);
    setFallbacks(std::move(names));
}

}  // namespace engine::fonts
