#include "Game/Skin/HeroSkinProxy.h"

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
