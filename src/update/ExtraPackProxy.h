#pragma once
// The state of extra resource packs: the served file list "extra_files_info.txt" (every file of every pack with
// its version, length and digest), the local pack versions "extra_pack_version.txt", and the rules that pick
// the packs and files due now. A list that does not read whole is refused: no entries are kept and the request
// reports an error, so packs are never marked current from a cut or foreign list.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "update/ExtraPatchFilesInfoManager.h"
#include "update/InsertionMap.h"
#include "update/Version.h"

namespace Tavrel {

class ExtraPackProxy {
  public:
    static constexpr int32_t FIRST_PACK_EXTRA_ID = 1;
    static constexpr int32_t FOURTH_PACK_EXTRA_ID = 4;
    static constexpr const char* tag_str_low = "/low/";
    static constexpr const char* kFilesInfoName = "extra_files_info.txt";
    static const Version& StartCheckMD5Version();

    static ExtraPackProxy& Instance();

    void RequestWEBFilesInfo(std::function<void()> on_succ, std::function<void(const std::string&)> on_error);
    std::string GetWEBFilesDir() const;
    std::string GetFilesInfoUrl() const;
    // Parses a served list; false (and no entries kept) when a line is malformed.
    bool InitFileInfo(const std::string& text);
    bool listLoaded() const { return !extra_pack_files_info_dict.empty(); }

    std::vector<int32_t> GetTriggeredList(int32_t level, int32_t dungeon, bool wifiTrigger) const;
    std::vector<int32_t> GetNeedDownloadExtraPackList(int32_t level, int32_t dungeon, bool wifiTrigger,
                                                      std::vector<ExtraPackFileInfo>& differences,
                                                      std::vector<int32_t>& finished, bool sameVersionCheck);
    std::vector<ExtraPackFileInfo> GetDifferencesNeedDownloadFiles(int32_t pack);
    static int64_t GetFileLengthSum(const std::vector<ExtraPackFileInfo>& files);

    std::optional<Version> GetLocalResVersion(int32_t pack);
    bool IsHadExtraPack(int32_t pack) { return GetLocalResVersion(pack).has_value(); }
    bool IsNullLocalVersion(int32_t pack) { return !IsHadExtraPack(pack); }
    bool IsLastServerResVersionisNewerThanClientResVersion(int32_t pack);
    static const Version& GetLastServerResVersion();
    void LoadExtraPackVersion();
    const InsertionMap<int32_t, std::string>& GetVersionInfoDict();
    bool SetLocalLastVersion(int32_t pack);
    bool ClearVersionInfo();
    static bool IsFirstExtraPack(int32_t pack) { return pack == FIRST_PACK_EXTRA_ID || pack == FOURTH_PACK_EXTRA_ID; }
    static bool IsFirstExtraPack(const std::string& pack);

    const std::map<std::string, ExtraPackFileInfo>& files() const { return extra_pack_files_info_dict; }
    const std::vector<ExtraPackFileInfo>* packFiles(int32_t pack) const;
    bool is_requesting = false;

  private:
    bool saveVersions();
    std::map<std::string, ExtraPackFileInfo> extra_pack_files_info_dict;
    std::map<int32_t, std::vector<ExtraPackFileInfo>> _all_online_extra_files_dict;
    InsertionMap<int32_t, std::string> extra_pack_id_dict;
};

}  // namespace Tavrel
