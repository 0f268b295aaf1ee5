/*
 * Draws a city of the war as a card, and a scene that fills itself with one card per city. Opening
 * the scene requests the maps; each map update returns its old cards to the pool, spawns one for
 * each entry of the proxy's city list and hands it the city's id through SetInfo. A card keeps
 * only that id and reads holder and embattlements from the proxy at every redraw, which a
 * declaration update also triggers. The buttons ask the proxy again at the tap, so they don't
 * depend on the caption drawn earlier. Both classes listen only between show and hide.
 */
#include "Game/CountryWar/ui/CountryWarCityCards.h"

#include "Game/CountryWar/CountryWarCommand.h"
#include "Game/CountryWar/CountryWarProxy.h"
#include "Game/CountryWar/CountryWarUtils.h"
#include "Game/CountryWar/ui/CountryWarDialogs.h"
#include "Game/CountryWar/ui/CountryWarWidgets.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Guild/GuildUtils.h"
#include "engine/ui/Button.h"
#include "framework/core/Observer.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

const Tavrel::ScreenClass<ItemCWCityUITpl> kCard{"CountryWar/Tpl/ItemCWCityUITpl"};
const Tavrel::ScreenClass<CountryWarTestCityUIScene> kCards{"CountryWar/CountryWarTestCityUIScene"};

CountryWarProxy& war() { return CountryWarProxy::getInstance(); }

}  // namespace

// ---- the card ----

void ItemCWCityUITpl::OnShow() {
    ItemCWCityUITplGen::OnShow();
    // Paired with the detach in OnHide, which must name the same code, object and method to take
    // this listener off again.
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_DECLARE, {this, &ItemCWCityUITpl::_UpdateInfo});
}

void ItemCWCityUITpl::OnHide() {
    ItemCWCityUITplGen::OnHide();
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_DECLARE, {this, &ItemCWCityUITpl::_UpdateInfo});
}

void ItemCWCityUITpl::_UpdateInfo(const engine::Any&) {
    // Zero means that SetInfo has not given the card a city yet, so an update arriving before that
    // draws nothing.
    if (_city_id != 0) SetInfo(_city_id);
}

void ItemCWCityUITpl::SetInfo(int32_t city_id) {
    _city_id = city_id;
    cw::setText(c_text_city, cw::cityName(city_id));
    cw::setCityLogo(c_image_city, city_id, ownerKey());
    // Every redraw folds the actions away, including one caused by a declaration update while they
    // stand open.
    cw::show(c_action_root, false);
    if (c_button_declare) c_button_declare->setInteractable(war().IfHaveQualification());
    const CountryWarCityPtr city = war().GetCityInfo(city_id);
    // A city without a record counts as not held, so its caption falls through to one of the two
    // attacking choices.
    const bool held = city && GuildUtils::IsGidMine(city->gid());
    // The holder's guild comes first, then a guild already embattled here, then the declaration.
    // _OnClickButton_declare tests the same two conditions, so a change to one needs the same
    // change in the other.
    cw::setText(c_text_declare, Lang::get(held                                          ? "防守"
                                          : war().IfOwnGuildHaveEmbattleInCity(city_id) ? "进攻"
                                                                                        : "宣战"));
    // The battle parts start hidden because the two early returns below leave them so, and a card
    // that showed a battle before must lose it.
    cw::show(c_battle_root, false);
    cw::show(c_guild_have_one, false);
    cw::show(c_button_guild_list, false);
    const auto embattles = war().GetEmbattleInfoList(city_id);
    if (embattles.empty()) return;
    std::vector<CountryWarEmbattlePtr> attackers;
    // The list may also hold embattlements that don't attack. With one defending and two
    // attacking, attackers has two entries and the card offers the guild list; with one of each,
    // it names the single attacker.
    for (const auto& embattle : embattles)
        if (embattle->is_attacker()) attackers.push_back(embattle);
    const bool attacked = !attackers.empty();
    cw::show(c_battle_root, attacked);
    cw::show(c_text_defend_guild_name, attacked);
    cw::show(c_image_defend_guild_logo, attacked);
    if (!attacked) return;
    if (city) {
        cw::setText(c_text_defend_guild_name, CountryWarUtils::GuildOrForceName(city->gid(), city->guild_name()));
        cw::setGuildLogo(c_image_defend_guild_logo, city->guild_logo(), ownerKey());
    }
    if (attackers.size() == 1) {
        const auto& attacker = *attackers.front();
        cw::show(c_guild_have_one, true);
        cw::setText(c_text_attack_guild_name, CountryWarUtils::GuildOrForceName(attacker.gid(), attacker.guild_name()));
        cw::setGuildLogo(c_image_attack_guild_logo, attacker.guild_logo(), ownerKey());
    } else {
        cw::show(c_button_guild_list, true);
    }
}

void ItemCWCityUITpl::_OnClickButton_fold() {
    ItemCWCityUITplGen::_OnClickButton_fold();
    if (c_action_root) c_action_root->node()->setActive(!c_action_root->node()->activeInHierarchy());
}

void ItemCWCityUITpl::_OnClickButton_declare() {
    ItemCWCityUITplGen::_OnClickButton_declare();
    const CountryWarCityPtr city = war().GetCityInfo(_city_id);
    // Holding the city and being embattled in it lead to the same dialog; only a guild with
    // neither goes on to the declaration.
    if ((city && GuildUtils::IsGidMine(city->gid())) || war().IfOwnGuildHaveEmbattleInCity(_city_id))
        return CountryWarDialogs::OpenEmbattle(_city_id);
    // The card leaves the declaration to the leader alone, and asks nothing first.
    if (GuildProxy::getInstance().IsLeader()) return CountryWarCommand::RequestDeclare(_city_id);
    Prompt::autoAlert(Lang::get("COUNTRY_WAR_DESC_13"));
}

void ItemCWCityUITpl::_OnClickButton_city_info() {
    ItemCWCityUITplGen::_OnClickButton_city_info();
    CountryWarDialogs::OpenCityInfo(_city_id);
}

void ItemCWCityUITpl::_OnClickButton_haojiao() {
    ItemCWCityUITplGen::_OnClickButton_haojiao();
    CountryWarDialogs::OpenUseGoods(_city_id);
}

// ---- the cards of the map ----

void CountryWarTestCityUIScene::OnAwake() {
    CountryWarTestCityUISceneGen::OnAwake();
    if (c_itemcwcityuitpl) {
        _pool.SetTemplateObjectTemplate(c_itemcwcityuitpl->node());
        // The template is only copied from, so it is hidden to keep it from standing among the
        // cards as one without a city.
        c_itemcwcityuitpl->node()->setActive(false);
    }
}

void CountryWarTestCityUIScene::OnShowScene(const engine::Any& param) {
    CountryWarTestCityUISceneGen::OnShowScene(param);
    // The listener goes on before the request, so an update that the request brings about finds it
    // in place.
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_MAP_INFO_UPDATE,
                                   {this, &CountryWarTestCityUIScene::_UpdateInfo});
    CountryWarCommand::RequestGetMaps();
}

void CountryWarTestCityUIScene::OnHideScene() {
    CountryWarTestCityUISceneGen::OnHideScene();
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_MAP_INFO_UPDATE,
                                   {this, &CountryWarTestCityUIScene::_UpdateInfo});
    // The group is the same ownerKey conversion that _UpdateInfo spawns with; with another number
    // the cards would not be found.
    _pool.Despawn(static_cast<int>(ownerKey()));
}

void CountryWarTestCityUIScene::_UpdateInfo(const engine::Any&) {
    const int group = static_cast<int>(ownerKey());
    // The cards are rebuilt from nothing at each update, so cities that left the list need no
    // handling of their own.
    _pool.Despawn(group);
    engine::Node* parent = c_content_city ? c_content_city->node() : node();
    for (const auto& city : war().city_list)
        if (auto* card = _pool.Spawn(parent, group)) {
            card->node()->setName("Card_City_" + std::to_string(city->city_id()));
            card->SetInfo(city->city_id());
            // A pooled node may still have its old place among the children; moving each card to
            // the end in turn gives the order of city_list.
            card->node()->setAsLastSibling();
        }
}

void CountryWarTestCityUIScene::_OnClickButton_return() {
    CountryWarTestCityUISceneGen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
}
