/*
 * Loads a text list through AssetsLoadManager, splits it into lines and passes each non-empty one
 * to _OnRow, where the subclasses fill their lookup. The asset is unloaded once the rows are
 * copied. Each subclass constructor calls read, so Instance() gives a filled list, or an empty one
 * when the asset did not load.
 */
#include "framework/assets/FileLists.h"

#include <filesystem>

#include "engine/assets/Asset.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/AssetsLog.h"

namespace Tavrel {

void FileListBase::read(const std::string& file_data_path, const std::string& class_name) {
    auto& front = AssetsLoadManager::Instance();
    auto asset = front.LoadSync<engine::TextAsset>(file_data_path);
    if (!asset) {
        AssetsLog::error("[" + class_name + "] Load FileList.bytes Error!");
        return;
    }
    // Unloads on every way out, also when _OnRow throws. It is made after the null check, so a
    // failed load unloads nothing.
    struct Release {
        engine::AssetPtr asset;
        ~Release() { AssetsLoadManager::Instance().Unload(asset); }
    } release{asset};
    std::string text;
    const std::string& raw = asset->text();
    text.reserve(raw.size());
    // Drops a '\r' only before '\n': "a\r\nb" becomes the rows a and b, while a lone '\r' stays in
    // its row.
    for (std::size_t i = 0; i < raw.size(); ++i)
        if (!(raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')) text.push_back(raw[i]);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) _OnRow(text.substr(start, end - start));
        start = end + 1;
    }
}

UIObjectTemplateFileList::UIObjectTemplateFileList() { read(kPath, "UIObjectTemplateFileList"); }

UIObjectTemplateFileList& UIObjectTemplateFileList::Instance() {
    return engine::instanceUntilStartOver<UIObjectTemplateFileList>([] { return new UIObjectTemplateFileList; });
}

// The key is the file name without its folder and last extension: "UI/Shop.prefab" is entered as
// Shop. Equal file names in two folders therefore clash, which is logged.
void UIObjectTemplateFileList::_OnRow(const std::string& line) {
    std::string name = std::filesystem::path(line).stem().string();
    if (!_path_list.insert(name, line).second)
        AssetsLog::error("[UIObjectTemplateFileList] Duplicated UI ObjectTemplate Name: " + name);
}

void UIObjectTemplateFileList::ForEach(
    const std::function<void(const std::string& name, const std::string& path)>& visitor) const {
    if (!visitor) return;
    for (const auto& [name, path] : _path_list) visitor(name, path);
}

std::optional<std::string> UIObjectTemplateFileList::GetAssetPath(const std::string& name) const {
    const std::string* path = _path_list.find(name);
    return path ? std::optional<std::string>(*path) : std::nullopt;
}

SpineFileList::SpineFileList() { read(kPath, "SpineFileList"); }

SpineFileList& SpineFileList::Instance() {
    return engine::instanceUntilStartOver<SpineFileList>([] { return new SpineFileList; });
}

PicturesFileList::PicturesFileList() { read(kPath, "PicturesFileList"); }

PicturesFileList& PicturesFileList::Instance() {
    return engine::instanceUntilStartOver<PicturesFileList>([] { return new PicturesFileList; });
}

}  // namespace Tavrel
