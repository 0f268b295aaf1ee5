// Gallery samples of the campaign's chest and fight result.
#include "Game/Campaign/DungeonOfflineRewardUIDialog.h"
#include "Game/Campaign/FightResultUIDialog.h"
#include "Game/Common/gallery/SampleData.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Player/User.h"
#include "framework/net/GameService.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"

// The campaign chest: the gathered rewards the server answers with.
GALLERY_SAMPLE(DungeonOfflineRewardUIDialog) {
    GameService::HttpPost<ProtoMessage::MsgDungeonOfflineAwardInfo>(
        "lobby/out/drop_dungeon_reward", User::packHttpParam(),
        {&sample::requestOwner(),
         [](const ProtoMessage::MsgDungeonOfflineAwardInfo& info) {
             Tavrel::PopUpManager::instance().AddPopUp<DungeonOfflineRewardUIDialog>({.param = engine::Any(info)});
         }},
        {}, false, false, false);
}

GALLERY_SAMPLE(FightResultUIDialog) {
    FightResultUIDialog::ViewData view;
    view.result_type = FightResultType::PVP;
    view.victory = true;
    view.thing_award = ThingFactory::create(sample::rewards());
    view.statistical = sample::arenaStatistics();
    FightResultUIDialog::Open(std::move(view));
}
