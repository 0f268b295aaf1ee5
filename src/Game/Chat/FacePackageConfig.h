#pragma once
// The face package table: each package lists its face pictures' names ("a|b|c"); only common packages
// (is_common 1) are offered and recognised anywhere. A face picture is
// "Assets/Textures/UIResources/Common/~pictures/ChatFacePackage/<name>.png".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

struct FacePackageConfigManager;

struct FacePackageConfig : Tavrel::ConfigRow<FacePackageConfig, FacePackageConfigManager, int32_t> {
    static constexpr std::string_view kFaceFolder = "Assets/Textures/UIResources/Common/~pictures/ChatFacePackage/";
    // Face picture names carry this word.
    static constexpr std::string_view kFaceWord = "btn_chat_biaoqing";

    int32_t fid = 0;
    std::string include_image;
    int32_t is_common = 0;
    const std::string& name() { return _name.get(); }
    const std::string& desc() { return _desc.get(); }
    std::vector<std::string> images() const;
    void FromRow(const Tavrel::DataRow& row) override;

    // The picture path of a face name.
    static std::string facePath(std::string_view image_name);

  private:
    Tavrel::LocalisedText _name, _desc;
};

struct FacePackageConfigManager : Tavrel::GameConfigManager<int32_t, FacePackageConfig> {
    FacePackageConfigManager() : GameConfigManager("cfg/cfg_face_package") {}
};

extern template class Tavrel::ConfigSingleton<FacePackageConfigManager>;
