#pragma once
// Which store build is running, told by the application's package id.

#include <string>

enum class PLATFORM {
    PLATFORM_NULL = 0,
    PLATFORM_GOOGLE = 1,
    PLATFORM_APPSTORE = 2,
    PLATFORM_HUAWEI = 3,
    PLATFORM_MAX = 4
};

namespace PlatformHelper {
inline constexpr const char* kHuaweiPackage = "com.tressiksg.kvorm.huawei";

PLATFORM PlantFormType();
const std::string& PlatformId();
}  // namespace PlatformHelper
