#include "Game/GuildLeague/ui/GuildAsplFightUIScene.h"

#include "Game/Campaign/FightScreens.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/GuildLeague/GuildASPLScreens.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/core/Observer.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"

namespace {
using namespace ProtoMessage;
// The replay's scene shares the guild war's layout (app/CommonModule.cpp).
const Tavrel::ScreenClass<GuildAsplFightUIScene> kScene{"GuildWar/GuildWarFightUIScene"};
const Tavrel::ScreenEntry<GuildASPLFightScreen> kEntry{
    [](const GuildASPLFightScreen& s) { Tavrel::SceneManager::instance().pushScene<GuildAsplFightUIScene>(s); }};
// After a duel's own replay, before the match goes on.
constexpr float kResumeSeconds = 1.0f;

std::string myGuildId() {
    const auto& g = GuildProxy::getInstance().Guild();
    return g ? g->gid() : std::string();
}
}  // namespace

void GuildAsplFightUIScene::OnShowScene(const engine::Any& param) {
    FreshCloneable::OnShowScene(param);
    if (auto* log = battleReport()) log->CloseCallBack = {this, &GuildAsplFightUIScene::_OnLogClosed};
    Observer::getInstance().attach(ObserverCode::GUILD_ASPL_SKIP_BATTLE, {this, &GuildAsplFightUIScene::_SetSkip},
                                   false);
    if (_skip) return _Resume();
    const auto* screen = param.tryGet<GuildASPLFightScreen>();
    if (!screen) return;
    _pk = screen->pk;
    _preview = screen->preview;
    if (_pk) return _StartReplay();
    if (_preview) return _Preview();
}

void GuildAsplFightUIScene::OnHideScene() {
    FreshCloneable::OnHideScene();
    Observer::getInstance().detach(ObserverCode::GUILD_ASPL_SKIP_BATTLE, {this, &GuildAsplFightUIScene::_SetSkip});
    if (auto* log = battleReport()) log->CloseCallBack = {};
    // Nothing plays on while the scene is away; only a duel's replay comes back to the round it left.
    engine().Cancel();
    if (auto* resume = _resume.get()) resume->kill();
    _resume.reset();
    ResetRows(GuildBattle::kGuildASPLReplay);
}

void GuildAsplFightUIScene::OnPop() {
    // Off the stack, also after a duel of the log that never opened (its report gone, or refused): the next
    // replay is of the match it is opened with, from its first round.
    _skip = false;
    engine().Cancel();
    FreshCloneable::OnPop();
}

void GuildAsplFightUIScene::OnTop() {
    FreshCloneable::OnTop();
    if (auto* log = battleReport()) log->hide();
}

void GuildAsplFightUIScene::OnLeaveTop() {
    FreshCloneable::OnLeaveTop();
    if (auto* log = battleReport()) {
        log->hide();
        log->Reset_DespawnAll();
    }
}

void GuildAsplFightUIScene::_ControlBtnVisible(bool preview) {
    if (c_button_fast) c_button_fast->node()->setActive(!preview);
    if (c_button_search) c_button_search->node()->setActive(!preview);
    if (c_button_return) c_button_return->node()->setActive(preview);
}

void GuildAsplFightUIScene::_StartReplay() {
    _ControlBtnVisible(false);
    _result_shown = false;
    // The outcome comes from the match record, before the report: a damaged report still ends on it. The
    // player's guild is blue when it fought, else the defender is.
    const std::string gid = myGuildId();
    const std::string& blue_gid =
        !gid.empty() && gid == _pk->attack_guild_id() ? _pk->attack_guild_id() : _pk->defend_guild_id();
    _win = !_pk->winner().empty() && _pk->winner() == blue_gid;
    MsgGuildASPLPKReport report;
    const bool loaded = LoadStoredReport(_pk->fight_data(), report, gid);
    if (c_attack_guild_name) c_attack_guild_name->setText(engine().red().name);
    if (c_defend_guild_name) c_defend_guild_name->setText(engine().blue().name);
    // A replay opened anew starts at its first round.
    if (loaded) engine().Play(0);
}

void GuildAsplFightUIScene::_Resume() {
    _skip = false;
    _ControlBtnVisible(false);
    const int32_t round = engine().currentRound();
    _resume = &engine::tween::delayedCall(kResumeSeconds, {this, [this, round] {
                                                               _resume.reset();
                                                               engine().Play(round);
                                                           }});
}

void GuildAsplFightUIScene::_Preview() {
    _ControlBtnVisible(true);
    if (c_group_round) c_group_round->node()->setActive(false);
    for (int k = 0; k < 4; ++k) {
        if (auto* row = redRowOf(k)) row->ControlSelf(false);
        if (auto* row = blueRowOf(k)) row->ControlSelf(false);
    }
    ResetRows(GuildBattle::kGuildASPLReplay);
    // One row per team, at most four a side.
    const auto fill = [](const auto& members, auto row_of) {
        int slot = 0;
        for (const auto& m : members) {
            for (const std::string* team : {&m.team1(), &m.team2()}) {
                if (slot >= 4) return;
                if (team == &m.team2() && team->empty()) continue;
                if (auto* row = row_of(slot)) {
                    row->ControlSelf(true);
                    row->ShowPreview(m.user_name(), *team);
                }
                ++slot;
            }
        }
    };
    fill(_preview->owner_list, [this](int k) { return blueRowOf(k); });
    const auto& own = GuildASPLManager::getInstance().guild;
    const std::string own_name = own ? own->guild_name() : std::string();
    if (_preview->opponent_info.has_guild()) {
        fill(_preview->opponent_info.member_list(), [this](int k) { return redRowOf(k); });
        ShowCounts(_preview->opponent_info.member_list_size(), static_cast<int32_t>(_preview->owner_list.size()));
        if (c_attack_guild_name) c_attack_guild_name->setText(_preview->opponent_info.guild().guild_name());
    } else {
        ShowCounts(0, static_cast<int32_t>(_preview->owner_list.size()));
        if (c_attack_guild_name) c_attack_guild_name->setText("");
    }
    if (c_defend_guild_name) c_defend_guild_name->setText(own_name);
}

void GuildAsplFightUIScene::_SetSkip(const engine::Any&) {
    // The duel's replay opens over this scene; the match waits at the round it was playing.
    _skip = true;
    engine().Cancel();
}

void GuildAsplFightUIScene::OnRoundsDone() {
    if (auto* log = battleReport(); log && log->IsActive()) return;  // its close ends the match
    _OnEndFight();
}

void GuildAsplFightUIScene::_OnLogClosed() {
    // Only a match that has played its last round ends on the log's close; one stopped before it for a duel
    // that never opened waits on.
    if (engine().running() || engine().currentRound() < engine().roundCount() - 1) return;
    _OnEndFight();
}

void GuildAsplFightUIScene::_OnEndFight() {
    if (!_pk || _result_shown) return;
    _result_shown = true;
    engine().Cancel();
    // Fast while the way back from a duel still waits: the round it would start again is not played.
    if (auto* resume = _resume.get()) resume->kill();
    _resume.reset();
    FightResultScreen result;
    result.result_type = FightResultType::GUILD_WAR;
    result.victory = _win;
    result.pop_scene_on_click = {this, [this] { return node()->activeInHierarchy(); }};
    result.close_callback = {&GuildASPLManager::getInstance(),
                             [] { GuildASPLManager::getInstance().PopGuildASPLSceneFromFightScene(); }};
    Tavrel::openScreen(result);
}

void GuildAsplFightUIScene::_OnClickButton_Fast() {
    FreshCloneable::_OnClickButton_Fast();
    // Skipped, the columns show how the match ended behind its result, not the round it was at.
    engine().ShowEnd();
    _OnEndFight();
}

void GuildAsplFightUIScene::_OnClickButton_Search() {
    FreshCloneable::_OnClickButton_Search();
    if (auto* log = battleReport()) log->show();
}

void GuildAsplFightUIScene::_OnClickButton_Return() {
    FreshCloneable::_OnClickButton_Return();
    Tavrel::SceneManager::instance().popScene();
}
