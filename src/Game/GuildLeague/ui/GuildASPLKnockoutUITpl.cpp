#include "Game/GuildLeague/ui/GuildASPLKnockoutUITpl.h"

#include "Game/Guild/GuildUtils.h"
#include "Game/GuildLeague/GuildASPLManager.h"
#include "Game/GuildLeague/ui/GuildASPLDialogs.h"
#include "Game/GuildLeague/ui/GuildASPLPanels.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
using ProtoMessage::MsgGuildASPLPKInfo;
const Tavrel::ScreenClass<GuildASPLKnockoutUITpl> kPanel{"GuildASPL/Tpl/GuildASPLKnockoutUITpl"};
const Tavrel::ScreenClass<GuildASPLDuizhanUITpl> kSlot{"GuildASPL/Tpl/GuildASPLDuizhanUITpl"};
constexpr int32_t kEnd = static_cast<int32_t>(ServerShared::GuildASPLBattleStatus::END);

const std::map<int32_t, std::array<int32_t, 4>> kTop32{{1, {1111, 1112, 1121, 1122}},
                                                       {2, {1211, 1212, 1221, 1222}},
                                                       {3, {2111, 2112, 2121, 2122}},
                                                       {4, {2211, 2212, 2221, 2222}}};
const std::map<int32_t, std::array<int32_t, 2>> kTop16{
    {1, {111, 112}}, {2, {121, 122}}, {3, {211, 212}}, {4, {221, 222}}};
const std::map<int32_t, int32_t> kTop8{{1, 11}, {2, 12}, {3, 21}, {4, 22}};

GuildASPLManager& league() { return GuildASPLManager::getInstance(); }

void show(engine::Image* image, bool on) {
    if (image) image->node()->setActive(on);
}

template <class T>
void popUp() {
    Tavrel::PopUpManager::instance().AddPopUp<T>();
}
}  // namespace

// ---- a slot ----

void GuildASPLDuizhanUITpl::SetInfo(const std::string& pk_id, const std::string& gid, const std::string& name,
                                    const std::string& logo, int64_t fight_value, int32_t no, bool can_play,
                                    bool grey) {
    for (auto* mark : {c_image_empty_08.get(), c_image_empty_16.get(), c_image_empty_32.get()}) show(mark, false);
    _can_play = can_play;
    _pk_id = pk_id;
    if (gid.empty()) {
        if (c_panel_guild) c_panel_guild->node()->setActive(false);
        show(no == 8    ? c_image_empty_08.get()
             : no == 16 ? c_image_empty_16.get()
             : no == 32 ? c_image_empty_32.get()
                        : nullptr,
             true);
        return;
    }
    if (c_panel_guild) c_panel_guild->node()->setActive(true);
    if (c_image_logo) {
        auto sprite = GuildUtils::LoadGuildLogo(logo, ownerKey());
        c_image_logo->setSprite(sprite);
        c_image_logo->setEnabled(static_cast<bool>(sprite));
        c_image_logo->setGrey(grey);
    }
    if (c_text_name) c_text_name->setText(name);
    if (c_text_fight_value)
        c_text_fight_value->setText(Tavrel::Num2StrUtil::fromNumber(fight_value, Tavrel::NumberFormatType::UNIT));
    if (c_button_play) c_button_play->node()->setActive(can_play);
}

void GuildASPLDuizhanUITpl::_OnClickButton_play() {
    if (_pk_id.empty() || !_can_play) return;
    if (const auto* pk = league().GetGuildASPLPkInfo(_pk_id)) GuildASPLUtils::PlayReport(pk);
}

// ---- the panel ----

void GuildASPLKnockoutUITpl::OnAwake() {
    GuildASPLKnockoutUITplGen::OnAwake();
    const std::pair<const char*, const engine::Ref<Tavrel::UIBinder>*> positions[] = {
        {"_0101", &c_duizhanuitpl_0101}, {"_0201", &c_duizhanuitpl_0201}, {"_0202", &c_duizhanuitpl_0202},
        {"_0401", &c_duizhanuitpl_0401}, {"_0402", &c_duizhanuitpl_0402}, {"_0403", &c_duizhanuitpl_0403},
        {"_0404", &c_duizhanuitpl_0404}, {"0401", &c_duizhanuitpl0401},   {"0801", &c_duizhanuitpl0801},
        {"0802", &c_duizhanuitpl0802},   {"1601", &c_duizhanuitpl1601},   {"1602", &c_duizhanuitpl1602},
        {"1603", &c_duizhanuitpl1603},   {"1604", &c_duizhanuitpl1604},   {"3201", &c_duizhanuitpl3201},
        {"3202", &c_duizhanuitpl3202},   {"3203", &c_duizhanuitpl3203},   {"3204", &c_duizhanuitpl3204},
        {"3205", &c_duizhanuitpl3205},   {"3206", &c_duizhanuitpl3206},   {"3207", &c_duizhanuitpl3207},
        {"3208", &c_duizhanuitpl3208}};
    for (const auto& [name, bound] : positions)
        if (*bound) _slots[name] = Tavrel::SceneObjectEx::AddComponentIfNeeded<GuildASPLDuizhanUITpl>((*bound)->node());
    // The guess button's red dot follows the holder's guesses.
    if (c_button_guess)
        if (engine::Node* dot = c_button_guess->node()->find("ImageRP"))
            Tavrel::RedDotManager::instance().RegistRedDotSceneObject(Tavrel::RedDotNodes::GUILD_ASPL_GUESS, {}, dot);
    if (c_seasonselectuitpl)
        _select_ui = Tavrel::SceneObjectEx::AddComponentIfNeeded<GuildASPLSelectUITpl>(c_seasonselectuitpl->node());
    if (_select_ui) {
        GuildASPLSelectUITpl::Options options;
        for (int32_t d = 1; d <= 4; ++d) options.emplace_back(d, Lang::get("DIVISION_" + std::to_string(d)));
        _select_ui->Init(std::move(options), {this, &GuildASPLKnockoutUITpl::_SelectAreaCallback});
    }
}

GuildASPLDuizhanUITpl* GuildASPLKnockoutUITpl::slot(const std::string& position) const {
    auto it = _slots.find(position);
    return it == _slots.end() ? nullptr : it->second;
}

void GuildASPLKnockoutUITpl::OnShow() {
    GuildASPLKnockoutUITplGen::OnShow();
    league().observer.attach(GuildASPLManager::UPDATE_GUILD_ASPL_PK_LIST, {this, &GuildASPLKnockoutUITpl::_UpdateInfo},
                             false);
    league().RequestPKList();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &GuildASPLKnockoutUITpl::_Ticker});
    _OnUpdateTime();
}

void GuildASPLKnockoutUITpl::OnHide() {
    GuildASPLKnockoutUITplGen::OnHide();
    league().observer.detach(GuildASPLManager::UPDATE_GUILD_ASPL_PK_LIST, {this, &GuildASPLKnockoutUITpl::_UpdateInfo});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &GuildASPLKnockoutUITpl::_Ticker});
}

void GuildASPLKnockoutUITpl::_Ticker() { _OnUpdateTime(); }

void GuildASPLKnockoutUITpl::_SelectAreaCallback(int32_t division) { _UpdateInfo(division); }

void GuildASPLKnockoutUITpl::_UpdateInfo(const engine::Any& division) {
    if (c_panel_04_01) c_panel_04_01->node()->setActive(false);
    if (c_panel_32_04) c_panel_32_04->node()->setActive(false);
    const int32_t step = league().step();
    if (step >= 2 && step <= 4) {
        if (!division.tryGet<int32_t>()) _SetDefaultAreaId();
        _ShowPanel32_04();
    } else if (step == 5 || step == 6) {
        _ShowPanel04_01();
    } else if (step == 7) {
        _ShowPanel04_01();
        if (c_button_guess) c_button_guess->setInteractable(false);
    }
}

void GuildASPLKnockoutUITpl::_SetDefaultAreaId() {
    int32_t division = 1;
    if (league().guild) {
        const std::string& gid = league().guild->gid();
        for (const auto& pk : league().pk_maps.values()) {
            const int32_t no = pk.pk_no();
            if (no <= 1000) continue;
            if (pk.attack_guild_id() != gid && pk.defend_guild_id() != gid) continue;
            division = no >= 1111 && no <= 1122 ? 1 : no >= 1211 && no <= 1222 ? 2 : no >= 2111 && no <= 2122 ? 3 : 4;
            break;
        }
    }
    if (_select_ui) _select_ui->SetSelectId(division);
}

bool GuildASPLKnockoutUITpl::_IsLoser(const std::string& gid) const {
    for (const auto& pk : league().pk_maps.values())
        if (pk.status() == kEnd && !pk.winner().empty() &&
            (pk.attack_guild_id() == gid || pk.defend_guild_id() == gid) && pk.winner() != gid)
            return true;
    return false;
}

void GuildASPLKnockoutUITpl::_SetLineActivie(const MsgGuildASPLPKInfo& pk, engine::Image* attacker,
                                             engine::Image* defender, engine::Image* stem) {
    show(stem, true);
    show(pk.winner() == pk.attack_guild_id() ? attacker : defender, true);
}

void GuildASPLKnockoutUITpl::_SetDuizhanTpl(GuildASPLDuizhanUITpl* tpl, const MsgGuildASPLPKInfo& pk, Side side) {
    if (!tpl) return;
    const int32_t no = pk.pk_no();
    const int32_t size = no > 1000 ? 32 : no > 100 ? 16 : 8;
    tpl->node()->setActive(true);
    if (side != kWinner) {
        const bool attacker = side == kAttacker;
        const std::string& gid = attacker ? pk.attack_guild_id() : pk.defend_guild_id();
        tpl->SetInfo(pk.pk_id(), gid, attacker ? pk.attack_guild_name() : pk.defend_guild_name(),
                     attacker ? pk.attack_guild_logo() : pk.defend_guild_logo(),
                     attacker ? pk.attack_guild_fight_value() : pk.defend_guild_fight_value(), size, false,
                     _IsLoser(gid));
        return;
    }
    const bool attacker = pk.winner() == pk.attack_guild_id();
    const std::string& gid = attacker ? pk.attack_guild_id() : pk.defend_guild_id();
    const bool can_play = pk.status() == kEnd && !pk.attack_guild_id().empty() && !pk.defend_guild_id().empty();
    tpl->SetInfo(pk.pk_id(), gid, attacker ? pk.attack_guild_name() : pk.defend_guild_name(),
                 attacker ? pk.attack_guild_logo() : pk.defend_guild_logo(),
                 attacker ? pk.attack_guild_fight_value() : pk.defend_guild_fight_value(), size / 2, can_play,
                 _IsLoser(gid));
}

void GuildASPLKnockoutUITpl::_ShowPanel32_04() {
    if (c_seasonselectuitpl) c_seasonselectuitpl->node()->setActive(true);
    if (c_panel_32_04) c_panel_32_04->node()->setActive(true);
    const std::array<engine::Image*, 18> lines{
        c_image_l_y_320100.get(), c_image_l_y_320101.get(), c_image_l_y_320102.get(), c_image_l_y_320200.get(),
        c_image_l_y_320201.get(), c_image_l_y_320202.get(), c_image_l_y_320300.get(), c_image_l_y_320301.get(),
        c_image_l_y_320302.get(), c_image_l_y_320400.get(), c_image_l_y_320401.get(), c_image_l_y_320402.get(),
        c_image_l_y_160101.get(), c_image_l_y_160102.get(), c_image_l_y_160201.get(), c_image_l_y_160202.get(),
        c_image_l_y_080101.get(), c_image_l_y_080102.get()};
    for (auto* line : lines) show(line, false);
    const std::array<engine::Image*, 4> empty16{c_image_empty_1601.get(), c_image_empty_1602.get(),
                                                c_image_empty_1603.get(), c_image_empty_1604.get()};
    const std::array<engine::Image*, 2> empty08{c_image_empty_0801.get(), c_image_empty_0802.get()};
    for (auto* image : empty16) show(image, true);
    for (auto* image : empty08) show(image, true);
    show(c_image_empty_0401.get(), true);
    for (const char* name : {"1601", "1602", "1603", "1604", "0801", "0802", "0401"})
        if (auto* s = slot(name)) s->node()->setActive(false);

    const int32_t d = _select_ui ? _select_ui->SelectId() : 1;
    const auto& top32 = kTop32.count(d) ? kTop32.at(d) : kTop32.at(1);
    for (int i = 0; i < 4; ++i) {
        const auto* pk = league().FindPk(top32[i]);
        if (!pk) continue;
        _SetDuizhanTpl(slot("32" + std::string(i * 2 + 1 < 10 ? "0" : "") + std::to_string(i * 2 + 1)), *pk, kAttacker);
        _SetDuizhanTpl(slot("32" + std::string(i * 2 + 2 < 10 ? "0" : "") + std::to_string(i * 2 + 2)), *pk, kDefender);
        if (pk->status() != kEnd) continue;
        show(empty16[i], false);
        _SetDuizhanTpl(slot("160" + std::to_string(i + 1)), *pk, kWinner);
        _SetLineActivie(*pk, lines[i * 3 + 1], lines[i * 3 + 2], lines[i * 3]);
    }
    const int32_t step = league().step();
    const auto& top16 = kTop16.count(d) ? kTop16.at(d) : kTop16.at(1);
    if (step <= 2 || !league().FindPk(top16[0])) return;
    for (int j = 0; j < 2; ++j) {
        const auto* pk = league().FindPk(top16[j]);
        if (!pk || pk->status() != kEnd) continue;
        show(empty08[j], false);
        _SetDuizhanTpl(slot("080" + std::to_string(j + 1)), *pk, kWinner);
        _SetLineActivie(*pk, lines[12 + j * 2], lines[13 + j * 2], nullptr);
    }
    const int32_t top8 = kTop8.count(d) ? kTop8.at(d) : 11;
    if (step <= 3 || !league().FindPk(top8)) return;
    const auto* pk = league().FindPk(top8);
    if (pk->status() != kEnd) return;
    show(c_image_empty_0401.get(), false);
    _SetDuizhanTpl(slot("0401"), *pk, kWinner);
    _SetLineActivie(*pk, lines[16], lines[17], nullptr);
}

void GuildASPLKnockoutUITpl::_ShowPanel04_01() {
    if (c_seasonselectuitpl) c_seasonselectuitpl->node()->setActive(false);
    for (auto* line : {c_image_line_y_040100.get(), c_image_line_y_040101.get(), c_image_line_y_040102.get(),
                       c_image_line_y_040200.get(), c_image_line_y_040201.get(), c_image_line_y_040202.get(),
                       c_image_line_y_020101.get(), c_image_line_y_020102.get()})
        show(line, false);
    show(c_image_0201.get(), true);
    show(c_image_0202.get(), true);
    show(c_image_0101.get(), true);
    for (const char* name : {"_0201", "_0202", "_0101"})
        if (auto* s = slot(name)) s->node()->setActive(false);
    if (c_panel_04_01) c_panel_04_01->node()->setActive(true);
    const int32_t step = league().step();
    const auto* semi1 = league().FindPk(1);
    if (step <= 4 || !semi1) return;
    _SetDuizhanTpl(slot("_0401"), *semi1, kAttacker);
    _SetDuizhanTpl(slot("_0402"), *semi1, kDefender);
    if (semi1->status() == kEnd) {
        show(c_image_0201.get(), false);
        _SetDuizhanTpl(slot("_0201"), *semi1, kWinner);
        _SetLineActivie(*semi1, c_image_line_y_040101.get(), c_image_line_y_040102.get(), c_image_line_y_040100.get());
    }
    if (const auto* semi2 = league().FindPk(2)) {
        _SetDuizhanTpl(slot("_0403"), *semi2, kAttacker);
        _SetDuizhanTpl(slot("_0404"), *semi2, kDefender);
        if (semi2->status() == kEnd) {
            show(c_image_0202.get(), false);
            _SetDuizhanTpl(slot("_0202"), *semi2, kWinner);
            _SetLineActivie(*semi2, c_image_line_y_040201.get(), c_image_line_y_040202.get(),
                            c_image_line_y_040200.get());
        }
    }
    const auto* final = league().FindPk(0);
    if (step <= 5 || !final || final->status() != kEnd) return;
    show(c_image_0101.get(), false);
    _SetDuizhanTpl(slot("_0101"), *final, kWinner);
    _SetLineActivie(*final, c_image_line_y_020101.get(), c_image_line_y_020102.get(), nullptr);
}

void GuildASPLKnockoutUITpl::_OnUpdateTime() {
    if (!c_text_remain_time) return;
    const int32_t t = league().season ? league().season->next_round_time() : 0;
    if (t == 0) return c_text_remain_time->node()->setActive(false);
    const int32_t remaining = t - Tavrel::TimeUtil::now();
    c_text_remain_time->node()->setActive(remaining >= 0);
    c_text_remain_time->setText(Lang::get("开始倒计时：") + " " + Tavrel::TimeUtil::GetTimeStrHHMMSS(remaining));
}

void GuildASPLKnockoutUITpl::_OnClickButton_team() {
    GuildASPLKnockoutUITplGen::_OnClickButton_team();
    if (league().guild && league().member) return popUp<GuildASPLTeamSelectUIDialog>();
    Prompt::autoAlert(Lang::get("未参赛"));
}

void GuildASPLKnockoutUITpl::_OnClickButton_rank_reward() {
    GuildASPLKnockoutUITplGen::_OnClickButton_rank_reward();
    popUp<GuildASPLRankRewardUIDialog>();
}

void GuildASPLKnockoutUITpl::_OnClickButton_guess() {
    GuildASPLKnockoutUITplGen::_OnClickButton_guess();
    popUp<GuildASPLGuessingUIDialog>();
}

void GuildASPLKnockoutUITpl::_OnClickButton_pk_list() {
    GuildASPLKnockoutUITplGen::_OnClickButton_pk_list();
    popUp<GuildASPLPKUIDialog>();
}
