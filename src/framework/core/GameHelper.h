#pragma once
// Who this device and login are (the device UUID that serves as the login passport, the device id, and what the
// publisher SDK hands over at login), the frame rate of fight and other scenes, restart, and the debug console.
// The UUID and the device id are kept in the local store ("device_uuid", "device_id") across restarts.

#include <functional>
#include <string>

namespace Tavrel::GameHelper {

void SetUUID(const std::string& sdkuuid, const std::string& sdksign, const std::string& sdktimeStamp);
// The SDK's UUID, else the stored one, else the device's identifier (then stored and logged).
std::string GetUUID();
std::string GetDeviceID();
// The UUID when one is known, else empty; never makes one.
std::string GetTALogUUID();
std::string GetSign();
std::string GetTimeStamp();

// 45 frames per second in a fight scene below the top device tier, else 60.
void SetFrame(bool fightscene);

// Asks the host to restart the application, through the bridge that the platform layer plugs in.
void ExitGame();
void setRestartHandler(std::function<void()> restart);

// Loads the debug console once, in a debug build or when the version server calls this a test server (its
// server type 1, through the provider that the version layer plugs in).
void InitLogViewer();
void setServerTypeProvider(std::function<int()> serverType);
void setDebugConsoleLoader(std::function<bool()> load);
bool logViewerLoaded();

void GotoRatingAndReview();

}  // namespace Tavrel::GameHelper
