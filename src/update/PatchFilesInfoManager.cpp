/*
 * Holds the patch index in memory and on disk: ReLoad() cuts the file into lines and fields to
 * fill the map, Update() changes the map alone, and Save() writes the whole map back.
 */
#include "update/PatchFilesInfoManager.h"

#include "engine/core/StartOverInstance.h"
#include "framework/assets/FilePathHelper.h"
#include "update/FileUtil.h"

namespace Tavrel {

std::string trim(const std::string& text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> recordLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The test includes the end position, where substr() is still valid; the empty last piece of a
    // text ending in a line feed is then dropped below.
    while (start <= text.size()) {
        auto nl = text.find('\n', start);
        auto line = trim(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (!line.empty()) lines.push_back(line);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

// Empty fields are kept so that positions hold: "a,,b" gives three fields, and an empty line gives
// one.
std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        auto comma = line.find(',', start);
        fields.push_back(trim(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return fields;
}

PatchFilesInfoManager& PatchFilesInfoManager::Instance() {
    return engine::instanceUntilStartOver<PatchFilesInfoManager>([] { return new PatchFilesInfoManager; });
}

void PatchFilesInfoManager::ReLoad() {
    // Entries set since the last Save() are lost here.
    _name_dict.clear();
    _file_full_name = FilePathHelper::PATCH_FILES_INFO_FILE();
    for (auto& line : recordLines(FileUtil::loadUTF8String(_file_full_name))) {
        auto fields = splitFields(line);
        // Fields after the second are ignored. A name listed twice keeps its first place and takes
        // its last version.
        if (fields.size() < 2) continue;
        _name_dict.set(fields[0], fields[1]);
    }
}

bool PatchFilesInfoManager::Save() {
    // Counts as success and leaves an earlier file on disk untouched.
    if (_name_dict.empty()) return true;
    std::string text;
    for (auto& [name, version] : _name_dict) text += name + "," + version + "\n";
    return FileUtil::saveFileString(_file_full_name, text);
}

std::string PatchFilesInfoManager::GetResPatchVersion(const std::string& asset_name) const {
    auto* v = _name_dict.find(asset_name);
    return v ? *v : std::string();
}

}  // namespace Tavrel
