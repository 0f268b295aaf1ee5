/*
 * Plays a recorded guild battle as a chain of timed duels between two columns, then opens the
 * result screen. The scene unpacks the report and hands it to the play control, whose battle
 * player holds one round player per duel and runs them in order. A round player brings in the new
 * heroes, waits, and has the control play the exchange; its finish callback returns to the battle
 * player, which refreshes the bars and moves on. Timers carry the flow from step to step, and the
 * figures' tweens run beside them. Stopping sets flags that the later steps check, so timers
 * already set still fire.
 */
#include "Game/GoldenApple/ui/GuildAppleFightUIScene.h"

#include "Game/Campaign/FightScreens.h"
#include "Game/GoldenApple/GoldenAppleScreens.h"
#include "Game/GoldenApple/GuildAppleEnums.h"
#include "Game/GoldenApple/GuildAppleUtils.h"
#include "Game/GoldenApple/ui/AppleUi.h"
#include "Game/Hero/SpineHeroUtil.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/Global.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/text/Lang.h"

namespace {
using namespace appleui;
using namespace ProtoMessage;
using Result = AppleFightResultType;
namespace tween = engine::tween;

// These constants tie each class to its layout path.
const Tavrel::ScreenClass<GuildAppleFightUIScene> kFight{"GuildApple/GuildAppleFightUIScene"};
const Tavrel::ScreenClass<AppleFightMemberUITpl> kColumn{"GuildApple/Tpl/AppleFightMemberUITpl"};
const Tavrel::ScreenClass<AppleFightGuildInfoUITpl> kQueueRow{"GuildApple/Tpl/AppleFightGuildInfoUITpl"};
// Lets other code open the fight by passing a GuildAppleFightScreen to openScreen, without naming
// this scene class.
const Tavrel::ScreenEntry<GuildAppleFightScreen> kEntry{
    [](const GuildAppleFightScreen& s) { GuildAppleFightUIScene::Open(s.pk); }};

// The beats of a duel, in game seconds.
constexpr float kFirstPause = 1.3f;   // from the first duel's start to its exchange
constexpr float kLaterPause = 0.2f;   // after a later duel's entrance
// This and kLaterPause add up to 1.4 s before a later exchange. The new hero appears after 0.3 s
// and grows for 1.0 s, so it has its full size at 1.3 s, just before it strikes. Change these
// values together.
constexpr float kEnterPause = 1.2f;   // from a later duel's start to that pause
constexpr float kComeIn = 0.3f;       // from the appear effect to the new hero
constexpr float kExchange = 1.0f;     // the exchange, start to end
// Both sides strike at once, and a strike lands after 0.225 s, so a shake starts at 0.625 s. The
// figure's own strike has it home at about 0.525 s. A delay under 0.3 s would make two tweens move
// the same figure.
constexpr float kHitDelay = 0.4f;     // from a landed attack to the other's shake
// Must stay longer than kFigureGone, so that a fallen figure leaves before its successor's
// entrance starts.
constexpr float kNextDuel = 0.6f;     // between two duels
constexpr float kFigureGone = 0.35f;  // a fallen hero's figure goes
constexpr float kResultDelay = 0.5f;  // from the last duel's end to the result
constexpr float kBarTween = 0.4f;

void after(float seconds, engine::Callback<void()> call) {
    Tavrel::Global::Instance()->registerScheduleOnce(seconds, std::move(call));
}

// An effect plays once: shown anew, gone when it has played.
constexpr float kEffectLength = 0.6f;
void flash(engine::Node* effect) {
    if (!effect) return;
    // Switching off first makes an effect that is still active start over.
    effect->setActive(false);
    effect->setActive(true);
    // The node may be gone when the delayed call runs, so the reference is tested there before
    // use.
    engine::Ref<engine::Node> held{effect};
    tween::delayedCall(kEffectLength, {effect, [held] {
                                           if (held) held->setActive(false);
                                       }});
}

std::string unit(int64_t value) { return Tavrel::Num2StrUtil::fromNumber(value, Tavrel::NumberFormatType::UNIT); }
}  // namespace

// ---- a side's column ----

void AppleFightGuildInfoUITpl::SetTextInfo(const std::string& info) { setText(c_text_info, info); }

void AppleFightMemberUITpl::OnAwake() {
    AppleFightMemberUITplGen::OnAwake();
    // The row bound in the layout serves as the pool's template for the list of waiting members.
    if (c_applefightguildinfouitpl) _pool.SetTemplateObjectTemplate(c_applefightguildinfouitpl->node());
}

void AppleFightMemberUITpl::OnShow() {
    AppleFightMemberUITplGen::OnShow();
    // Kept hidden until PlayCommonInEffect flashes it for a newcomer.
    show(c_jinpingguo_chuxian_effect, false);
}

void AppleFightMemberUITpl::OnHide() {
    AppleFightMemberUITplGen::OnHide();
    _DestroySpine();
    _pool.DespawnAllToHideLayer();
    // The count of members who have fought starts again with the next showing.
    _cur_member_index = 0;
}

void AppleFightMemberUITpl::OnDestroyed() {
    _pool.UnloadAllAsset();
    AppleFightMemberUITplGen::OnDestroyed();
}

void AppleFightMemberUITpl::_DestroySpine() { Tavrel::SpineManager::destroySpine(_spine_hero); }

void AppleFightMemberUITpl::_ResetHp() {
    // A full bar is 1. It is set without notifying, so the slider's change listeners do not run.
    if (c_hp_value) c_hp_value->setValueWithoutNotify(1);
}

void AppleFightMemberUITpl::InitMemberInfo(const MsgGuildAppleBattleGuild& guild,
                                           const MsgGuildAppleBattleRoundHero& round_hero) {
    // The round names its hero by entry id alone. The guild's hero list turns that into a hero,
    // and the hero's uid leads to the member. If either lookup fails, the column still fills, with
    // no figure or an empty name.
    const MsgGuildAppleBattleHero* hero = nullptr;
    for (const auto& h : guild.hero_list())
        if (h.entry_id() == round_hero.entry_id()) {
            hero = &h;
            break;
        }
    const MsgGuildAppleBattleMember* member = nullptr;
    if (hero)
        for (const auto& m : guild.member_list())
            if (m.uid() == hero->uid()) {
                member = &m;
                break;
            }
    if (c_spine_parent) {
        // The former figure goes first, so two never stand in the same holder, and none is left
        // when the hero is unknown.
        _DestroySpine();
        if (hero)
            _spine_hero = Tavrel::SpineManager::getInstance().getSpine(
                SpineHeroUtil::GetSpineNameByHeroCid(hero->cid()), c_spine_parent->node(), true,
                Tavrel::SpineMaterialType::NOMRAL, false);
    }
    // The value the hero enters with is the full mark for the bar and the text until the next
    // InitMemberInfo on this column.
    _init_fight_value = round_hero.attack_fight_value();
    setText(c_fight_value, unit(_init_fight_value) + "/" + unit(_init_fight_value));
    setText(c_member_name, member ? member->user_name() : "");
    _ResetHp();
    sprite(c_tactical_image, GuildAppleUtils::LoadBuffSprite(hero ? hero->buff_id() : 0, ownerKey()));
    setText(c_guild_name, guild.guild_name());
    // Returns the old rows before the shorter list is spawned below.
    _pool.DespawnAllToHideLayer();
    // A cloned hero fights for the member before it again.
    if (!hero || hero->buff_id() != static_cast<int32_t>(ServerShared::GuildAppleBuffId::CLONE)) ++_cur_member_index;
    // The index now counts the members who have come up, the present one included. With 15
    // members, the first hero makes it 1 and the text shows 14/15; a clone right after it leaves
    // both as they are. The clamp keeps the number from going below zero when more heroes than
    // members come up.
    const int32_t n = guild.member_list_size();
    setText(c_member_count, Lang::format("GUILD_APPLE_MEMBER_FIGHT",
                                         std::to_string(std::max(0, n - _cur_member_index)) + "/" + std::to_string(n)));
    engine::Node* parent = c_applefightguildinfouitpl ? c_applefightguildinfouitpl->node()->parent() : nullptr;
    // Starts past the member now fighting, so the rows name those still waiting.
    for (int32_t i = _cur_member_index; i < n; ++i)
        if (auto* row = _pool.Spawn(parent, 0)) {
            row->SetTextInfo(guild.member_list(i).user_name());
            // A reused row can sit anywhere among its siblings; moving each to the end as it is
            // filled keeps the guild's member order.
            row->node()->setAsLastSibling();
        }
}

void AppleFightMemberUITpl::UpdateHp(int64_t remain, bool forced) {
    if (!c_hp_value) return;
    // The bar goes to the share of the entry value that is left: 500 of 2000 gives 0.25. A forced
    // side goes to 0 whatever the report says, and an entry value of zero or less does too, which
    // avoids dividing by it.
    const float end = remain == 0 || forced || _init_fight_value <= 0
                          ? 0.0f
                          : static_cast<float>(static_cast<double>(remain) / static_cast<double>(_init_fight_value));
    // Starts from the value the bar shows at the time, so a hero who fights several duels loses
    // health from where the last one left the bar.
    tween::floatTo({this, [this] { return c_hp_value ? c_hp_value->value() : 0.0f; }},
                   {this,
                    [this](float v) {
                        if (c_hp_value) c_hp_value->setValueWithoutNotify(v);
                    }},
                   end, kBarTween);
}

void AppleFightMemberUITpl::UpdateFightValue(const MsgGuildAppleBattleRoundHero& round_hero, bool forced) {
    // Follows the same forced rule as the bar, so the number and the bar agree.
    setText(c_fight_value, unit(forced ? 0 : round_hero.remain_fight_value()) + "/" + unit(_init_fight_value));
}

void AppleFightMemberUITpl::PlayCommonInEffect() {
    if (c_jinpingguo_chuxian_effect) flash(c_jinpingguo_chuxian_effect->node());
}

void AppleFightMemberUITpl::PlayCommonInAnim() {
    if (!c_spine_parent) return;
    engine::Node* holder = c_spine_parent->node();
    // Read before the holder is set to zero, since the layout's own scale is the one to grow back
    // to.
    const glm::vec3 scale = holder->localScale();
    holder->setLocalScale(0.0f);
    tween::scale(holder, scale, 1.0f).setEase(engine::Ease::OutBack);
}

void AppleFightMemberUITpl::playNormalAttackAnim(engine::Callback<void()> next, int direction) {
    if (!c_spine_parent) return;
    engine::Node* holder = c_spine_parent->node();
    // The rest position is taken once, before the first move. Later strikes and shakes start from
    // it rather than from wherever the holder is, so small offsets cannot add up.
    if (!_home_known) {
        _home = holder->localPosition();
        _home_known = true;
    }
    const glm::vec2 p = _home;
    const float d = static_cast<float>(direction);
    auto& s = tween::sequence();
    // A short pull back, a fast lunge, then a wait and the way home. The direction mirrors it:
    // with 1 the lunge goes to x + 30, y - 50, and with -1 to x - 30, y + 50.
    s.append(tween::moveLocal(holder, {p.x - 6 * d, p.y + 10 * d}, 0.075f).setEase(engine::Ease::InOutQuad));
    s.append(tween::moveLocal(holder, {p.x + 30 * d, p.y - 50 * d}, 0.15f).setEase(engine::Ease::InCubic));
    // Called as the lunge ends, after 0.075 + 0.15 = 0.225 s, and not at the end of the sequence,
    // so the effect meets the blow.
    s.appendCallback({this, [next] {
                          if (next) next();
                      }});
    s.append(tween::moveLocal(holder, p, 0.17f).setDelay(0.13f).setEase(engine::Ease::InOutSine));
}

void AppleFightMemberUITpl::playBeAttackedAnim(engine::Callback<void()> finish) {
    if (!c_spine_parent) return;
    engine::Node* holder = c_spine_parent->node();
    if (!_home_known) {
        _home = holder->localPosition();
        _home_known = true;
    }
    tween::shake(holder, 0.5f, {0, -20}, 20, 0, true).onComplete({this, [this, holder, finish] {
                                                                      // Puts the figure exactly back at rest, whatever
                                                                      // offset the shake ended with.
                                                                      holder->setLocalPosition(_home);
                                                                      if (finish) finish();
                                                                  }});
}

// ---- one duel ----

void AppleBattleRoundPlayer::Play(AppleFightResultType before, engine::Callback<void()> finish) {
    // Stored before the entrance begins; _onExit calls it when the exchange is over.
    _round_finish_call_back = std::move(finish);
    _onEnter(before);
}

void AppleBattleRoundPlayer::_onEnter(AppleFightResultType before) {
    auto* t = _play_target;
    // NONE marks the first duel: both columns are filled at once, with no entrance effect.
    if (before == Result::NONE) {
        t->InitAttackMember(_battle_round);
        t->InitDefendMember(_battle_round);
        return _onPlay();
    }
    auto comeIn = [this](AppleMemberType side) {
        _play_target->PlayCommonInEffect(side);
        // The column changes hero after the effect has begun, so the flash covers the switch.
        // InitMemberInfo has to precede the animation, which scales the figure it puts in the
        // holder.
        after(kComeIn, {this, [this, side] {
                            if (side == AppleMemberType::DEFEND) {
                                _play_target->InitDefendMember(_battle_round);
                                _play_target->PlayAnim(ApplePlayAnimType::DEFENDER_COMMON_IN, {});
                            } else {
                                _play_target->InitAttackMember(_battle_round);
                                _play_target->PlayAnim(ApplePlayAnimType::ATTACKER_COMMON_IN, {});
                            }
                        }});
    };
    // Just the fallen side gets a new hero; after ALL_DIE both do. A winner's column is not filled
    // again, so its full mark stays. One who entered with 2000 and has 1200 left keeps a bar at
    // 0.6, and falls to 0.25 if the next duel leaves 500.
    if (before == Result::ATTACK_WIN || before == Result::ALL_DIE) comeIn(AppleMemberType::DEFEND);
    if (before == Result::DEFEND_WIN || before == Result::ALL_DIE) comeIn(AppleMemberType::ATTACK);
    after(kEnterPause, {this, &AppleBattleRoundPlayer::_onPlay});
}

void AppleBattleRoundPlayer::_onPlay() {
    // Tested here and again after the pause, because a stop may come during either wait.
    if (_stop) return;
    after(_id == 0 ? kFirstPause : kLaterPause,
          {this, [this] {
               if (_stop) return;
               _play_target->PlayBattle(_battle_round, {this, &AppleBattleRoundPlayer::_onExit});
           }});
}

void AppleBattleRoundPlayer::_onExit() {
    if (_round_finish_call_back) _round_finish_call_back();
}

// ---- the duels in turn ----

AppleBattlePlayer::AppleBattlePlayer(const MsgGuildAppleBattleReport& report, AppleBattlePlayControl* target)
    : _play_target(target), _battle_report(&report) {
    // The index given to each round matters: round 0 takes the longer first pause.
    for (int i = 0; i < report.round_list_size(); ++i)
        _round_vec.push_back(std::make_unique<AppleBattleRoundPlayer>(i, report.round_list(i), target));
}

void AppleBattlePlayer::Play() {
    if (_round_vec.empty()) return;
    _round_vec[0]->Play(Result::NONE, {this, &AppleBattlePlayer::_onBattleRoundFinish});
}

void AppleBattlePlayer::Stop() {
    _stop = true;
    // Passes the stop to the current duel as well, since each keeps a flag of its own.
    if (_cur_round_idx < static_cast<int>(_round_vec.size())) _round_vec[_cur_round_idx]->Stop();
}

void AppleBattlePlayer::_onBattleRoundFinish() {
    if (_stop) return;
    // The last duel goes straight to _onExit, which does the refresh itself. With three rounds
    // this holds at index 2.
    if (_cur_round_idx + 1 >= static_cast<int>(_round_vec.size())) return _onExit();
    // Must run before the index moves, as it reads the round that has just ended.
    _DoRoundEndRefresh();
    // Moved on before the pause, so a stop during the gap reaches the duel about to start.
    ++_cur_round_idx;
    after(kNextDuel, {this, [this] {
                          if (_cur_round_idx < static_cast<int>(_round_vec.size()))
                              _round_vec[_cur_round_idx]->Play(before_round_who_win,
                                                               {this, &AppleBattlePlayer::_onBattleRoundFinish});
                      }});
}

void AppleBattlePlayer::_DoRoundEndRefresh() {
    // Records who fell, for the next entrance, and brings both columns to the values after the
    // duel. The figure's exit waits 0.35 s, by which time the shake of the exchange has ended.
    const auto& round = _round_vec[_cur_round_idx]->GetRoundInfo();
    const auto& a = round.attacker_hero();
    const auto& d = round.defender_hero();
    auto* t = _play_target;
    if (a.is_die()) {
        before_round_who_win = Result::DEFEND_WIN;
        after(kFigureGone, {this, [t] { t->PlayAnim(ApplePlayAnimType::ATTACKER_EXIT, {}); }});
    }
    if (d.is_die()) {
        before_round_who_win = Result::ATTACK_WIN;
        after(kFigureGone, {this, [t] { t->PlayAnim(ApplePlayAnimType::DEFENDER_EXIT, {}); }});
    }
    AppleMemberType forced = AppleMemberType::NONE;
    // A hero can die with fight value left in the report, and a fallen side should not show it. If
    // both die with 300 left for the attacker and 0 for the defender, the attacker is forced and
    // shows 0. If the defender has 1 or more left, the defender is forced. With nothing left on
    // either side no forcing is needed.
    if (a.is_die() && d.is_die()) {
        before_round_who_win = Result::ALL_DIE;
        if (d.remain_fight_value() < 1)
            forced = a.remain_fight_value() > 0 ? AppleMemberType::ATTACK : AppleMemberType::NONE;
        else
            forced = AppleMemberType::DEFEND;
    }
    t->UpdateHp(round, forced);
    t->UpdateFightValue(AppleMemberType::DEFEND, d, forced);
    t->UpdateFightValue(AppleMemberType::ATTACK, a, forced);
}

void AppleBattlePlayer::_onExit() {
    if (_stop) return;
    _DoRoundEndRefresh();
    // Once the last duel has ended the result comes, stopped or not.
    after(kResultDelay, {this, [this] { _play_target->onBattleEnd(); }});
}

// ---- the control ----

void AppleBattlePlayControl::reset() {
    _playing = false;
    // Stopped before it is destroyed, and the finish callback is dropped, so an abandoned battle
    // does not report an end through it.
    if (_battle_player) _battle_player->Stop();
    _battle_player.reset();
    _battle_finish_call_back = {};
}

void AppleBattlePlayControl::showBattle(const MsgGuildAppleBattleReport& report, engine::Callback<void()> finish) {
    // Comes first for two reasons: the old player points into _battle_report, which is overwritten
    // below, and reset clears the callback that is stored below.
    reset();
    _playing = true;
    _battle_report = report;
    // Built from the control's own copy, because the player keeps a pointer to the report it is
    // given.
    _battle_player = std::make_unique<AppleBattlePlayer>(_battle_report, this);
    _battle_finish_call_back = std::move(finish);
    _battle_player->Play();
}

void AppleBattlePlayControl::StopBattle() {
    // Unlike reset, this keeps the player and the finish callback in place.
    if (_battle_player) _battle_player->Stop();
}

void AppleBattlePlayControl::onBattleEnd() {
    // Cleared before the callback runs, so a callback that starts another battle leaves the flag
    // set for that one.
    _playing = false;
    if (_battle_finish_call_back) _battle_finish_call_back();
}

void AppleBattlePlayControl::PlayBattle(const MsgGuildAppleBattleRound& round, engine::Callback<void()> callback) {
    (void)round;
    // Both figures strike at the same moment, and each landed blow sets off its effect and, 0.4 s
    // later, the other side's shake. The round's values play no part here; they are shown after
    // the duel.
    PlayAnim(ApplePlayAnimType::ATTACKER_NORMAL_ATTACK_ANIM,
             {this, [this] {
                  PlayAttackEffect();
                  after(kHitDelay, {this, [this] { PlayAnim(ApplePlayAnimType::DEFENDER_BE_ATTACKED_ANIM, {}); }});
              }});
    PlayAnim(ApplePlayAnimType::DEFENDER_NORMAL_ATTACK_ANIM,
             {this, [this] {
                  PlayDefendEffect();
                  after(kHitDelay, {this, [this] { PlayAnim(ApplePlayAnimType::ATTACKER_BE_ATTACKED_ANIM, {}); }});
              }});
    // The duel's end hangs on this timer and not on the tweens, so the battle moves on even if a
    // column is missing. At 1.0 s the shakes, which run from 0.625 s for 0.5 s, are still fading
    // out.
    after(kExchange, std::move(callback));
}

void AppleBattlePlayControl::InitAttackMember(const MsgGuildAppleBattleRound& round) {
    // A column is filled only if both exist. The guild comes from the whole report, the hero from
    // the round.
    if (attack_member_ui && defend_member_ui)
        attack_member_ui->InitMemberInfo(_battle_report.attacker(), round.attacker_hero());
}

void AppleBattlePlayControl::InitDefendMember(const MsgGuildAppleBattleRound& round) {
    if (attack_member_ui && defend_member_ui)
        defend_member_ui->InitMemberInfo(_battle_report.defender(), round.defender_hero());
}

void AppleBattlePlayControl::UpdateHp(const MsgGuildAppleBattleRound& round, AppleMemberType forced) {
    // Each column learns just whether it is the forced one; NONE forces neither.
    if (attack_member_ui)
        attack_member_ui->UpdateHp(round.attacker_hero().remain_fight_value(), forced == AppleMemberType::ATTACK);
    if (defend_member_ui)
        defend_member_ui->UpdateHp(round.defender_hero().remain_fight_value(), forced == AppleMemberType::DEFEND);
}

void AppleBattlePlayControl::UpdateFightValue(AppleMemberType side, const MsgGuildAppleBattleRoundHero& hero,
                                              AppleMemberType forced) {
    // A side that is neither DEFEND nor ATTACK picks no column, and the call does nothing.
    auto* column = side == AppleMemberType::DEFEND   ? defend_member_ui
                   : side == AppleMemberType::ATTACK ? attack_member_ui
                                                     : nullptr;
    if (column) column->UpdateFightValue(hero, forced == side);
}

void AppleBattlePlayControl::PlayCommonInEffect(AppleMemberType side) {
    auto* column = side == AppleMemberType::DEFEND   ? defend_member_ui
                   : side == AppleMemberType::ATTACK ? attack_member_ui
                                                     : nullptr;
    if (column) column->PlayCommonInEffect();
}

void AppleBattlePlayControl::PlayAttackEffect() { flash(attack_effect); }

void AppleBattlePlayControl::PlayDefendEffect() { flash(defend_effect); }

void AppleBattlePlayControl::PlayAnim(ApplePlayAnimType type, engine::Callback<void()> next) {
    // Sends each animation to its side's column. The strike and hit animations take the callback;
    // exits and entrances drop it, so nothing may wait on those.
    auto* a = attack_member_ui;
    auto* d = defend_member_ui;
    switch (type) {
        case ApplePlayAnimType::ATTACKER_EXIT:
            if (a) a->PlayExitAnim();
            break;
        case ApplePlayAnimType::ATTACKER_COMMON_IN:
            if (a) a->PlayCommonInAnim();
            break;
        case ApplePlayAnimType::ATTACKER_NORMAL_ATTACK_ANIM:
            if (a) a->playNormalAttackAnim(std::move(next), 1);
            break;
        case ApplePlayAnimType::ATTACKER_BE_ATTACKED_ANIM:
            if (a) a->playBeAttackedAnim(std::move(next));
            break;
        case ApplePlayAnimType::DEFENDER_EXIT:
            if (d) d->PlayExitAnim();
            break;
        case ApplePlayAnimType::DEFENDER_COMMON_IN:
            if (d) d->PlayCommonInAnim();
            break;
        case ApplePlayAnimType::DEFENDER_NORMAL_ATTACK_ANIM:
            if (d) d->playNormalAttackAnim(std::move(next), -1);
            break;
        case ApplePlayAnimType::DEFENDER_BE_ATTACKED_ANIM:
            if (d) d->playBeAttackedAnim(std::move(next));
            break;
        default:
            break;
    }
}

// ---- the scene ----

void GuildAppleFightUIScene::Open(const MsgGuildApplePKInfo& pk) {
    // The match travels as the scene's parameter and is read back in OnShowScene.
    Tavrel::SceneManager::instance().pushScene<GuildAppleFightUIScene>(pk);
}

void GuildAppleFightUIScene::OnAwake() {
    GuildAppleFightUISceneGen::OnAwake();
    _attack_member_ui = attach<AppleFightMemberUITpl>(c_appleattackuitpl);
    _defend_member_ui = attach<AppleFightMemberUITpl>(c_appledefenduitpl);
    // The control must have its columns and effects before a battle starts. A part the layout
    // lacks stays null, which the control and flash pass over.
    _battle_control.attack_member_ui = _attack_member_ui;
    _battle_control.defend_member_ui = _defend_member_ui;
    _battle_control.attack_effect = c_attack_l_effect ? c_attack_l_effect->node() : nullptr;
    _battle_control.defend_effect = c_attack_r_effect ? c_attack_r_effect->node() : nullptr;
}

void GuildAppleFightUIScene::OnShowScene(const engine::Any& param) {
    GuildAppleFightUISceneGen::OnShowScene(param);
    // Both effects start hidden, so neither shows before the first blow.
    show(c_attack_l_effect, false);
    show(c_attack_r_effect, false);
    const auto* pk = param.tryGet<MsgGuildApplePKInfo>();
    // Shown without a match as its parameter, the scene stays up and plays nothing.
    if (!pk) return;
    // A report that does not unpack plays nothing; the close button still leaves.
    if (auto report = GuildAppleUtils::DecodeReport(pk->fight_data())) PlayFight(*report);
}

void GuildAppleFightUIScene::PlayFight(const MsgGuildAppleBattleReport& report) {
    // Copied because the caller's report is a local that is gone when the battle ends, while
    // _FightFinish still needs its result.
    _battle_report = report;
    _battle_control.showBattle(_battle_report, {this, &GuildAppleFightUIScene::_FightFinish});
}

void GuildAppleFightUIScene::_FightFinish() {
    FightResultScreen result;
    result.result_type = FightResultType::GUILD_APPLE;
    // Victory here means that the attacking guild won, whichever guild the player belongs to.
    result.victory = _battle_report.result() == static_cast<int32_t>(ServerShared::GuildAppleWinSideResult::ATTACK_WIN);
    // Worked out when it is called, so it tells whether this scene is shown at that time, not when
    // the result opened.
    result.pop_scene_on_click = {this, [this] { return IsShow(); }};
    Tavrel::openScreen(std::move(result));
}

void GuildAppleFightUIScene::_OnClickButton_Close() {
    GuildAppleFightUISceneGen::_OnClickButton_Close();
    // Stops the duels before the scene goes, so a pending pause does not start another exchange.
    _battle_control.StopBattle();
    Tavrel::SceneManager::instance().popScene();
}
