/*
 * Hands out two grey materials that are cached after their first load, and moves lightmap settings
 * between LightmapData's records and the LightmapTarget components found through its node.
 * SaveLightmap fills the two record lists from those targets, and LoadLightmap writes the records
 * back, which awake also does.
 */
#include "framework/assets/MaterialUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/EditorAssetLoadManager.h"

namespace Tavrel {

namespace MaterialUtil {

namespace {

struct Cache {
    std::shared_ptr<engine::MaterialAsset> grey, maskGrey;
    bool greyRegistered = false;
};

Cache& cache() {
    static Cache* c = new Cache;
    return *c;
}

// The cached pointer can outlive the engine's material, so a non-null pointer alone is not enough
// to reuse it.
bool live(const std::shared_ptr<engine::MaterialAsset>& m) { return m && !m->destroyed(); }

}  // namespace

std::shared_ptr<engine::MaterialAsset> GREY() {
    auto& c = cache();
    if (live(c.grey)) return c.grey;
    auto& resources = ResourcesLoadManager::Instance();
    if (!resources.IsFileExist(kGreyResource))
        resources.add(kGreyResource, [] {
            return std::make_shared<engine::MaterialAsset>(kGreyResource, std::string(engine::material::kGrey));
        });
    // An asset of another kind casts to null. Null is not live, so the next call loads again
    // instead of returning a stuck result.
    c.grey = std::dynamic_pointer_cast<engine::MaterialAsset>(resources.LoadSync(kGreyResource));
    return c.grey;
}

std::shared_ptr<engine::MaterialAsset> HOT_UPDATE_GREY_WITH_MASK() {
    auto& c = cache();
    if (live(c.maskGrey)) return c.maskGrey;
    c.maskGrey = AssetsLoadManager::Instance().LoadSync<engine::MaterialAsset>(kMaskGreyAsset);
    return c.maskGrey;
}

}  // namespace MaterialUtil

namespace {
constexpr const char* kRule = "--------------------------------------------";
}

void LightmapData::awake() {
    // Runs before the logging so that the indices printed are read after the stored ones have been
    // applied.
    LoadLightmap();
    engine::log::info("{}", kRule);
    for (auto* target : node()->getComponentsInChildren<LightmapTarget>(false))
        if (!target->terrain) engine::log::info("{}", target->lightmapIndex);
}

void LightmapData::LoadLightmap() {
    if (m_RendererInfo.empty()) return;
    for (auto* list : {&m_RendererInfo, &m_TerrainInfo}) {
        for (auto& info : *list) {
            if (!info.renderer) continue;
            info.renderer->lightmapIndex = info.lightmapIndex;
            info.renderer->lightmapScaleOffset = info.lightmapOffsetScale;
        }
    }
}

void LightmapData::SaveLightmap() {
    m_RendererInfo.clear();
    m_TerrainInfo.clear();
    for (auto* target : node()->getComponentsInChildren<LightmapTarget>(false)) {
        // -1 is the default index and stands for no lightmap, so such a target leaves no record.
        if (target->lightmapIndex == -1) continue;
        RendererInfo info{target, target->lightmapIndex, target->lightmapScaleOffset};
        (target->terrain ? m_TerrainInfo : m_RendererInfo).push_back(info);
    }
}

}  // namespace Tavrel
