#pragma once
// The two shared grey materials for greying icons and portraits, each loaded on first use and loaded again when
// the engine has destroyed it; and LightmapData, which re-applies the lightmap settings stored in a template.

#include <array>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tavrel {

namespace MaterialUtil {
inline constexpr const char* kGreyResource = "Shaders/UI/DefaultGrey";
inline constexpr const char* kMaskGreyAsset = "Assets/GameRes/Other/UI_Mask Grey.mat";
// The plain grey UI material, from the built-in resources.
std::shared_ptr<engine::MaterialAsset> GREY();
// The grey material that respects UI masks, from the asset packages.
std::shared_ptr<engine::MaterialAsset> HOT_UPDATE_GREY_WITH_MASK();
}  // namespace MaterialUtil

// A renderer or terrain that carries lightmap settings.
class LightmapTarget : public engine::Cloneable<LightmapTarget> {
  public:
    bool terrain = false;
    int lightmapIndex = -1;
    std::array<float, 4> lightmapScaleOffset{1, 1, 0, 0};
};

class LightmapData : public engine::Cloneable<LightmapData> {
  public:
    struct RendererInfo {
        engine::Ref<LightmapTarget> renderer;
        int lightmapIndex = -1;
        std::array<float, 4> lightmapOffsetScale{1, 1, 0, 0};
    };
    using TerrainInfo = RendererInfo;

    std::vector<RendererInfo> m_RendererInfo;
    std::vector<TerrainInfo> m_TerrainInfo;

    void LoadLightmap();
    void SaveLightmap();

  protected:
    void awake() override;
};

}  // namespace Tavrel
