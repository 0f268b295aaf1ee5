// The faces a player may pick are the small avatars of the skins: default looks in one list, advanced looks in the
// other.
#include <set>

#include "Game/Player/Avatars.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"

namespace {
bool listed(const HeroSkinUnlockConfig& row, bool advanced) {
    return advanced ? !row.is_default && row.is_advanced : row.is_default;
}

const AvatarFaces kSkinFaces{{
    .list =
        +[](bool advanced) {
            std::vector<Avatars::Face> faces;
            std::set<int32_t> held;
            for (const auto& [id, info] : HeroSkinProxy::getInstance().GetHadSkinDic()) {
                if (!info->config || !listed(*info->config, advanced)) continue;
                faces.push_back({info->config->id, info->config->avatar_icon_small, true});
                held.insert(info->skin_cid);
            }
            for (const auto& [id, row] : HeroSkinUnlockConfig::ConfigMap())
                if (listed(*row, advanced) && !held.contains(id)) faces.push_back({id, row->avatar_icon_small, false});
            return faces;
        },
    .face_of = +[](int32_t skin_id) -> std::optional<std::string> {
        auto row = HeroSkinUnlockConfig::Get(skin_id);
        if (!row) return std::nullopt;
        return row->avatar_icon_small;
    },
}};
}  // namespace
