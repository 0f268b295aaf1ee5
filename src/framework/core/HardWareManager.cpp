/*
 * Rates the device by comparing its memory, processor count and clock with fixed bounds, and keeps
 * the result in hard_type. DEVICE_TYPE_NULL doubles as the mark for "not yet rated": GetHardType
 * rates only while it is set, whereas Init rates every time.
 */
#include "framework/core/HardWareManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/util/Format.h"
#include "framework/core/Platform.h"

namespace Tavrel {
namespace {
constexpr int kMinTierMemoryBelow = 2001;
// From and To bounds are inclusive, Below bounds exclusive. Eight processors fall in both ranges,
// so both clock limits apply to them.
constexpr int kFewCores = 4, kManyCoresFrom = 5, kManyCoresTo = 8, kTopCoresFrom = 8, kTopCoresTo = 10;
constexpr int kFewCoresSlowBelow = 2101, kManyCoresSlowBelow = 1801, kTopClockFrom = 2500;
}  // namespace

// The lowest tier is tested first and wins: 12 processors with 2000 MB are still MIN. With 4000
// MB, 8 processors give MIN at 1800 MHz, MIDDLE at 2400 and MAX at 2500.
DEVICE_TYPE HardWareManager::classify(int memoryMB, int processors, int frequencyMHz) {
    if (memoryMB < kMinTierMemoryBelow || (processors <= kFewCores && frequencyMHz < kFewCoresSlowBelow) ||
        (processors >= kManyCoresFrom && processors <= kManyCoresTo && frequencyMHz < kManyCoresSlowBelow))
        return DEVICE_TYPE::DEVICE_TYPE_MIN;
    // Above ten processors the clock is not looked at.
    if (processors > kTopCoresTo ||
        (processors >= kTopCoresFrom && processors <= kTopCoresTo && frequencyMHz >= kTopClockFrom))
        return DEVICE_TYPE::DEVICE_TYPE_MAX;
    return DEVICE_TYPE::DEVICE_TYPE_MIDDLE;
}

void HardWareManager::SetDeviceType() {
    const engine::DeviceFacts& device = engine::device();
    engine::log::write(engine::LogLevel::Info,
                       engine::format("设备[{0}] 内存[{1}] 处理器频率[{2}] 处理器数量[{3}] 显存[{4}] DeviceID[{5}]",
                                      device.model, MemoryManager::GetTotalMemoryMB(), device.processorFrequencyMHz,
                                      device.processorCount, device.graphicsMemoryMB, device.uniqueId));
    hard_type = classify(device.systemMemoryMB, device.processorCount, device.processorFrequencyMHz);
}

bool HardWareManager::Init() {
    SetDeviceType();
    engine::log::write(engine::LogLevel::Info,
                       engine::format("当前机型为[{0}], 当前游戏质量[{1}]", engine::enumKey(hard_type),
                                      engine::device().qualityLevel));
    return true;
}

DEVICE_TYPE HardWareManager::GetHardType() {
    if (hard_type == DEVICE_TYPE::DEVICE_TYPE_NULL) SetDeviceType();
    return hard_type;
}

}  // namespace Tavrel
