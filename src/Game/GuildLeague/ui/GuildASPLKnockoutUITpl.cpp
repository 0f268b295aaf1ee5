/*
 * Runs the knockout panel: it draws the bracket for the current step, counts down to the next
 * round and opens the related pop-ups. OnAwake collects the match tiles by position and gives
 * KnockoutBracket two lookups into them, through which the bracket reaches the layout. While
 * shown, the panel listens for match-list updates and ticks every second; both registrations end
 * in OnHide. List updates and the division selector meet in _UpdateInfo, which chooses between one
 * division's area and the top four.
 */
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

const std::map<int32_t, std::array<int32_t, 4>> kTop32{{1, {1111, 1112, 1121, 1122}},
                                                       {2, {1211, 1212, 1221, 1222}},
                                                       {3, {2111, 2112, 2121, 2122}},
                                                       {4, {2211, 2212, 2221, 2222}}};
const std::map<int32_t, std::array<int32_t, 2>> kTop16{
    {1, {111, 112}}, {2, {121, 122}}, {3, {211, 212}}, {4, {221, 222}}};
const std::map<int32_t, int32_t> kTop8{{1, 11}, {2, 12}, {3, 21}, {4, 22}};

GuildASPLManager& league() { return GuildASPLManager::getInstance(); }

template <class T>
void popUp() {
    Tavrel::PopUpManager::instance().AddPopUp<T>();
}
}  // namespace

// ---- the panel ----

void GuildASPLKnockoutUITpl::OnAwake() {
    GuildASPLKnockoutUITplGen::OnAwake();
    // The names are the endings of the layout's tile names, and the leading underscore counts:
    // "_0401" and "0401" are two different tiles. They must match what remains once slot's callers
    // below cut off the common prefix.
    const std::pair<const char*, const engine::Ref<Tavrel::UIBinder>*> positions[] = {
        {"_0101", &c_duizhanuitpl_0101}, {"_0201", &c_duizhanuitpl_0201}, {"_0202", &c_duizhanuitpl_0202},
        {"_0401", &c_duizhanuitpl_0401}, {"_0402", &c_duizhanuitpl_0402}, {"_0403", &c_duizhanuitpl_0403},
        {"_0404", &c_duizhanuitpl_0404}, {"0401", &c_duizhanuitpl0401},   {"0801", &c_duizhanuitpl0801},
        {"0802", &c_duizhanuitpl0802},   {"1601", &c_duizhanuitpl1601},   {"1602", &c_duizhanuitpl1602},
        {"1603", &c_duizhanuitpl1603},   {"1604", &c_duizhanuitpl1604},   {"3201", &c_duizhanuitpl3201},
        {"3202", &c_duizhanuitpl3202},   {"3203", &c_duizhanuitpl3203},   {"3204", &c_duizhanuitpl3204},
        {"3205", &c_duizhanuitpl3205},   {"3206", &c_duizhanuitpl3206},   {"3207", &c_duizhanuitpl3207},
        {"3208", &c_duizhanuitpl3208}};
    for (const auto& [name, bound] : positions) {
        // A position the layout does not bind gets no entry, and slot answers null for it.
        if (!*bound) continue;
        auto* tile = Tavrel::SceneObjectEx::AddComponentIfNeeded<GuildASPLDuizhanUITpl>((*bound)->node());
        // The tile reports a play request with a match id, which _OnPlay looks up.
        tile->on_play = {this, &GuildASPLKnockoutUITpl::_OnPlay};
        _slots[name] = tile;
    }
    // Both lookups capture this, and the bracket that keeps them is owned by the panel. The first
    // finds a node to show or move, trying an image, then a match tile, then a plain rectangle;
    // the second finds only match tiles.
    _bracket = std::make_unique<GuildBattle::KnockoutBracket>(
        [this](std::string_view key) -> engine::Node* {
            if (auto* image = _ui_binder ? _ui_binder->GetUIComponent<engine::Image>(key, false) : nullptr)
                return image->node();
            // The prefix is removed by its length of 12 characters, without comparing it:
            // "DuizhanUITpl_0401" becomes "_0401". The minimum is needed because substr throws
            // when the start lies past the end; a shorter key becomes an empty string, which is no
            // tile's name.
            if (auto* tile =
                    slot(std::string(key.substr(std::min(key.size(), std::string_view("DuizhanUITpl").size())))))
                return tile->node();
            auto* rect = _ui_binder ? _ui_binder->GetUIComponent<engine::RectTransform>(key, false) : nullptr;
            return rect ? rect->node() : nullptr;
        },
        [this](std::string_view key) -> GuildBattle::IBracketTile* {
            return slot(std::string(key.substr(std::min(key.size(), std::string_view("DuizhanUITpl").size()))));
        });
    // The guess button's red dot follows the holder's guesses.
    if (c_button_guess)
        if (engine::Node* dot = c_button_guess->node()->find("ImageRP"))
            Tavrel::RedDotManager::instance().RegistRedDotSceneObject(Tavrel::RedDotNodes::GUILD_ASPL_GUESS, {}, dot);
    if (c_seasonselectuitpl)
        _select_ui = Tavrel::SceneObjectEx::AddComponentIfNeeded<GuildASPLSelectUITpl>(c_seasonselectuitpl->node());
    if (_select_ui) {
        GuildASPLSelectUITpl::Options options;
        // The option ids are the division numbers 1 to 4, and the same number completes the text
        // key, so division 3 is labelled with DIVISION_3.
        for (int32_t d = 1; d <= 4; ++d) options.emplace_back(d, Lang::get("DIVISION_" + std::to_string(d)));
        _select_ui->Init(std::move(options), {this, &GuildASPLKnockoutUITpl::_SelectAreaCallback});
    }
}

GuildASPLDuizhanUITpl* GuildASPLKnockoutUITpl::slot(const std::string& position) const {
    auto it = _slots.find(position);
    return it == _slots.end() ? nullptr : it->second;
}

// Attaching comes before the request so that an update announced during it still reaches the
// panel. The countdown is drawn once directly, since otherwise the old text would stand until the
// first tick.
void GuildASPLKnockoutUITpl::OnShow() {
    GuildASPLKnockoutUITplGen::OnShow();
    league().observer.attach(GuildASPLManager::UPDATE_GUILD_ASPL_PK_LIST, {this, &GuildASPLKnockoutUITpl::_UpdateInfo},
                             false);
    league().RequestPKList();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &GuildASPLKnockoutUITpl::_Ticker});
    _OnUpdateTime();
}

// Undoes both registrations of OnShow with the same object and methods, so a hidden panel neither
// redraws nor ticks.
void GuildASPLKnockoutUITpl::OnHide() {
    GuildASPLKnockoutUITplGen::OnHide();
    league().observer.detach(GuildASPLManager::UPDATE_GUILD_ASPL_PK_LIST, {this, &GuildASPLKnockoutUITpl::_UpdateInfo});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &GuildASPLKnockoutUITpl::_Ticker});
}

void GuildASPLKnockoutUITpl::_Ticker() { _OnUpdateTime(); }

// The division is passed on as an int32_t, and its presence tells _UpdateInfo that the player made
// a choice.
void GuildASPLKnockoutUITpl::_SelectAreaCallback(int32_t division) { _UpdateInfo(division); }

void GuildASPLKnockoutUITpl::_UpdateInfo(const engine::Any& division) {
    // Both panels are switched off before the step is examined, so nothing of the previous stage
    // stays visible. With a step outside 2 to 7 neither branch runs and they remain off.
    if (c_panel_04_01) c_panel_04_01->node()->setActive(false);
    if (c_panel_32_04) c_panel_32_04->node()->setActive(false);
    const int32_t step = league().step();
    const auto matches = league().bracketView();
    if (step >= 2 && step <= 4) {
        // Only a call that carries no division resets the selector to the default one. Doing it
        // after a selection as well would undo the player's choice before the area is drawn.
        if (!division.tryGet<int32_t>()) _SetDefaultAreaId();
        if (c_seasonselectuitpl) c_seasonselectuitpl->node()->setActive(true);
        // The area comes from the selector rather than from the argument, so both kinds of call
        // read it from the same place; without a selector division 1 is drawn.
        if (_bracket) _bracket->DrawArea(matches, step, _select_ui ? _select_ui->SelectId() : 1);
    } else if (step >= 5 && step <= 7) {
        if (c_seasonselectuitpl) c_seasonselectuitpl->node()->setActive(false);
        if (_bracket) _bracket->DrawTopFour(matches, step);
        // After the final there is nothing to guess; the button stays off while the panel lives.
        if (step == 7 && c_button_guess) c_button_guess->setInteractable(false);
    }
}

void GuildASPLKnockoutUITpl::_SetDefaultAreaId() {
    // The division of the guild's first round-of-32 match; division 1 for a spectator.
    const int32_t division =
        GuildBattle::KnockoutBracket::OwnArea(league().bracketView(), league().guild ? league().guild->gid() : "");
    if (_select_ui) _select_ui->SetSelectId(division);
}

// The tile supplies only an id, so the match is fetched from the manager at the moment of the
// click; an id it does not know is ignored.
void GuildASPLKnockoutUITpl::_OnPlay(const std::string& pk_id) {
    if (const auto* pk = league().GetGuildASPLPkInfo(pk_id)) GuildASPLUtils::PlayReport(pk);
}

// Reads the season anew each second, so a changed round time shows at the next tick. Without a
// season the time passed is 0.
void GuildASPLKnockoutUITpl::_OnUpdateTime() {
    GuildBattle::ShowNextRoundCountdown(c_text_remain_time.get(),
                                        league().season ? league().season->next_round_time() : 0);
}

// The team dialog opens only for a player with both a guild and a member record in the league;
// others get a notice that they are not taking part.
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
