/*
 * Answers small queries by reading the engine's device record, the host resolver, the settings
 * object, the font store and the camera list, and builds asset paths from bare names. Most
 * functions stand alone, and Plantform passes its folder calls on to Platform. The device side and
 * the three faces are held in function-local statics, so a change in the device record or in the
 * font files after the first call has no effect on them. The address lookup runs anew on each
 * call.
 */
#include "framework/core/Platform.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "engine/core/Paths.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/text/FontStore.h"
#include "engine/util/Utf8.h"
#include "framework/core/Constants.h"
#include "framework/core/Setting.h"

namespace Tavrel {

namespace Platform {

std::string getPackageName() { return engine::device().packageName; }
std::string getDeviceType() { return "android"; }

DeviceSide GetDeviceSide() {
    static const DeviceSide side = engine::device().systemMemoryMB >= kHighSideMemoryMB ? DeviceSide::DEVICE_SIDE_HIGH
                                                                                        : DeviceSide::DEVICE_SIDE_LOW;
    return side;
}

std::string getDynamicDllFolder() { return engine::paths::persistent() + "/dynamic_dll"; }
std::string getResFolder0() { return "/sdcard/" + getPackageName() + "/res"; }
std::string getResFolder1() { return "/data/data/" + getPackageName() + "/res"; }

std::string getIP() {
    // The extra byte holds the terminating zero after a host name of the greatest length.
    char host[HOST_NAME_MAX + 1] = {};
    if (gethostname(host, sizeof host) != 0) return {};
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type the resolver may list one address several times, once per type, and
    // the second entry could then be the first address again.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0) return {};
    std::string second;
    int index = 0;
    for (addrinfo* a = found; a; a = a->ai_next, ++index) {
        // Only the entry at index 1 is turned into text. With a single entry the loop ends with
        // the string still empty.
        if (index != 1) continue;
        char text[INET6_ADDRSTRLEN] = {};
        // Both families can turn up because the hints leave the family open, and the address bytes
        // sit in a different structure for each.
        const void* raw = a->ai_family == AF_INET6
                              ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(a->ai_addr)->sin6_addr)
                              : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr);
        if (inet_ntop(a->ai_family, raw, text, sizeof text)) second = text;
    }
    freeaddrinfo(found);
    return second;
}

}  // namespace Platform

namespace Plantform {
bool IsWifi() { return engine::device().reachability == engine::Reachability::LocalNetwork; }
int getChannelId() {
    const Setting* setting = Setting::Instance();
    // Channel 0 is also the answer while there is no settings object.
    return setting ? setting->channelType : 0;
}
std::string getDeviceType() { return "android"; }
std::string getResFolder0() { return Platform::getResFolder0(); }
std::string getResFolder1() { return Platform::getResFolder1(); }
}  // namespace Plantform

namespace MemoryManager {
int GetTotalMemoryMB() { return engine::device().systemMemoryMB; }
int GetUsedMemoryMB() { return static_cast<int>(engine::usedMemoryKB() / 1024); }
}  // namespace MemoryManager

namespace Common {
namespace {
// The built-in faces ship with the client, beside the system's fonts.
engine::FontFace* builtInFace(const char* name, const char* file) {
    auto& store = engine::FontStore::instance();
    // A face already in the store under this name wins, so the file is looked for only when the
    // store has none.
    if (engine::FontFace* face = store.face(name)) return face;
    const std::string path = std::string("/usr/share/fonts/truetype/noto/") + file;
    if (!std::filesystem::exists(path) || !store.add(name, path, {}, 0)) return nullptr;
    return store.face(name);
}
}  // namespace

engine::FontFace* GameUIFont() {
    // The static keeps a null result too: if the file is absent on the first call, later calls do
    // not try again.
    static engine::FontFace* face = builtInFace("GameFontYaHei", "NotoSans-Regular.ttf");
    return face;
}
engine::FontFace* GameBoldFont() {
    static engine::FontFace* face = builtInFace("FZZhengHeiFont", "NotoSans-Bold.ttf");
    return face;
}
engine::FontFace* GameSkillFont() {
    // Uses the same file as the bold face but registers it under its own name, so the store treats
    // the two separately.
    static engine::FontFace* face = builtInFace("skillNameXml", "NotoSans-Bold.ttf");
    return face;
}

bool hasChinese(std::string_view text) {
    // The loop has no step of its own because decodeUtf8 moves the position past each character it
    // reads.
    for (std::size_t at = 0; at < text.size();) {
        const char32_t cp = engine::decodeUtf8(text, at);
        if (cp >= 0x4E00 && cp <= 0x9FA5) return true;
    }
    return false;
}

engine::Camera* FindCameraForLayer(int layer) {
    // Wraps any layer number into 0 to 31, negatives included: 33 becomes 1, and -1 becomes 31
    // because the remainder -1 is raised by 32.
    const int bit = ((layer % 32) + 32) % 32;
    engine::Camera* main = engine::Camera::main();
    if (main && main->seesLayer(bit)) return main;
    for (engine::Camera* camera : engine::Camera::allByDepth())
        if (camera->seesLayer(bit)) return camera;
    return nullptr;
}
}  // namespace Common

namespace PathUtils {
std::string getUITplPath(std::string_view name) {
    // The name goes in as given, without folder or extension: "Bag" yields
    // Assets/GameRes/UIObjectTemplates/Bag.objecttemplate. The other builders work alike.
    return "Assets/GameRes/UIObjectTemplates/" + std::string(name) + ".objecttemplate";
}
std::string getEffectTplPath(std::string_view name) {
    return "Assets/GameRes/EffObjectTemplates/Skill/" + std::string(name) + ".objecttemplate";
}
std::string getBuffIconPath(std::string_view name) {
    return "Assets/Textures/UIResources/Common/~pictures/Buff/" + std::string(name) + ".png";
}
std::string getDungeonBgTplPath(std::string_view name) {
    return "Assets/GameRes/DungeonMap@/" + std::string(name) + ".objecttemplate";
}
}  // namespace PathUtils

}  // namespace Tavrel
