// Gallery samples of the battle's scenes and dialogs.
#include <google/protobuf/text_format.h>

#include "Game/Battle/SkillConfig.h"
#include "Game/Battle/gallery/SampleBattle.h"
#include "Game/Battle/ui/BattleSkillPopupUIDialog.h"
#include "Game/Battle/ui/CommonMonsterBattleUIScene.h"
#include "Game/Common/gallery/SampleData.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Item/ThingFactory.h"
#include "engine/assets/Asset.h"
#include "framework/assets/AssetManager.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"

namespace sample {

ProtoMessage::MsgLobbyBattleReport battle() {
    ProtoMessage::MsgLobbyBattleReport report;
    auto text =
        Tavrel::AssetManager::Instance().LoadSync<engine::TextAsset>(kSampleBattle, Tavrel::AssetManager::kNoOwner);
    if (text) google::protobuf::TextFormat::ParseFromString(text->text(), &report);
    return report;
}

}  // namespace sample

// A trial stage replayed, as the trial opens it with the server's report.
GALLERY_SAMPLE(CommonMonsterBattleUIScene) {
    CommonMonsterBattleUIScene::ShowParam param{
        .report = std::make_shared<ProtoMessage::MsgLobbyBattleReport>(sample::battle()),
        .result_type = FightResultType::TRIAL,
        .rewards = ThingFactory::create(sample::rewards()),
        .bg_path = "dungeon_bg_meadow",
        .title = "Trial 3"};
    Tavrel::SceneManager::instance().pushScene<CommonMonsterBattleUIScene>(engine::Any(param));
}
// The monsters come in and the first round's banner goes; then the fight plays its steps.
GALLERY_OPENING(CommonMonsterBattleUIScene, Tavrel::gallery::framesOf(2 * sample::kRoundBannerSeconds));
GALLERY_PLAYS_ON(CommonMonsterBattleUIScene);

// A teammate's skill called out over the trial replay, as a skill whose row asks for the pop-up shows it.
GALLERY_SAMPLE(BattleSkillPopupUIDialog) {
    CommonMonsterBattleUIScene::ShowParam param{
        .report = std::make_shared<ProtoMessage::MsgLobbyBattleReport>(sample::battle()),
        .result_type = FightResultType::TRIAL};
    Tavrel::SceneManager::instance().pushScene<CommonMonsterBattleUIScene>(engine::Any(param));
    HeroRef hero = sample::firstHero();
    engine::Ptr<HeroConfig> row = hero ? HeroConfig::Get(hero->cid) : nullptr;
    engine::Ptr<SkillConfig> skill =
        row && !row->lst_skill_ids_active.empty() ? SkillConfig::Get(row->lst_skill_ids_active.back()) : nullptr;
    if (!skill) return;
    if (auto* popup = Tavrel::UIManager::instance().LoadUI<BattleSkillPopupUIDialog>())
        popup->_show(row->spine_name, skill->name(), {});
}
