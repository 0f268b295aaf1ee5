#include "update/ExtraPatchFilesInfoManager.h"

#include "engine/core/StartOverInstance.h"
#include "framework/assets/FilePathHelper.h"
#include "update/FileUtil.h"
#include "update/PatchFilesInfoManager.h"

namespace Tavrel {

ExtraPatchFilesInfoManager& ExtraPatchFilesInfoManager::Instance() {
    return engine::instanceUntilStartOver<ExtraPatchFilesInfoManager>([] { return new ExtraPatchFilesInfoManager; });
}

void ExtraPatchFilesInfoManager::ReLoad() {
    _asset_info_dict.clear();
    _file_full_name = FilePathHelper::EXTRA_PATCH_FILES_INFO_FILE();
    for (auto& line : recordLines(FileUtil::loadUTF8String(_file_full_name))) {
        auto f = splitFields(line);
        if (f.size() < 2) continue;
        Update(f[1], f[0], f.size() > 2 ? f[2] : "");
    }
}

void ExtraPatchFilesInfoManager::Update(const std::string& asset_name, const std::string& version,
                                        const std::string& md5) {
    ExtraPackFileInfo info;
    info.asset_name = asset_name;
    info.client_version = version;
    info.md5 = md5;
    _asset_info_dict.set(asset_name, info);
}

bool ExtraPatchFilesInfoManager::Save() {
    if (_asset_info_dict.empty()) return true;
    std::string text;
    for (auto& [name, info] : _asset_info_dict) text += info.client_version + "," + name + "," + info.md5 + "\n";
    return FileUtil::saveFileString(_file_full_name, text);
}

std::string ExtraPatchFilesInfoManager::GetResPatchVersion(const std::string& asset_name) const {
    auto* info = _asset_info_dict.find(asset_name);
    return info ? info->client_version : std::string();
}

std::string ExtraPatchFilesInfoManager::GetResPatchMD5(const std::string& asset_name) const {
    auto* info = _asset_info_dict.find(asset_name);
    return info ? info->md5 : std::string();
}

}  // namespace Tavrel
