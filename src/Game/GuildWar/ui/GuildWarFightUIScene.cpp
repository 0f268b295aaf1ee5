#include "Game/GuildWar/ui/GuildWarFightUIScene.h"

#include "Game/Campaign/FightScreens.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/GuildWar/GuildWarMananger.h"
#include "GuildBattleProtocol.pb.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/core/Observer.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
using namespace ProtoMessage;
const Tavrel::ScreenClass<GuildWarFightUIScene> kWarScene{"GuildWar/GuildWarFightUIScene"};
const Tavrel::ScreenClass<GuildBattleFightUIScene> kBattleScene{"GuildWar/GuildWarFightUIScene"};
const Tavrel::ScreenEntry<GuildWarFightScreen> kWarEntry{
    [](const GuildWarFightScreen& s) { Tavrel::SceneManager::instance().pushScene<GuildWarFightUIScene>(s); }};
const Tavrel::ScreenEntry<GuildBattleFightScreen> kBattleEntry{
    [](const GuildBattleFightScreen& s) { Tavrel::SceneManager::instance().pushScene<GuildBattleFightUIScene>(s); }};

// Back from a member duel, the replay waits a moment before the round starts again.
constexpr float kResumeWait = 1.0f;
constexpr engine::Color kRedHeader = engine::Color::rgba8(0x8E, 0x2B, 0x2B, 0xE0);
constexpr engine::Color kBlueHeader = engine::Color::rgba8(0x2B, 0x4E, 0x8E, 0xE0);

GuildWarMananger& war() { return GuildWarMananger::getInstance(); }

std::string myGuildId() {
    const auto& g = GuildProxy::getInstance().Guild();
    return g ? g->gid() : std::string();
}
}  // namespace

// --- the guild war's replay

GuildWarFightUIScene* GuildWarFightUIScene::getInstance() {
    return Tavrel::UIManager::instance().GetUI<GuildWarFightUIScene>();
}

void GuildWarFightUIScene::OnShowScene(const engine::Any& param) {
    FightStage::OnShowScene({});
    war().skip_replay = {this, [this] { SetSkip(true); }};
    if (auto* log = battleReport()) log->CloseCallBack = {this, &GuildWarFightUIScene::_OnLogClosed};
    _result_open = false;
    const auto* screen = param.tryGet<GuildWarFightScreen>();
    if (!screen) return;
    if (screen->fight) {
        if (!_resume) return _Play(*screen->fight);
        // Back from a member duel: the interrupted round plays again after a moment.
        GuildWarFightData fight = *screen->fight;
        _wait = &engine::tween::delayedCall(kResumeWait, {this, [this, fight] { _Play(fight); }});
        return;
    }
    if (screen->preview) _Preview(*screen->preview);
}

void GuildWarFightUIScene::_Play(const GuildWarFightData& fight) {
    _ControlBtnVisible(false);
    _current_pk_info = fight.info;
    // A new replay starts at its own round; only the way back from a member duel resumes where it stopped.
    const int32_t start = _resume ? _current_round : fight.round;
    _resume = false;
    MsgGuildWarPKReport report;
    const bool loaded = LoadStoredReport(fight.info.fight_data(), report, myGuildId());
    c_attack_guild_name->setText(engine().red().name);
    c_defend_guild_name->setText(engine().blue().name);
    if (!loaded) return;
    _current_round = std::clamp(start, 0, std::max(engine().roundCount() - 1, 0));
    engine().Play(_current_round);
}

void GuildWarFightUIScene::_Preview(const GuildWarPreviewMember& preview) {
    _ControlBtnVisible(true);
    c_group_round->node()->setActive(false);
    c_guildwar_daji_effect->node()->setActive(false);
    if (auto* log = battleReport()) log->Reset_DespawnAll();
    for (int k = 0; k < 4; ++k) {
        redRowOf(k)->ControlSelf(false);
        blueRowOf(k)->ControlSelf(false);
    }
    ResetRows(GuildBattle::kGuildWarReplay);
    for (int k = 0; k < 4 && k < static_cast<int>(preview.owner_list.size()); ++k) {
        blueRowOf(k)->ControlSelf(true);
        blueRowOf(k)->ShowPreview(preview.owner_list[k].user_name(), preview.owner_list[k].team());
    }
    const int32_t own = static_cast<int32_t>(preview.owner_list.size());
    if (preview.opponent_info.has_guild()) {
        const auto& members = preview.opponent_info.member_list();
        for (int k = 0; k < 4 && k < members.size(); ++k) {
            redRowOf(k)->ControlSelf(true);
            redRowOf(k)->ShowPreview(members[k].user_name(), members[k].team());
        }
        ShowMemberCount(members.size(), own);
        c_attack_guild_name->setText(preview.opponent_info.guild().guild_name());
    } else {
        ShowMemberCount(0, own);
        c_attack_guild_name->setText({});
    }
    c_defend_guild_name->setText(war().guild ? war().guild->guild_name() : std::string());
}

void GuildWarFightUIScene::_ControlBtnVisible(bool preview) {
    c_button_fast->node()->setActive(!preview);
    c_button_search->node()->setActive(!preview);
    c_button_return->node()->setActive(preview);
}

void GuildWarFightUIScene::OnHideScene() {
    if (auto* log = battleReport()) log->CloseCallBack = {};
    war().skip_replay = {};
    // Leaving by any way but a member duel stops the replay where it is.
    if (!_resume) {
        engine().Cancel();
        _current_round = 0;
    }
    if (auto* wait = _wait.get()) wait->kill();
    FightStage::OnHideScene();
}

void GuildWarFightUIScene::OnPop() {
    // Off the stack, also after a member duel that never opened (its report gone, or refused): the next replay
    // starts from its own round.
    engine().Cancel();
    _current_round = 0;
    _resume = false;
    FightStage::OnPop();
}

void GuildWarFightUIScene::OnTop() {
    FightStage::OnTop();
    if (auto* log = battleReport()) log->hide();
}

void GuildWarFightUIScene::OnLeaveTop() {
    FightStage::OnLeaveTop();
    if (auto* log = battleReport()) {
        log->hide();
        log->Reset_DespawnAll();
    }
}

void GuildWarFightUIScene::SetSkip(bool skip) {
    if (!skip) return;
    _current_round = engine().currentRound();
    engine().Cancel();
    _resume = true;
}

void GuildWarFightUIScene::OnRoundsDone() {
    // With the log open the end waits for its close.
    if (auto* log = battleReport(); log && log->IsActive()) return;
    _OnEndFight();
}

void GuildWarFightUIScene::_OnLogClosed() {
    // Only a replay that has played its last round ends on the log's close; one stopped before it for a duel
    // that never opened waits on.
    if (engine().running() || engine().currentRound() < engine().roundCount() - 1) return;
    _OnEndFight();
}

void GuildWarFightUIScene::_OnEndFight() {
    if (_result_open) return;
    _result_open = true;
    engine().Cancel();
    // Fast while the way back from a duel still waits: the round it would start again is not played.
    if (auto* wait = _wait.get()) wait->kill();
    _resume = false;
    _current_round = 0;
    FightResultScreen result;
    result.result_type = FightResultType::GUILD_WAR;
    result.victory = _current_pk_info.winner() == engine().blue().gid;
    // Leaving the replay by the result also leaves the war's scenes that opened it; the result outlives this scene.
    auto popped = std::make_shared<bool>(false);
    result.pop_scene_on_click = {this, [this, popped] { return *popped = node()->activeInHierarchy(); }};
    result.close_callback = {&GuildWarMananger::getInstance(), [popped] {
                                 if (*popped) GuildWarMananger::getInstance().PopGuildWarSceneFromFightScene();
                             }};
    Tavrel::openScreen(result);
}

void GuildWarFightUIScene::_OnClickButton_Fast() {
    FightStage::_OnClickButton_Fast();
    // Skipped, the columns show how the match ended behind its result, not the round it was at.
    engine().ShowEnd();
    _OnEndFight();
}

void GuildWarFightUIScene::_OnClickButton_Search() {
    FightStage::_OnClickButton_Search();
    if (auto* log = battleReport()) log->show();
}

void GuildWarFightUIScene::_OnClickButton_Return() {
    FightStage::_OnClickButton_Return();
    Tavrel::SceneManager::instance().popScene();
    war().PopGuildWarSceneFromFightScene();
}

// --- the country war's city battle

void GuildBattleFightUIScene::OnShowScene(const engine::Any& param) {
    FightStage::OnShowScene({});
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_SKIP_BATTLE, {this, &GuildBattleFightUIScene::_Stop},
                                   false);
    c_guildwar_daji_effect->node()->setActive(false);
    c_group_round->node()->setActive(false);
    // The attacker fills the blue rows here: its header takes their colour, the defender's the red.
    auto tint = [](const engine::Ref<engine::RectTransform>& header, engine::Color colour) {
        if (!header || header->node()->childCount() == 0) return;
        if (auto image = header->node()->child(0)->getComponent<engine::Image>()) image->setColor(colour);
    };
    tint(c_attack_guild, kBlueHeader);
    tint(c_defend_guild, kRedHeader);
    _result_open = false;
    const auto* screen = param.tryGet<GuildBattleFightScreen>();
    if (!screen || !screen->pk_info) return;
    _close_callback = screen->close_callback;
    _Show(*screen->pk_info);
}

void GuildBattleFightUIScene::_Show(const MsgCountryWarPKInfo& pk) {
    // The outcome comes from the match record, before anything else: an empty report still ends on it.
    const std::string gid = myGuildId();
    _win =
        !gid.empty() && ((pk.attack_gid() == gid && pk.result() == 1) || (pk.defend_gid() == gid && pk.result() == 2));
    const int32_t start = _resume ? _current_show_round : 0;
    _resume = false;
    MsgGuildBattleReport report;
    if (!LoadStoredReport(pk.fight_data(), report, gid)) {
        c_attack_guild_name->setText({});
        c_defend_guild_name->setText({});
        return ShowMemberCount(0, 0);
    }
    c_attack_guild_name->setText(Lang::get(report.attacker().guild_name()));
    c_defend_guild_name->setText(Lang::get(report.defender().guild_name()));
    ShowMemberCount(report.defender().user_list_size(), report.attacker().user_list_size());
    ResetRows(GuildBattle::kCountryWarReplay);
    _current_show_round = std::clamp(start, 0, std::max(engine().roundCount() - 1, 0));
    engine().Play(_current_show_round);
}

void GuildBattleFightUIScene::_Stop(const engine::Any&) {
    _current_show_round = engine().currentRound();
    engine().Cancel();
    _resume = true;
}

void GuildBattleFightUIScene::OnHideScene() {
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_SKIP_BATTLE, {this, &GuildBattleFightUIScene::_Stop});
    _close_callback = {};
    if (!_resume) {
        engine().Cancel();
        _current_show_round = 0;
    }
    FightStage::OnHideScene();
}

void GuildBattleFightUIScene::OnPop() {
    // Off the stack, also after a member duel that never opened: the next battle starts from its first duel.
    engine().Cancel();
    _current_show_round = 0;
    _resume = false;
    FightStage::OnPop();
}

void GuildBattleFightUIScene::OnTop() {
    FightStage::OnTop();
    if (auto* log = battleReport()) log->hide();
}

void GuildBattleFightUIScene::OnLeaveTop() {
    FightStage::OnLeaveTop();
    if (auto* log = battleReport()) {
        log->hide();
        log->Reset_DespawnAll();
    }
}

void GuildBattleFightUIScene::_OnEndFight() {
    if (_result_open) return;
    _result_open = true;
    engine().Cancel();
    _current_show_round = 0;
    FightResultScreen result;
    result.result_type = FightResultType::COUNTRY_WAR_BATTLE;
    result.victory = _win;
    result.close_callback = _close_callback;
    result.pop_scene_on_click = {this, [this] { return node()->activeInHierarchy(); }};
    Tavrel::openScreen(result);
}

void GuildBattleFightUIScene::_OnClickButton_Search() {
    FightStage::_OnClickButton_Search();
    if (auto* log = battleReport()) log->show();
}

void GuildBattleFightUIScene::_OnClickButton_Return() {
    FightStage::_OnClickButton_Return();
    _OnEndFight();
}
