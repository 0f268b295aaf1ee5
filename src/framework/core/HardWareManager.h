#pragma once
// Sorts the device into one of three performance tiers once per process, from its memory, processor count and
// processor clock. Fight scenes run at 45 frames per second below the top tier.

#include "engine/util/EnumNames.h"
#include "framework/core/Singleton.h"

namespace Tavrel {

enum class DEVICE_TYPE { DEVICE_TYPE_NULL = 0, DEVICE_TYPE_MIN = 1, DEVICE_TYPE_MIDDLE = 2, DEVICE_TYPE_MAX = 3 };

class HardWareManager : public Singleton<HardWareManager> {
  public:
    static constexpr int SYSTEM_MEMORY_SIZE_MIN = 2000;
    static constexpr int SYSTEM_MEMORY_SIZE_MAX = 4000;

    // Classifies the device (again) and logs the tier.
    bool Init();
    // The tier, classifying first when not yet done.
    DEVICE_TYPE GetHardType();
    DEVICE_TYPE hard_type = DEVICE_TYPE::DEVICE_TYPE_NULL;

    // The tier rule: memory in MB, processor count, processor clock in MHz.
    static DEVICE_TYPE classify(int memoryMB, int processors, int frequencyMHz);

  private:
    void SetDeviceType();
};

}  // namespace Tavrel

template <>
struct engine::EnumNames<Tavrel::DEVICE_TYPE> {
    static constexpr EnumName<Tavrel::DEVICE_TYPE> table[] = {
        {Tavrel::DEVICE_TYPE::DEVICE_TYPE_NULL, "DEVICE_TYPE_NULL"},
        {Tavrel::DEVICE_TYPE::DEVICE_TYPE_MIN, "DEVICE_TYPE_MIN"},
        {Tavrel::DEVICE_TYPE::DEVICE_TYPE_MIDDLE, "DEVICE_TYPE_MIDDLE"},
        {Tavrel::DEVICE_TYPE::DEVICE_TYPE_MAX, "DEVICE_TYPE_MAX"}};
};
