#include "Game/Arena/ui/ArenaUIScene.h"

#include "Game/Arena/ArenaScreens.h"
#include "Game/Arena/ui/ArenaChallengeUITpl.h"
#include "Game/Arena/ui/ArenaDialogs.h"
#include "Game/Campaign/FightScreens.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Guide/GuideManager.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Player/widgets/UserInfoTopUITpl.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/assets/EffectController.h"
#include "framework/core/LocalData.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/NoticeBarUIFlow.h"

namespace {
const Tavrel::ScreenEntry<ArenaScreen> kArenaScreen{[](const ArenaScreen& s) { ArenaUIScene::Open(s.param); }};
const Tavrel::ScreenClass<ArenaUIScene> kScene{ArenaUIScene::PREFAB_PATH};
constexpr int32_t kMedalMoney = 9;
}  // namespace

void ArenaUIScene::Open(const std::string&) { Tavrel::SceneManager::instance().pushScene<ArenaUIScene>(); }

ArenaUIScene* ArenaUIScene::Instance() { return Tavrel::UIManager::instance().GetUI<ArenaUIScene>(); }

void ArenaUIScene::OnAwake() {
    ArenaUISceneGen::OnAwake();
    if (c_panel_arena_challenge_tpl)
        _challenge_panel =
            Tavrel::SceneObjectEx::AddComponentIfNeeded<ArenaChallengeUITpl>(c_panel_arena_challenge_tpl->node());
}

void ArenaUIScene::OnShowScene(const engine::Any& param) {
    ArenaUISceneGen::OnShowScene(param);
    if (UserInfoTopUITpl* top = UserInfoTopUITpl::Instance(); top && c_topinfo_slot)
        top->Show(c_topinfo_slot->node(), true, false);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
    ArenaProxy& arena = ArenaProxy::getInstance();
    GuideManager* guide = GuideManager::Instance();
    if (arena.day_first_enter && !(guide && guide->IsDuringOprGuide())) ArenaSplashUIDialog::Open();
    arena.day_first_enter = false;
    if (auto* notice = Tavrel::NoticeBarUIFlow::Instance()) notice->showNotice();
    if (Utils::CheckLevelOpen(static_cast<int32_t>(ServerShared::LevelOpenID::AREAN))) {
        Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::ARENA_ENTRANCE, false);
        Tavrel::LocalData::getInstance().setInt(ArenaProxy::RedDotTimeKey(), Tavrel::TimeUtil::now());
    }
    arena.observer.attach(ArenaProxy::OBSERVER_ARENA_RECEIVE_CHALLENGE_RESULT,
                          {this, &ArenaUIScene::onReceiveChallengeResult}, false);
}

void ArenaUIScene::OnHideScene() {
    ArenaUISceneGen::OnHideScene();
    if (auto* notice = Tavrel::NoticeBarUIFlow::Instance()) notice->hideNotice();
    ArenaProxy::getInstance().observer.detach(ArenaProxy::OBSERVER_ARENA_RECEIVE_CHALLENGE_RESULT,
                                              {this, &ArenaUIScene::onReceiveChallengeResult});
}

void ArenaUIScene::onReceiveChallengeResult(const engine::Any& payload) {
    const ArenaBattleResult* result = payload.tryGet<ArenaBattleResult>();
    if (!result) {
        _challenge_result = {};
        _has_result = false;
        return;
    }
    _challenge_result = *result;
    _has_result = true;
    if (!_challenge_result.challengeResult) return;
    const auto& challenge = *_challenge_result.challengeResult;
    const bool attack_win = challenge.battle_report().report().is_attack_win();
    const bool win = _challenge_result.userIsAttacker == attack_win;
    std::vector<PVPFightAward> awards;
    if (_challenge_result.userIsAttacker && !_challenge_result.is_observer) {
        const auto& global = Tavrel::CommonGlobalConfig::Instance();
        PVPFightAward medal;
        medal.money_type = kMedalMoney;
        medal.count = win ? global.ARENA_CHALLENGE_REWARD_WIN_COUNT : global.ARENA_CHALLENGE_REWARD_FAIL_COUNT;
        awards.push_back(medal);
    }
    Tavrel::openScreen(PvpBattleScreen{challenge.attack_name(),
                                       challenge.opponent_name(),
                                       std::make_shared<ProtoMessage::MsgLobbyBattleReport>(challenge.battle_report()),
                                       win,
                                       std::move(awards),
                                       {this, &ArenaUIScene::onResultClosed},
                                       FightResultType::PVP});
}

void ArenaUIScene::onResultClosed() {
    if (!_challenge_result.challengeResult) return;
    auto challenge = _challenge_result.challengeResult;
    ArenaProxy& arena = ArenaProxy::getInstance();
    arena.observer.update(ArenaProxy::OBSERVER_ARENA_FIGHT_DONE, *challenge);
    if (arena.rank < arena.last_rank && challenge->battle_report().report().is_attack_win())
        _playing_effect = PlayRankEffect(node(), arena.rank);
}

ArenaUIScene::RankEffect ArenaUIScene::RankEffectFor(uint32_t rank) {
    if (rank == 1) return {"RankAniamtion01", 5.6f, false};
    if (rank == 2) return {"RankAniamtion03", 3.8f, false};
    if (rank == 3) return {"RankAniamtion04", 4.1f, false};
    if (rank >= 4 && rank <= 9) return {"RankAniamtion05", 2.5f, true};
    if (rank >= 10 && rank <= 99) return {"RankAniamtion06", 1.8f, true};
    return {"RankAniamtion02", 1.5f, true};
}

std::string ArenaUIScene::PlayRankEffect(engine::Node* parent, uint32_t rank) {
    const RankEffect effect = RankEffectFor(rank);
    auto* effects = Tavrel::UIEffectManager::Instance();
    if (!effects || !parent) return effect.name;
    Tavrel::EffectController* played = effects->Play(effect.name, parent, true, true, 0, effect.lifetime);
    if (!played || !effect.shows_number) return effect.name;
    engine::Node* number = played->node()->find("number");
    auto text = number ? number->getComponent<engine::Text>() : engine::Ptr<engine::Text>();
    if (!text) {
        engine::log::error("rank effect {} for rank {}: no number text", effect.name, rank);
        return effect.name;
    }
    text->setText(std::to_string(rank));
    return effect.name;
}
