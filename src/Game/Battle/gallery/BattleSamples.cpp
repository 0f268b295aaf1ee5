// Gallery samples of the battle's scenes and dialogs.
#include <google/protobuf/text_format.h>

#include "Game/Battle/gallery/SampleBattle.h"
#include "Game/Battle/ui/CommonMonsterBattleUIScene.h"
#include "Game/Battle/ui/ZhandoutongjiUIDialog.h"
#include "Game/Common/gallery/SampleData.h"
#include "Game/Item/ThingFactory.h"
#include "engine/assets/Asset.h"
#include "framework/assets/AssetManager.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/SceneManager.h"

namespace sample {

ProtoMessage::MsgLobbyBattleReport battle() {
    ProtoMessage::MsgLobbyBattleReport report;
    auto text =
        Tavrel::AssetManager::Instance().LoadSync<engine::TextAsset>(kSampleBattle, Tavrel::AssetManager::kNoOwner);
    if (text) google::protobuf::TextFormat::ParseFromString(text->text(), &report);
    return report;
}

}  // namespace sample

GALLERY_SAMPLE(ZhandoutongjiUIDialog) {
    if (auto statistics = sample::arenaStatistics()) ZhandoutongjiUIDialog::Open(statistics);
}

// A trial stage replayed, as the trial opens it with the server's report.
GALLERY_SAMPLE(CommonMonsterBattleUIScene) {
    CommonMonsterBattleUIScene::ShowParam param{.report = sample::battle(),
                                                .result_type = FightResultType::TRIAL,
                                                .rewards = ThingFactory::create(sample::rewards()),
                                                .bg_path = "dungeon_bg_meadow",
                                                .title = "Trial 3"};
    Tavrel::SceneManager::instance().pushScene<CommonMonsterBattleUIScene>(engine::Any(param));
}
