#pragma once
// The face-frame table: each frame's quality, name, picture or animation, by frame id. Frame 0 is the plain
// frame every player may wear.

#include <cstdint>
#include <string>

#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

struct FaceFrameConfigManager;

struct FaceFrameConfig : Tavrel::ConfigRow<FaceFrameConfig, FaceFrameConfigManager, int32_t> {
    int32_t cfg_id = 0;
    int32_t type = 0;
    int32_t quality = 0;
    int32_t useEffect = 0;  // 0: a static picture; else an animated asset
    std::string icon;       // picture file name inside the frame folder

    // Localised on first read.
    const std::string& name() { return _name.get(); }
    const std::string& desc() { return _desc.get(); }
    static FaceFrameConfigManager& Manager() { return getManager(); }

    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name, _desc;
};

struct FaceFrameConfigManager : Tavrel::GameConfigManager<int32_t, FaceFrameConfig> {
    FaceFrameConfigManager() : GameConfigManager("cfg/cfg_face_frame") {}
    static FaceFrameConfigManager& getInstance() { return FaceFrameConfig::getManager(); }
};

extern template class Tavrel::ConfigSingleton<FaceFrameConfigManager>;
