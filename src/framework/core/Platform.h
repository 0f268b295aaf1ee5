#pragma once
// What the client asks about its device and installation: package id, memory class, private folders, network
// kind, channel and memory figures. The facts come from the engine's device record, which tests set.

#include <string>
#include <string_view>

namespace engine {
class Camera;
struct FontFace;
}  // namespace engine

namespace Tavrel {

enum class DeviceSide { DEVICE_SIDE_NULL = 0, DEVICE_SIDE_HIGH = 1, DEVICE_SIDE_LOW = 2 };

namespace Platform {
inline constexpr int kHighSideMemoryMB = 1500;
// The package id of the Korean regional edition.
inline constexpr const char* kKorPackageId = "com.ombrel.kvorm";

std::string getPackageName();
std::string getDeviceType();  // "android": the platform the servers know this client as
// High with 1500 MB or more; decided on the first call and kept for the process.
DeviceSide GetDeviceSide();
// The private folder for downloaded code modules, under the persistent data folder.
std::string getDynamicDllFolder();
// Two storage folders of the package on a phone.
std::string getResFolder0();
std::string getResFolder1();
// The second address of the device's own host entry; empty when it has fewer than two.
std::string getIP();
}  // namespace Platform

namespace Plantform {
// True when the network is reached through a local network (Wi-Fi), false for mobile data or none.
bool IsWifi();
int getChannelId();
std::string getDeviceType();
std::string getResFolder0();
std::string getResFolder1();
}  // namespace Plantform

namespace MemoryManager {
int GetTotalMemoryMB();
// The process's memory in MB (KB / 1024, whole).
int GetUsedMemoryMB();
}  // namespace MemoryManager

namespace Common {
// The client's three built-in faces, loaded on first use; null when the face is not there.
engine::FontFace* GameUIFont();
engine::FontFace* GameBoldFont();
engine::FontFace* GameSkillFont();
// True when the text holds a character from U+4E00 to U+9FA5.
bool hasChinese(std::string_view text);
// The main camera when it sees the layer, else the first enabled camera by depth that does, else null.
engine::Camera* FindCameraForLayer(int layer);
}  // namespace Common

}  // namespace Tavrel
