#include "framework/core/Platform.h"

#include "engine/core/Paths.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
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

}  // namespace Platform

namespace Plantform {
bool IsWifi() { return engine::device().reachability == engine::Reachability::LocalNetwork; }
int getChannelId() {
    const Setting* setting = Setting::Instance();
    return setting ? setting->channelType : 0;
}
std::string getDeviceType() { return "android"; }
}  // namespace Plantform

namespace MemoryManager {
int GetTotalMemoryMB() { return engine::device().systemMemoryMB; }
int GetUsedMemoryMB() { return static_cast<int>(engine::usedMemoryKB() / 1024); }
}  // namespace MemoryManager

namespace Common {
bool hasChinese(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const char32_t cp = engine::decodeUtf8(text, at);
        if (cp >= 0x4E00 && cp <= 0x9FA5) return true;
    }
    return false;
}

engine::Camera* FindCameraForLayer(int layer) {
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
