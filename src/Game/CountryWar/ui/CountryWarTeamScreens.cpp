/*
 * Runs the screens for a player's war teams: the list of own teams, the teams stationed at a city,
 * the choice of a team to send there, and a showcase of items. The three team screens work alike:
 * opening attaches observers and then sends a request, the notification redraws pooled rows in
 * _UpdateInfo, and hiding detaches the same observers. Shared state lives in the CountryWarProxy
 * singleton, reached through war(), while the city dialogs carry only a city id from one to the
 * next. The rows of all three show heroes through CountryWarHeroSlots. The showcase needs no
 * request, as it reads its items from configuration.
 */
#include "Game/CountryWar/ui/CountryWarTeamScreens.h"

#include <algorithm>

#include "Game/Common/PictureUtils.h"
#include "Game/CountryWar/CountryWarCommand.h"
#include "Game/CountryWar/CountryWarConfigs.h"
#include "Game/CountryWar/CountryWarUtils.h"
#include "Game/CountryWar/ui/CountryWarDialogs.h"
#include "Game/CountryWar/ui/CountryWarWidgets.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Guild/GuildUtils.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Player/UserSession.h"
#include "engine/text/Text.h"
#include "engine/util/Format.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

// Each constant pairs a class with the path of its template. They are not referred to again below,
// so it is their construction that counts; do not drop one because nothing here names it.
const Tavrel::ScreenClass<CountryWarOwnTeamUIScene> kOwnTeams{"CountryWar/CountryWarOwnTeamUIScene"};
const Tavrel::ScreenClass<ItemCWOwnTeamUITpl> kOwnRow{"CountryWar/Tpl/ItemCWOwnTeamUITpl"};
const Tavrel::ScreenClass<CountryWarEmbattleUIDialog> kEmbattle{"CountryWar/CountryWarEmbattleUIDialog"};
const Tavrel::ScreenClass<ItemCWEmbattleTeamUITpl> kEmbattleRow{"CountryWar/Tpl/ItemCWEmbattleTeamUITpl"};
const Tavrel::ScreenClass<CountryWarChooseTeamUIDialog> kChoose{"CountryWar/CountryWarChooseTeamUIDialog"};
const Tavrel::ScreenClass<ItemCWChooseTeamUITpl> kChooseRow{"CountryWar/Tpl/ItemCWChooseTeamUITpl"};
const Tavrel::ScreenClass<CountryWarDivineGodEquipUIDialog> kDivine{"CountryWar/CountryWarDivineGodEquipUIDialog"};

constexpr int kHelpFaq = 186920;
// The hero icon (120 x 150) in the own-team slots and the dispatch rows' (both 84 x 105): smaller, its name
// could not be read.
constexpr float kOwnIconScale = 0.7f;
// 120 * 0.7 = 84 and 150 * 0.7 = 105, so the scaled icon fills its slot exactly.
constexpr float kRowIconScale = 0.7f;
// A hero's name under a slot's icon, on screen.
constexpr int kSlotNameSize = 16;
// The width is that of the slot, not of the 120 wide icon, because iconAt first undoes the icon's
// scale on the name.
constexpr float kSlotNameWidth = 84.0f, kSlotNameHeight = 22.0f;
constexpr int32_t kThingMoney = 1;
constexpr int32_t kMoneyGold = 2;
constexpr const char* kHeroIcon = "Template/IconHero02UITpl";

CountryWarProxy& war() { return CountryWarProxy::getInstance(); }

// A parameter that is empty or holds some other type than int32_t gives 0, and the callers go on
// with that as their city id.
int32_t cityOf(const engine::Any& param) {
    if (const auto* id = param.tryGet<int32_t>()) return *id;
    return 0;
}

// A team record can exist without heroes, and a null team counts the same, so callers need no null
// check of their own.
bool hasHeroes(const CountryWarTeamPtr& team) { return team && team->heros_result().hero_infos_size() > 0; }

// The six places and six empty pictures of a row's binding, keyed by slot.
void bindSlots(const Tavrel::UIBinder* binder, CountryWarHeroSlots& slots, float scale) {
    // Set before the binder is tested, so the slots have their scale even when no place can be
    // bound.
    slots.icon_scale = scale;
    if (!binder) return;
    // The names in the template count from 1 and the arrays from 0: i = 0 reads slot_1 and
    // image_empty_1. A place that is not found is left as it was, and iconAt then makes no icon
    // for it.
    for (int i = 0; i < 6; ++i) {
        if (auto* place = binder->GetUIComponent<engine::RectTransform>("slot_" + std::to_string(i + 1), false))
            slots.places[i] = place->node();
        slots.empties[i] = binder->GetUIComponent<engine::Image>("image_empty_" + std::to_string(i + 1), false);
    }
}

}  // namespace

// ---- hero slots ----

void CountryWarHeroSlots::Show(const ProtoMessage::MsgCountryWarMemberTeamInfo* team, bool own) {
    // Walks the six slots rather than the heroes, so a slot whose hero has left is cleared too,
    // and a null team clears all six. Positions count from 1: a hero at position 3 lands in
    // icons[2]. If two heroes claim one position the first in the list wins, and a position
    // outside 1 to 6 is not drawn.
    for (int slot = 1; slot <= 6; ++slot) {
        const ProtoMessage::MsgHeroInfo* found = nullptr;
        if (team)
            for (const auto& hero : team->heros_result().hero_infos())
                if (hero.position() == slot) {
                    found = &hero;
                    break;
                }
        HeroRef hero;
        // With own set, the hero is looked up by cid among the player's heroes; otherwise it is
        // taken from the team's record, as needed for other players' teams. Either way the result
        // may be null, and the slot is then treated as empty.
        if (found) hero = own ? Heroes::find(found->cid()) : Heroes::record(*found);
        // An icon is created only when there is a hero to put in it. For an empty slot an existing
        // icon is merely fetched so that it can be hidden, and is kept for the next team.
        if (IconHero02UITpl* icon = hero ? iconAt(slot - 1) : icons[slot - 1].get()) {
            icon->node()->setActive(static_cast<bool>(hero));
            if (hero) icon->UpdateTileListItemData(hero);
        }
        cw::show(empties[slot - 1], !hero);
    }
}

// Takes a slot counted from 0 and builds its icon on first use, then returns the same one on later
// calls. Gives null when the slot has no place or the template cannot be instantiated, so callers
// must test the result.
IconHero02UITpl* CountryWarHeroSlots::iconAt(int slot) {
    if (IconHero02UITpl* icon = icons[slot].get()) return icon;
    if (!places[slot]) return nullptr;
    engine::Node* node = Tavrel::uiHost().instantiateTemplate(Tavrel::UIManager::fullTemplatePath(kHeroIcon));
    if (!node) return nullptr;
    // Parenting comes before the anchors, position and scale, because it resets the local
    // transform and would wipe them if it came later.
    Tavrel::SceneObjectEx::SetParentAndResetLocalTrans(node, places[slot]);
    node->setName("IconHero02UITpl_" + std::to_string(slot + 1));
    node->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node->setAnchoredPosition({0, 0});
    node->setLocalScale(icon_scale);
    // The name under the shrunk icon is drawn at its own size, as wide as the slot: a text scaled down loses the
    // thin strokes of its letters.
    if (engine::Node* name = node->findDeep("Text_name")) {
        // The name inherits the icon's scale, so its own is the inverse: 0.7 * (1 / 0.7) = 1, and
        // the 84 x 22 size set next holds on screen as it stands.
        name->setLocalScale(1.0f / icon_scale);
        name->setSizeDelta({kSlotNameWidth, kSlotNameHeight});
        if (auto text = name->getComponent<engine::Text>()) text->setFontSize(kSlotNameSize);
    }
    // So is the grade tag, at the size every hero icon wears it: shrunk with the icon, its letters were a few
    // pixels high.
    if (engine::Node* grade = node->findDeep("SceneObject_quality_level")) grade->setLocalScale(1.0f / icon_scale);
    // A component already on the template is reused rather than added a second time.
    icons[slot] = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconHero02UITpl>(node);
    return icons[slot].get();
}

// Icons of emptied slots stay in the array, only inactive, so counting the non-null ones would
// give too many.
int CountryWarHeroSlots::shown() const {
    int count = 0;
    for (const auto& icon : icons) count += icon && icon->node()->activeSelf() ? 1 : 0;
    return count;
}

// ---- own teams ----

void ItemCWOwnTeamUITpl::OnAwake() {
    ItemCWOwnTeamUITplGen::OnAwake();
    bindSlots(_ui_binder.get(), _slots, kOwnIconScale);
}

// Draws the row in one of two states. A closed team shows the lock, the blue badge and its price,
// and returns early; an open one shows the yellow badge and the edit button, with either its
// heroes or the hint. The team may be null, which for an open row means no heroes yet.
void ItemCWOwnTeamUITpl::SetContent(const CountryWarTeamPtr& team, bool closed, int32_t team_no) {
    _team_no = team_no;
    const std::string title = Lang::format("COUNTRY_WAR_TEAM_NO", team_no);
    // Both badges get the title, since which of them is visible depends on closed and a reused row
    // can switch between them.
    for (const auto& badge : {c_yellow_small, c_blue_small})
        if (badge)
            if (auto text = badge->node()->getComponentInChildren<engine::Text>(true)) text->setText(title);
    cw::show(c_team_lock, closed);
    cw::show(c_blue_small, closed);
    cw::show(c_image_money, closed);
    cw::show(c_text_money, closed);
    cw::show(c_yellow_small, !closed);
    cw::show(c_team_empty, !closed);
    cw::show(c_button_team_up, !closed);
    if (closed) {
        cw::show(c_hero_group, false);
        // Without a configured price the text is cleared, so a reused row does not keep the amount
        // of another team.
        auto price = CountryWarTeamUnlockConfig::Get(team_no);
        if (price && c_image_money) c_image_money->setSprite(Utils::loadMoneyIcon(price->money_type, ownerKey()));
        cw::setText(c_text_money, price ? std::to_string(price->money) : std::string());
        return;
    }
    const bool heroes = hasHeroes(team);
    cw::show(c_hero_group, heroes);
    // Without heroes the slots are not refreshed: their old icons may remain, but the group that
    // holds them is hidden.
    if (heroes) _slots.Show(team.get(), true);
    // The box's hint is for a team with no heroes; the heroes' row covers the box otherwise.
    if (c_team_empty)
        if (engine::Node* hint = c_team_empty->node()->findDeep("Text_team_empty")) hint->setActive(!heroes);
}

void ItemCWOwnTeamUITpl::_OnClickButton_team_up() {
    ItemCWOwnTeamUITplGen::_OnClickButton_team_up();
    CountryWarUtils::EditTeam(_team_no, false);
}

void ItemCWOwnTeamUITpl::_OnClickButton_unlock() {
    ItemCWOwnTeamUITplGen::_OnClickButton_unlock();
    if (!war().IfCanUnlockTeam()) return Prompt::autoAlert(Lang::get("COUNTRY_WAR_DESC_17"));
    // The server opens the next closed team whichever row was tapped: its price is the one asked.
    const int32_t next = war().member_info ? war().member_info->team_count() + 1 : _team_no;
    // With three teams open, a tap on row 6 asks the price of team 4; only without member info is
    // the tapped row's number used. A missing price counts as 0.
    auto price = CountryWarTeamUnlockConfig::Get(next);
    const int32_t money = price ? price->money : 0;
    // A shortage of gold ends here with a notice, before the player is asked to confirm.
    if (!Utils::checkThingEnough(kThingMoney, kMoneyGold, money, false))
        return Prompt::autoAlert(Lang::get("GOLD") + Lang::get("NOT_ENOUGH"));
    // The request goes out only once the player confirms. The row itself changes nothing; it is
    // redrawn when the scene is notified of new data.
    Prompt::alertOK(Lang::format("COUNTRY_WAR_DESC_16", money, Lang::get("GOLD")), Lang::get("温馨提示"),
                    {this, [] { CountryWarCommand::RequestUnlockTeam(); }});
}

void CountryWarOwnTeamUIScene::Open() { Tavrel::SceneManager::instance().pushScene<CountryWarOwnTeamUIScene>(); }

void CountryWarOwnTeamUIScene::OnAwake() {
    CountryWarOwnTeamUISceneGen::OnAwake();
    // The pool needs its template before the first Spawn in _UpdateInfo, hence in OnAwake and not
    // on show.
    if (c_itemcwownteamuitpl) _pool.SetTemplateObjectTemplate(c_itemcwownteamuitpl->node());
}

void CountryWarOwnTeamUIScene::OnShowScene(const engine::Any& param) {
    CountryWarOwnTeamUISceneGen::OnShowScene(param);
    // Attached before the request at the end of this method, so that the notification its reply
    // leads to finds a listener. Both codes redraw the whole list, because a row depends on the
    // team list and on the open count in the member info.
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_OWN_TEAM_UPDATE,
                                   {this, &CountryWarOwnTeamUIScene::_UpdateInfo}, false);
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_UPDATE_MEMBER_INFO,
                                   {this, &CountryWarOwnTeamUIScene::_UpdateInfo}, false);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::GUILD);
    cw::setText(c_text_desc, Lang::get("COUNTRY_WAR_DESC_8"));
    // No rows are drawn here; they appear when one of the two notifications calls _UpdateInfo.
    CountryWarCommand::RequestGetTeamList();
}

void CountryWarOwnTeamUIScene::OnHideScene() {
    CountryWarOwnTeamUISceneGen::OnHideScene();
    // Each detach repeats the code and callback of its attach in OnShowScene. A new observer there
    // needs its counterpart here, or the hidden scene would go on being called.
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_OWN_TEAM_UPDATE,
                                   {this, &CountryWarOwnTeamUIScene::_UpdateInfo});
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_UPDATE_MEMBER_INFO,
                                   {this, &CountryWarOwnTeamUIScene::_UpdateInfo});
}

std::vector<ItemCWOwnTeamUITpl*> CountryWarOwnTeamUIScene::rows() const {
    // The key must be the one given to Spawn, as the pool tells the rows of different owners apart
    // by it.
    return _pool.GetActive(static_cast<int>(ownerKey()));
}

// Ignores its argument and rebuilds every row from the proxy, so it can serve both notifications
// and may run any number of times.
void CountryWarOwnTeamUIScene::_UpdateInfo(const engine::Any&) {
    _pool.DespawnToHideLayer(static_cast<int>(ownerKey()));
    const int32_t most = CountryWarCommonConfig::Instance().max_team_count;
    // Until the member info has arrived the count is 0, and every row is drawn closed.
    const int32_t open = war().member_info ? war().member_info->team_count() : 0;
    const auto& teams = war().team_list;
    for (int32_t n = 1; n <= most; ++n) {
        auto* row = _pool.Spawn(c_content_team ? c_content_team->node() : node(), static_cast<int>(ownerKey()));
        if (!row) continue;
        row->node()->setName("Scene_Country_War_Team_" + std::to_string(n));
        // The list is read by position, team n at index n - 1. With most = 6, open = 3 and two
        // teams listed, rows 1 and 2 get their teams, row 3 is open with a null team, and rows 4
        // to 6 are closed.
        CountryWarTeamPtr team = static_cast<int32_t>(teams.size()) >= n ? teams[n - 1] : nullptr;
        row->SetContent(team, open < n, n);
        // A pooled row may still sit at an old place under its parent; moving each to the end in
        // turn makes the order on screen follow the loop.
        row->node()->setAsLastSibling();
    }
}

void CountryWarOwnTeamUIScene::_OnClickButton_divine_equip() {
    CountryWarOwnTeamUISceneGen::_OnClickButton_divine_equip();
    CountryWarDialogs::OpenDivineEquip();
}

void CountryWarOwnTeamUIScene::_OnClickButton_help() {
    CountryWarOwnTeamUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kHelpFaq});
}

void CountryWarOwnTeamUIScene::_OnClickButton_return() {
    CountryWarOwnTeamUISceneGen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
}

// ---- a city's stationed teams ----

void ItemCWEmbattleTeamUITpl::OnAwake() {
    ItemCWEmbattleTeamUITplGen::OnAwake();
    bindSlots(_ui_binder.get(), _slots, kRowIconScale);
}

// The order is the row's place in the list, counted from 1, while team_no is the number the team
// has with its player; the move requests need the latter. The fields are stored before the null
// check, so the buttons of a row without a team see a null _team and do nothing.
void ItemCWEmbattleTeamUITpl::SetContent(int32_t city_id, const CountryWarTeamPtr& team, int32_t team_no, int32_t order,
                                         bool hold) {
    _city_id = city_id;
    _team = team;
    _team_no = team_no;
    _hold = hold;
    if (!team) return;
    cw::show(c_image_di_self, team->uid() == UserSession::uid);
    // Drawn from the record, since most rows can belong to other players, whose heroes cannot be
    // looked up by cid here.
    _slots.Show(team.get(), false);
    cw::setText(c_text_user_name, team->user_name());
    cw::setText(c_text_fightpower, CountryWarUtils::GetTeamTotalFightValue(team->heros_result().hero_infos()));
    // The first row has nothing above it to move past.
    cw::show(c_button_up, order != 1);
    auto digit = [this](int d) { return Utils::loadNumber(d, ownerKey()); };
    // The second picture always holds the units. Order 7 hides the first and shows 7; order 23
    // gives 23 / 10 % 10 = 2 and 23 % 10 = 3. Only the last two digits fit, so 123 would read 23.
    if (order <= 9) {
        cw::show(c_image_index_1, false);
        if (c_image_index_2) c_image_index_2->setSprite(digit(order));
    } else {
        cw::show(c_image_index_1, true);
        if (c_image_index_1) c_image_index_1->setSprite(digit(order / 10 % 10));
        if (c_image_index_2) c_image_index_2->setSprite(digit(order % 10));
    }
}

void ItemCWEmbattleTeamUITpl::_OnClickButton_up() {
    ItemCWEmbattleTeamUITplGen::_OnClickButton_up();
    if (!_team) return;
    // The button is shown to everyone, so the right to use it is tested on the tap.
    if (!GuildProxy::getInstance().IsLeaderOrViceLeader()) return Prompt::autoAlert(Lang::get("GUILD_MEMBER_NOPOWER"));
    // Without season info the step is unknown and the move is let through to the server.
    const auto& info = war().season_info;
    if (info && info->step() == static_cast<int32_t>(ServerShared::CountryWarSeasonStep::MOBAI))
        return Prompt::autoAlert(Lang::get("此阶段不允许调整阵容"));
    // Attack and defence lists are moved by different requests. The rows stay as they are until a
    // team list notification redraws them.
    if (_hold)
        CountryWarCommand::RequestDefendMoveTeam(_city_id, _team->uid(), _team_no);
    else
        CountryWarCommand::RequestAttackMoveTeam(_city_id, _team->uid(), _team_no);
}

void ItemCWEmbattleTeamUITpl::_OnClickButton_select_info() {
    ItemCWEmbattleTeamUITplGen::_OnClickButton_select_info();
    if (!_team) return;
    std::string cids;
    for (const auto& hero : _team->heros_result().hero_infos()) {
        // Heroes that give no record are left out of the query. The separator is added only once
        // something precedes it, so skipping the first hero leaves no leading bar: cids 101 and
        // 205 give 101|205.
        if (!Heroes::record(hero)) continue;
        if (!cids.empty()) cids += "|";
        cids += std::to_string(hero.cid());
    }
    FriendProxy::getInstance().GetOhterUserInfoByTeamCidStr(_team->uid(), cids);
}

void CountryWarEmbattleUIDialog::OnAwake() {
    CountryWarEmbattleUIDialogGen::OnAwake();
    if (c_itemcwembattleteamuitpl) _pool.SetTemplateObjectTemplate(c_itemcwembattleteamuitpl->node());
    if (c_uithinguitpl) _goods = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>(c_uithinguitpl->node());
}

void CountryWarEmbattleUIDialog::OnShowDialog(const engine::Any& param) {
    CountryWarEmbattleUIDialogGen::OnShowDialog(param);
    cw::setText(c_text_desc, Lang::format("队伍派遣后每日N点自动开始战斗",
                                          Tavrel::CommonGlobalConfig::Instance().COUNTRY_WAR_BATTLE_START_TIME));
    // Attached before either list is requested, and before the early return below, so that the
    // detach in OnHideDialog always has its match.
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_TEAM_LIST_UPDATE,
                                   {this, &CountryWarEmbattleUIDialog::_UpdateInfo}, false);
    _city_id = cityOf(param);
    auto city = war().GetCityInfo(_city_id);
    cw::setCityLogo(c_image_city, _city_id, ownerKey());
    // Without the city's info it is unknown which side to ask for, so no list is requested.
    if (!city) return;
    // Must be set before the request: _UpdateInfo reads it for the captions and hands it to the
    // rows, where it decides which move request they send.
    _if_hold_guild = GuildUtils::IsGidMine(city->gid());
    if (_if_hold_guild)
        CountryWarCommand::RequestGetDefendTeamList(_city_id);
    else
        CountryWarCommand::RequestGetAttackTeamList(_city_id);
}

void CountryWarEmbattleUIDialog::OnHideDialog() {
    CountryWarEmbattleUIDialogGen::OnHideDialog();
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_TEAM_LIST_UPDATE,
                                   {this, &CountryWarEmbattleUIDialog::_UpdateInfo});
}

std::vector<ItemCWEmbattleTeamUITpl*> CountryWarEmbattleUIDialog::rows() const {
    return _pool.GetActive(static_cast<int>(ownerKey()));
}

void CountryWarEmbattleUIDialog::_UpdateInfo(const engine::Any& arg) {
    _pool.Despawn(static_cast<int>(ownerKey()));
    // Null when the notification carries something other than a team list. The captions are still
    // refreshed then, with a count of 0, and no rows are drawn.
    const auto* list = arg.tryGet<google::protobuf::RepeatedPtrField<ProtoMessage::MsgCountryWarMemberTeamInfo>>();
    if (auto row = CountryWarCityConfig::Get(_city_id)) {
        cw::setText(c_text_city_name, row->name());
        cw::setText(c_text_city_level, "Lv: " + std::to_string(row->level));
    }
    cw::setText(c_text_team_desc, Lang::get(_if_hold_guild ? "防守队数:" : "进攻队数:"));
    cw::setText(c_text_title, Lang::get(_if_hold_guild ? "驻扎信息" : "进攻信息"));
    cw::setText(c_text_set, Lang::get(_if_hold_guild ? "防守派遣" : "进攻派遣"));
    cw::setText(c_text_team_count, std::to_string(list ? list->size() : 0));
    // Hidden at the start of each redraw, as only the case of several attackers below turns it on.
    cw::show(c_button_guild_list, false);
    const auto embattles = war().GetEmbattleInfoList(_city_id);
    std::vector<CountryWarEmbattlePtr> attackers;
    for (const auto& embattle : embattles)
        if (embattle && embattle->is_attacker()) attackers.push_back(embattle);
    // One attacker is shown by name. Several are shown as a number, such as 3, with the button
    // that opens the full list, and none as the text for nothing yet.
    if (attackers.size() == 1) {
        cw::setText(c_text_embattle_guild_name,
                    CountryWarUtils::GuildOrForceName(attackers.front()->gid(), attackers.front()->guild_name()));
    } else if (attackers.size() > 1) {
        cw::show(c_button_guild_list, true);
        cw::setText(c_text_embattle_guild_name, std::to_string(attackers.size()));
    } else {
        cw::setText(c_text_embattle_guild_name, Lang::get("暂无"));
    }
    // Searches all embattlements and not just the attackers, so the guild's goods are found on
    // either side. The first match is used.
    CountryWarEmbattlePtr mine;
    for (const auto& embattle : embattles)
        if (embattle && GuildUtils::IsGidMine(embattle->gid())) {
            mine = embattle;
            break;
        }
    // Without an embattlement of the guild here there are no goods of its own to show either.
    const int32_t goods = mine ? mine->goods_id() : 0;
    // A goods id of 0 covers both a guild with no embattlement here and one that has set no goods.
    cw::show(c_text_haojiao_empty, goods == 0);
    cw::show(c_uithinguitpl, goods != 0);
    if (goods != 0 && _goods) cw::showWarGoods(*_goods, goods);
    if (!list) return;
    std::vector<CountryWarTeamPtr> teams;
    // The list belongs to the notification's argument, while the rows keep their team for later
    // taps, so each team is copied into a shared pointer of its own.
    for (const auto& team : *list) teams.push_back(std::make_shared<ProtoMessage::MsgCountryWarMemberTeamInfo>(team));
    // Stable, so teams with equal positions keep the order in which they were received.
    std::stable_sort(teams.begin(), teams.end(), [](const CountryWarTeamPtr& a, const CountryWarTeamPtr& b) {
        return a->position() < b->position();
    });
    int32_t order = 0;
    for (const auto& team : teams) {
        // Skipped before the order is raised, so the numbers have no gaps: if the first of three
        // teams is empty, the other two show 1 and 2, and the up button is still missing from the
        // top row.
        if (!hasHeroes(team)) continue;
        ++order;
        if (auto* row = _pool.Spawn(c_content_team ? c_content_team->node() : node(), static_cast<int>(ownerKey()))) {
            row->SetContent(_city_id, team, team->team(), order, _if_hold_guild);
            row->node()->setAsLastSibling();
        }
    }
}

void CountryWarEmbattleUIDialog::_OnClickButton_set() {
    CountryWarEmbattleUIDialogGen::_OnClickButton_set();
    CountryWarDialogs::OpenChooseTeam(_city_id);
}

void CountryWarEmbattleUIDialog::_OnClickButton_guild_list() {
    CountryWarEmbattleUIDialogGen::_OnClickButton_guild_list();
    CountryWarDialogs::OpenAllDeclareGuild(_city_id);
}

// ---- choosing a team to send ----

void ItemCWChooseTeamUITpl::OnAwake() {
    ItemCWChooseTeamUITplGen::OnAwake();
    bindSlots(_ui_binder.get(), _slots, kRowIconScale);
}

void ItemCWChooseTeamUITpl::SetContent(int32_t city_id, const CountryWarTeamPtr& team) {
    _city_id = city_id;
    _team = team;
    if (!team) return;
    // This label is found by its node name directly under the row, so renaming it in the template
    // would leave the number unset.
    if (engine::Node* label = node()->child("Text_team_no"))
        if (auto text = label->getComponent<engine::Text>())
            text->setText(Lang::format("COUNTRY_WAR_TEAM_NO", team->team()));
    // As the embattle row: each hero as the team's record gives it.
    _slots.Show(team.get(), false);
    cw::setText(c_text_fightpower, CountryWarUtils::GetTeamTotalFightValue(team->heros_result().hero_infos()));
    // A city id below 1 means the team is stationed nowhere, and a placeholder takes the place of
    // the city's name.
    cw::setText(
        c_text_city_name,
        Lang::format("COUNTRY_WAR_DESC_4", team->city_id() < 1 ? Lang::get("暂无") : cw::cityName(team->city_id())));
}

void ItemCWChooseTeamUITpl::_OnClickButton_send() {
    ItemCWChooseTeamUITplGen::_OnClickButton_send();
    if (!_team) return;
    // A free team, with city id 0, is sent at once. One already at this city only brings up a
    // notice, and one stationed elsewhere is sent after a confirmation that names the city it
    // would leave.
    const int32_t current = _team->city_id();
    if (current == 0) return _Dispatch();
    if (current == _city_id) return Prompt::autoAlert(Lang::get("COUNTRY_WAR_DESC_7"));
    Prompt::alertOK(Lang::format("COUNTRY_WAR_DESC_5", cw::cityName(current)), Lang::get("COUNTRY_WAR_DESC_6"),
                    {this, &ItemCWChooseTeamUITpl::_Dispatch});
}

void ItemCWChooseTeamUITpl::_Dispatch() {
    // This also runs later, from the confirmation, so the team is tested again and not assumed
    // from the tap.
    if (!_team) return;
    auto city = war().GetCityInfo(_city_id);
    // A city the map has not reported is taken as a foreign one: the team goes to attack it. The holder owns the
    // completion, so the old city loses the team also when the row is gone by the time the reply comes.
    const bool attack = !city || !GuildUtils::IsGidMine(city->gid());
    // Read before the request, while the record still names the city being left. The completion
    // captures this and the key by value, so it does not touch the row.
    const int32_t old_city = _team->city_id();
    const std::string key = CountryWarProxy::TeamKey(_team->uid(), _team->team());
    CountryWarCommand::Done done{&war(), [old_city, key] {
                                     // The team left its old city, whichever side it stood on there.
                                     if (auto* teams = war().defend_team.find(old_city)) teams->erase(key);
                                     // Both sides are tried, as the side the team stood on is not
                                     // recorded here. If a map has no entry for the old city, as
                                     // can be expected of id 0 for a free team, find gives null
                                     // and nothing is erased.
                                     if (auto* teams = war().attack_team.find(old_city)) teams->erase(key);
                                     Tavrel::PopUpManager::instance().RemovePopUp<CountryWarChooseTeamUIDialog>();
                                     Prompt::autoAlert(Lang::get("COUNTRY_WAR_SET_TEAM_SUCCESS"));
                                 }};
    // Both requests share one completion, so closing the dialog and the success message happen
    // there and not on the tap.
    if (attack)
        CountryWarCommand::RequestSetAttackTeam(_city_id, _team->team(), done);
    else
        CountryWarCommand::RequestSetDefendTeam(_city_id, _team->team(), done);
}

void CountryWarChooseTeamUIDialog::OnAwake() {
    CountryWarChooseTeamUIDialogGen::OnAwake();
    if (c_itemcwchooseteamuitpl) _pool.SetTemplateObjectTemplate(c_itemcwchooseteamuitpl->node());
}

void CountryWarChooseTeamUIDialog::OnShowDialog(const engine::Any& param) {
    CountryWarChooseTeamUIDialogGen::OnShowDialog(param);
    _city_id = cityOf(param);
    // Listens to the own-team list and to the city team lists, and is attached before the request
    // below so that its answer is not missed.
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_OWN_TEAM_UPDATE,
                                   {this, &CountryWarChooseTeamUIDialog::_UpdateInfo}, false);
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_TEAM_LIST_UPDATE,
                                   {this, &CountryWarChooseTeamUIDialog::_UpdateInfo}, false);
    CountryWarCommand::RequestGetTeamList();
}

void CountryWarChooseTeamUIDialog::OnHideDialog() {
    CountryWarChooseTeamUIDialogGen::OnHideDialog();
    // Both observers go with the dialog; the callbacks must equal those given on show.
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_OWN_TEAM_UPDATE,
                                   {this, &CountryWarChooseTeamUIDialog::_UpdateInfo});
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_TEAM_LIST_UPDATE,
                                   {this, &CountryWarChooseTeamUIDialog::_UpdateInfo});
}

std::vector<ItemCWChooseTeamUITpl*> CountryWarChooseTeamUIDialog::rows() const {
    return _pool.GetActive(static_cast<int>(ownerKey()));
}

// The argument is ignored on purpose of use: a city list notification can carry that city's teams,
// while the rows here must come from the player's own list in the proxy.
void CountryWarChooseTeamUIDialog::_UpdateInfo(const engine::Any&) {
    _pool.Despawn(static_cast<int>(ownerKey()));
    for (const auto& team : war().team_list) {
        // A team without heroes gets no row, so it cannot be picked for sending.
        if (!hasHeroes(team)) continue;
        if (auto* row = _pool.Spawn(c_content_team ? c_content_team->node() : node(), static_cast<int>(ownerKey()))) {
            // The name carries the team's number and not the row's index, so it stays the same for
            // a team when an earlier one is left out.
            row->node()->setName("Scene_CountryWar_Choose_" + std::to_string(team->team()));
            row->SetContent(_city_id, team);
            row->node()->setAsLastSibling();
        }
    }
}

// ---- divine-god equipment ----

void CountryWarDivineGodEquipUIDialog::OnAwake() {
    CountryWarDivineGodEquipUIDialogGen::OnAwake();
    if (c_uithinguitpl) _pool.SetTemplateObjectTemplate(c_uithinguitpl->node());
}

void CountryWarDivineGodEquipUIDialog::OnShowDialog(const engine::Any& param) {
    CountryWarDivineGodEquipUIDialogGen::OnShowDialog(param);
    // Icons from the last opening are still in the pool's active set, so they are put away before
    // the showcase is filled again.
    _pool.DespawnToHideLayer(static_cast<int>(ownerKey()));
    for (const auto& [id, row] : CountryWarCommonThingShowConfig::Manager().ConfigMap()) {
        ThingPtr thing = ThingFactory::create(row->thing);
        if (!thing) continue;
        // The kind is the number before the first colon: 4:1001:1 gives 4. With no colon, find
        // returns npos and the whole string is parsed; text that does not start with a number
        // gives 0, which matches no group.
        const int kind = std::atoi(row->thing.substr(0, row->thing.find(':')).c_str());
        // Sorts the item into one of four groups by its kind. Other kinds, and a group absent from
        // the layout, give null and the item is passed over.
        engine::Node* group = kind == 3    ? (c_armor_group ? c_armor_group->node() : nullptr)
                              : kind == 4  ? (c_gem_group ? c_gem_group->node() : nullptr)
                              : kind == 14 ? (c_special_armor_group ? c_special_armor_group->node() : nullptr)
                              : kind == 16 ? (c_dress_group ? c_dress_group->node() : nullptr)
                                           : nullptr;
        if (!group) continue;
        if (UIThing* icon = _pool.Spawn(group, static_cast<int>(ownerKey()))) {
            icon->showThing(thing, false, true);
            // A tap on a showcased item opens its tip.
            icon->onIconClick = {icon, [icon](const ThingPtr&) { icon->ShowTips(); }};
            // Keeps the icons of each group in the order in which the configuration is walked,
            // whatever place a reused icon had before.
            icon->node()->setAsLastSibling();
        }
    }
}

// One pool serves all four groups, so this returns their icons together.
std::vector<UIThing*> CountryWarDivineGodEquipUIDialog::icons() const {
    return _pool.GetActive(static_cast<int>(ownerKey()));
}
