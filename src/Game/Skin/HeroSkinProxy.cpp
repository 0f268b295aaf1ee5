#include "Game/Skin/HeroSkinProxy.h"

#include <algorithm>

#include "Game/HeroArchive/HeroPalaceProxy.h"
#include "Game/Player/User.h"
#include "Game/Skin/HeroSkinCommand.h"
#include "framework/net/GameService.h"

namespace {
constexpr uint32_t kSuccess = 1;
}  // namespace

void HeroSkinProxy::SyncData(const ProtoMessage::MsgHeroSkinInfoResult* result) {
    if (!result || result->result_code() != kSuccess) return;
    for (const auto& info : result->info_list()) {
        _records[info.skin_cid()] = HeroSkinRecord{info.is_had(), info.end_time()};
        if (!info.is_had()) {
            _had.erase(info.skin_cid());
            continue;
        }
        _had[info.skin_cid()] = HeroSkinInfo{info.skin_cid(), HeroSkinUnlockConfig::Get(info.skin_cid())};
    }
    if (result->info_list_size() == 0) return;
    engine::Ptr<HeroSkinUnlockConfig> first = HeroSkinUnlockConfig::Get(result->info_list(0).skin_cid());
    if (first && !first->hero_cid.empty())
        HeroPalaceProxy::getInstance().CheckRedDot(HeroPalaceCheckRedDotType::SKIN, first->hero_cid.front());
}

std::vector<HeroSkinInfo> HeroSkinProxy::GetSkinsForHcid(int32_t hero_cid) const {
    std::vector<HeroSkinInfo> skins;
    for (const auto& [id, skin] : _had)
        if (skin.config && std::find(skin.config->hero_cid.begin(), skin.config->hero_cid.end(), hero_cid) !=
                               skin.config->hero_cid.end())
            skins.push_back(skin);
    return skins;
}

engine::Ptr<HeroSkinRecord> HeroSkinProxy::GetSkin(int skin_cid) {
    auto& records = getInstance()._records;
    auto it = records.find(skin_cid);
    return it == records.end() ? nullptr : &it->second;
}

void HeroSkinCommand::RequestHeroSkinInfo(engine::Callback<void()> loaded) {
    GameService::HttpPost<ProtoMessage::MsgHeroSkinInfoResult>(
        "lobby/out/hero_skin_load_info", User::packHttpParam(),
        {&HeroSkinProxy::getInstance(),
         [loaded](const ProtoMessage::MsgHeroSkinInfoResult& result) {
             HeroSkinProxy::getInstance().SyncData(&result);
             loaded();
         }},
        {}, true, false, true);
}
