#pragma once
// Settles which big region this device belongs to before the server-status check, and keeps the device's
// remembered server entry ("last_entry_id"). In the Off region mode an ordinary build keeps its built-in
// addresses and region 2 and is answered at once; Test and Release use the stored choice, else ask the version
// server (country code 1, then 0), else the table's default row, else region 4. Main thread only.

#include <functional>
#include <string>

struct BigRegionHelper {
    static constexpr int BIG_REGION_ID__OZ = 1;
    static constexpr int BIG_REGION_ID__MZ = 2;
    static constexpr int BIG_REGION_ID__YZ = 3;
    static constexpr int BIG_REGION_ID__OLD = 4;
    static constexpr int BIG_REGION_ID__UNION = 10;

    static inline int big_region_id = BIG_REGION_ID__MZ;

    // The callback runs exactly once per call, when the region is settled.
    static void Initialize(std::function<void()> completeCallbak);

    static int GetLocalLastEntryId();
    static void SetLocalLastEntryId(int entry_id);

    // A server entry's name as the player's screens show it: the region's short name, "-" and the name when the
    // region table has a row for the current region, else the name alone.
    static std::string EntryLine(const std::string& entry_name);

    // The Huawei store edition always uses the union region.
    static bool IsHuaweiEdition();

  private:
    static void QueryRegion(const std::string& host, int country_code);
    static void Settle(int region_id);

    static inline std::function<void()> _completeCallbak;
    static inline std::string _quick_ping_host;
};
