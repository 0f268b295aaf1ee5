/*
 * Shows a guild's lineup for one round and lets the player assign a hero and a buff item to it. A
 * lineup reply opens the scene, which keeps its own copy and hands that copy to the hero and goods
 * dialogs; the goods dialog opens a detail dialog with just a round and a goods id. Choices go to
 * GuildAppleManager as requests, and its observer events bring back new lineups or close the
 * dialogs. Lists are rebuilt from pooled widgets on each lineup update, so a widget pointer is
 * good only until the next rebuild. Handlers must be detached with the same event and method they
 * were attached with.
 */
#include "Game/GoldenApple/ui/GuildAppleLineupScreens.h"

#include <algorithm>

#include "Game/Common/PictureUtils.h"
#include "Game/GoldenApple/GuildAppleEnums.h"
#include "Game/GoldenApple/GuildAppleManager.h"
#include "Game/GoldenApple/GuildAppleUtils.h"
#include "Game/GoldenApple/ui/AppleUi.h"
#include "Game/GoldenApple/ui/GuildAppleMatchWidgets.h"
#include "Game/GoldenApple/ui/GuildAppleUIScene.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/Heroes.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Player/UserSession.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
using namespace appleui;
using namespace ProtoMessage;
namespace Dots = Tavrel::RedDotNodes;

const Tavrel::ScreenClass<GuildAppleLineupUIScene> kLineup{"GuildApple/GuildAppleLineupUIScene"};
const Tavrel::ScreenClass<GuildAppleLineupHeroUITpl> kHeroRow{"GuildApple/Tpl/GuildAppleLineupHeroUITpl"};
const Tavrel::ScreenClass<GuildAppleChooseHeroUIDialog> kChooseHero{"GuildApple/GuildAppleChooseHeroUIDialog"};
const Tavrel::ScreenClass<IconHeroAppleUITpl> kHeroCard{"GuildApple/Tpl/IconHeroAppleUITpl"};
const Tavrel::ScreenClass<GuildAppleChooseGoodsUIDialog> kChooseGoods{"GuildApple/GuildAppleChooseGoodsUIDialog"};
const Tavrel::ScreenClass<GuildAppleGoodsUITpl> kGoods{"GuildApple/Tpl/GuildAppleGoodsUITpl"};
const Tavrel::ScreenClass<GuildAppleGoodsDetailUIDialog> kGoodsDetail{"GuildApple/GuildAppleGoodsDetailUIDialog"};

GuildAppleManager& apple() { return GuildAppleManager::getInstance(); }
// Without season data the start time is 0, so the time helpers below still get a number instead of
// a null dereference.
int32_t startTime() { return apple().season ? apple().season->start_time() : 0; }
// The proto messages carry the status as a plain int32, so the enum is cast once here and compared
// directly below.
constexpr int32_t kHeroOut = static_cast<int32_t>(ServerShared::GuildAppleHeroStatus::OUT);
constexpr int32_t kGoodsType = static_cast<int32_t>(ServerShared::ThingType::Goods);

// Spawned widgets go under the template's own parent and so share its container. An unbound
// template gives null.
template <class C>
engine::Node* parentOf(const engine::Ref<C>& bound) {
    return bound ? bound->node()->parent() : nullptr;
}

// The lineup's show parameter, a lineup reply.
const MsgGuildAppleLineupInfo* lineupOf(const engine::Any& param) { return param.tryGet<MsgGuildAppleLineupInfo>(); }

// Builds a red-dot test that holds when the round's number is among the dot's reasons. The text is
// captured by value because the check runs after this call has returned. Whole strings are
// compared: round 1 matches "1" in {"1", "3"}, but not "10".
Tavrel::RedDotManager::CustomStateCheck roundCheck(int32_t round) {
    return [reason = std::to_string(round)](const std::string&, const std::string&,
                                            const std::vector<std::string>& reasons) {
        return std::find(reasons.begin(), reasons.end(), reason) != reasons.end();
    };
}
}  // namespace

// ---- the lineup scene ----

void GuildAppleLineupHeroUITpl::UpdateInfo(const MsgGuildAppleMemberHeroInfo& hero) {
    // The uid alone would not tell two heroes of one member apart, so the node name carries the
    // cid as well.
    node()->setName("GuildAppleLineupHeroUITpl_" + hero.uid() + "_" + std::to_string(hero.cid()));
    const int64_t owner = ownerKey();
    sprite(c_image_head, Utils::loadUserFace(Heroes::avatar(hero.cid(), 0), owner));
    setText(c_text_user_name, hero.user_base_info().user_name());
    setText(c_text_hero_level, "Lv." + std::to_string(hero.level()));
    setText(c_text_fightpower, Tavrel::Num2StrUtil::fromNumber(hero.fight_value(), Tavrel::NumberFormatType::UNIT));
    if (c_image_face_frame)
        Tavrel::SceneObjectEx::AddComponentIfNeeded<FaceBorder>(c_image_face_frame->node())
            ->LoadBorder(hero.user_base_info().user_face_frame_id(), -1);
    // Set for both outcomes, not just for the player's own hero: the row comes from a pool and may
    // still show the marker of the hero it held before.
    show(c_imagebg_self, hero.uid() == UserSession::uid);
    sprite(c_image_buff, GuildAppleUtils::LoadBuffSprite(hero.buff_id(), owner));
}

void GuildAppleLineupUIScene::Open(const MsgGuildAppleLineupInfo& lineup) {
    Tavrel::SceneManager::instance().pushScene<GuildAppleLineupUIScene>(lineup);
}

// One-time setup: the pool needs its template before the first lineup is drawn. Either guild panel
// may end up null, which is why _UpdateLineInfo tests both before use.
void GuildAppleLineupUIScene::OnAwake() {
    GuildAppleLineupUISceneGen::OnAwake();
    if (c_guildapplelineupherouitpl) _list_pool.SetTemplateObjectTemplate(c_guildapplelineupherouitpl->node());
    _attacker = attach<GuildApplePKGuildUITpl>(c_guildapplepkguilduitpl_1);
    _defender = attach<GuildApplePKGuildUITpl>(c_guildapplepkguilduitpl_2);
}

void GuildAppleLineupUIScene::OnShowScene(const engine::Any& param) {
    GuildAppleLineupUISceneGen::OnShowScene(param);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::GUILD);
    // The opening lineup is passed along with the registration instead of being drawn here, so the
    // first lineup and later ones share one drawing path.
    apple().observer.attach(GuildAppleManager::UPDATE_GUILD_APPLE_LINE_INFO,
                            {this, &GuildAppleLineupUIScene::_UpdateLineInfo}, true, param);
}

// Rows go back to the pool and the handler is removed, so a lineup arriving while the scene is
// hidden does not redraw it.
void GuildAppleLineupUIScene::OnHideScene() {
    GuildAppleLineupUISceneGen::OnHideScene();
    _list_pool.DespawnAllToHideLayer();
    apple().observer.detach(GuildAppleManager::UPDATE_GUILD_APPLE_LINE_INFO,
                            {this, &GuildAppleLineupUIScene::_UpdateLineInfo});
}

// Redraws the whole scene from one lineup. A parameter of another type, or an empty one, leaves
// the screen as it was.
void GuildAppleLineupUIScene::_UpdateLineInfo(const engine::Any& param) {
    const auto* lineup = lineupOf(param);
    if (!lineup) return;
    // Copied because the button handlers need the round and the heroes long after the event's
    // parameter is gone.
    _result = *lineup;
    const int32_t round = _result.round();
    setText(c_text_opponent_title, GuildAppleUtils::GetPKTitle(round));
    using R = GuildAppleBattleResult;
    // Both branches pass NONE as the result for either side, since this page shows who meets whom
    // and not who won.
    if (_result.has_pk_info()) {
        const auto& pk = _result.pk_info();
        setText(c_text_pk_time, Lang::get("比赛时间：") + Tavrel::TimeUtil::GetStrHHmm(pk.battle_time()));
        if (_attacker)
            _attacker->UpdateInfo(pk.attack_guild_id(), pk.attack_guild_name(), pk.attack_guild_logo(),
                                  pk.attack_guild_fight_value(), R::NONE);
        if (_defender)
            _defender->UpdateInfo(pk.defend_guild_id(), pk.defend_guild_name(), pk.defend_guild_logo(),
                                  pk.defend_guild_fight_value(), R::NONE);
    } else {
        // No match yet: the round's own fight time, the guild against an empty side.
        setText(c_text_pk_time, Lang::get("比赛时间：") +
                                    Tavrel::TimeUtil::GetStrHHmm(GuildAppleUtils::GetRoundTime(startTime(), round)));
        const auto* g = apple().guild.get();
        if (_attacker)
            _attacker->UpdateInfo(g ? g->gid() : "", g ? g->guild_name() : "", g ? g->guild_logo() : "",
                                  g ? g->fight_value() : 0, R::NONE);
        if (_defender) _defender->UpdateInfo("none", "", "", 0, R::NONE);
    }
    // The old rows must go first, or each update would add a second set of heroes below the first.
    _list_pool.DespawnAllToHideLayer();
    for (const auto& hero : _result.hero_list())
        if (auto* row = _list_pool.Spawn(parentOf(c_guildapplelineupherouitpl), 0)) {
            row->UpdateInfo(hero);
            // A reused row can sit anywhere among its siblings. Moving each one to the end as it
            // is filled makes the display follow the order of hero_list.
            row->node()->setAsLastSibling();
        }
    // Both buttons depend on the sign-up alone. Whether a hero has been sent for the round is
    // tested only when the goods button is clicked.
    const bool signed_up = apple().HasSignUp();
    interactable(c_button_paiqian, signed_up);
    interactable(c_button_zhansu, signed_up);
    // The label reads "change" only if the guild is signed up and the player already has a hero in
    // this round. A signed-up player without one, or a guild not signed up, sees "dispatch".
    setText(c_text_paiqian, Lang::get(signed_up && apple().heroOfRound(round) ? "更改" : "派遣"));
    auto& dots = Tavrel::RedDotManager::instance();
    for (auto node : {Dots::GUILD_APPLE_PAIQIAN_HERO, Dots::GUILD_APPLE_PAIQIAN_BUFF}) {
        // The check has the round baked in, so it is replaced with every lineup and then triggered
        // at once. Without the replacement the dots would go on answering for the round shown
        // before.
        dots.SetCustomStateCheck(node, "", roundCheck(round));
        dots.TriggerCustomStateCheck(node, "");
    }
}

void GuildAppleLineupUIScene::_OnClickButton_paiqian() {
    GuildAppleLineupUISceneGen::_OnClickButton_paiqian();
    GuildAppleChooseHeroUIDialog::Open(_result);
}

void GuildAppleLineupUIScene::_OnClickButton_zhansu() {
    GuildAppleLineupUISceneGen::_OnClickButton_zhansu();
    // A buff belongs to a hero, so without one in this round the player gets a prompt and the
    // goods dialog stays shut.
    if (!apple().heroOfRound(_result.round())) return Prompt::autoAlert(Lang::get("GUILD_APPLE_SELECT_HERO_FIRST"));
    GuildAppleChooseGoodsUIDialog::Open(_result);
}

void GuildAppleLineupUIScene::_OnClickButton_return() {
    GuildAppleLineupUISceneGen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
}

// The battle's help, as on its page: it says how the lineup is sent, a hero a round.
void GuildAppleLineupUIScene::_OnClickButton_help() {
    GuildAppleLineupUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{GuildAppleUIScene::kFaqId});
}

// ---- the dispatch dialog ----

void IconHeroAppleUITpl::OnAwake() {
    IconHeroAppleUITplGen::OnAwake();
    for (auto* frame :
         {c_image_quality_level_frame_1.get(), c_image_quality_level_frame_2.get(), c_image_quality_level_frame_3.get(),
          c_image_quality_level_frame_4.get(), c_image_quality_level_frame_5.get(), c_image_quality_level_frame_6.get(),
          c_image_quality_level_frame_7.get()})
        _lst_img_quality_level.push_back(frame);
}

void IconHeroAppleUITpl::UpdateInfo(int32_t default_cid, const MsgGuildAppleMemberHeroInfo& hero,
                                    engine::Callback<void(int32_t)> callback) {
    // Marks the card whose hero already holds the dialog's round. A default cid of 0 stands for no
    // such hero.
    _default = default_cid == hero.cid();
    // Kept as a copy because later clicks read its status, and the dialog's confirm reads its
    // round.
    member_hero = hero;
    _click_callback = std::move(callback);
    node()->setName("IconHeroAppleUITpl_" + std::to_string(hero.cid()));
    const auto config = HeroConfig::Get(hero.cid());
    show(c_layout_red_star, true);
    show(c_layout_star, true);
    const int64_t owner = ownerKey();
    sprite(c_image_icon, Utils::loadUserFace(Heroes::avatar(hero.cid(), 0), owner));
    if (c_image_icon) c_image_icon->setGrey(hero.status() == kHeroOut);
    setText(c_text_fight_alue, Tavrel::Num2StrUtil::fromNumber(hero.fight_value(), Tavrel::NumberFormatType::UNIT));
    sprite(c_image_icon_job, config ? Utils::loadSprite(std::string(Utils::kPictureRoot) + "Icon/Job/img_job" +
                                                            std::to_string(config->job) + ".png",
                                                        owner)
                                    : nullptr);
    // The star count starts from the awake level, with 1 standing in when there is no awake info.
    // A main hero takes hero_star from its config row instead, keeping the awake level if the row
    // is missing. A hero not found in the roster shows no stars.
    int32_t stars = 0;
    if (auto roster = Heroes::find(hero.cid())) {
        const int32_t awake = roster->awake_info ? roster->awake_info->awake() : 1;
        stars = awake;
        if (roster->is_main_hero)
            if (auto row = MainHeroAwakeConfig::Get(roster->awake_info ? awake : 1)) stars = row->hero_star;
    }
    _InitStar(stars);
    // A frame for each quality level up to SSR+; a UR hero wears the highest of them.
    const int32_t quality =
        std::min(config ? config->quality_level : 0, static_cast<int32_t>(_lst_img_quality_level.size()));
    // With seven frames, level 3 lights index 2, and level 8 is capped to 7 and lights index 6. A
    // hero without a config has quality 0, which matches no frame. The other frames are switched
    // off explicitly because the card is reused.
    for (size_t k = 0; k < _lst_img_quality_level.size(); ++k)
        if (_lst_img_quality_level[k])
            _lst_img_quality_level[k]->node()->setActive(static_cast<int32_t>(k) + 1 == quality);
    setText(c_hero_level_text, "Lv." + std::to_string(hero.level()));
    // A hero counts as sent if it has a round and is not out. An out hero may still carry a round,
    // but is shown by its grey portrait and not by the mask.
    const bool sent = hero.status() != kHeroOut && hero.round() != 0;
    show(c_image_choose, sent);
    show(c_image_mask, sent);
    show(c_image_current, _default);
}

// Stars are hidden through alpha, so their nodes stay active. The plain row is always blanked and
// the red row shows the count: with 3 stars, k = 0 to 2 get alpha 1 and the last two 0. Counts
// above 5 light all five.
void IconHeroAppleUITpl::_InitStar(int32_t stars) {
    const engine::Ref<engine::Image> plain[] = {c_image_star1, c_image_star2, c_image_star3, c_image_star4,
                                                c_image_star5};
    const engine::Ref<engine::Image> red[] = {c_image_red_star1, c_image_red_star2, c_image_red_star3,
                                              c_image_red_star4, c_image_red_star5};
    for (const auto& image : plain)
        if (image) image->setAlpha(0);
    for (int k = 0; k < 5; ++k)
        if (red[k]) red[k]->setAlpha(k + 1 <= stars ? 1.0f : 0.0f);
}

void IconHeroAppleUITpl::SetSelect(bool on) {
    // The hero already in this round keeps its mark while the player tries others, so two cards
    // can be marked at once: the current one and the new choice.
    if (!_default) show(c_image_current, on);
}

void IconHeroAppleUITpl::onPointerClick(engine::PointerEventData&) {
    // Heroes that are out ignore clicks, so a click can never make one the dialog's selection.
    if (member_hero.status() != kHeroOut && _click_callback) _click_callback(member_hero.cid());
}

void GuildAppleChooseHeroUIDialog::Open(const MsgGuildAppleLineupInfo& lineup) {
    Tavrel::PopUpManager::instance().AddPopUp<GuildAppleChooseHeroUIDialog>({lineup});
}

void GuildAppleChooseHeroUIDialog::OnAwake() {
    GuildAppleChooseHeroUIDialogGen::OnAwake();
    if (c_iconheroappleuitpl) _list_pool.SetTemplateObjectTemplate(c_iconheroappleuitpl->node());
}

// Listens for two events: a new lineup rebuilds the cards, while a set-hero update closes the
// dialog. That is why the confirm handler sends its request without closing anything itself.
void GuildAppleChooseHeroUIDialog::OnShowDialog(const engine::Any& param) {
    GuildAppleChooseHeroUIDialogGen::OnShowDialog(param);
    auto& bus = apple().observer;
    bus.attach(GuildAppleManager::UPDATE_GUILD_APPLE_LINE_INFO, {this, &GuildAppleChooseHeroUIDialog::_UpdateInfo},
               true, param);
    bus.attach(GuildAppleManager::UPDATE_GUILD_APPLE_SET_HERO, {this, &GuildAppleChooseHeroUIDialog::_UpdateSetHero},
               false);
}

void GuildAppleChooseHeroUIDialog::OnHideDialog() {
    GuildAppleChooseHeroUIDialogGen::OnHideDialog();
    auto& bus = apple().observer;
    bus.detach(GuildAppleManager::UPDATE_GUILD_APPLE_LINE_INFO, {this, &GuildAppleChooseHeroUIDialog::_UpdateInfo});
    bus.detach(GuildAppleManager::UPDATE_GUILD_APPLE_SET_HERO, {this, &GuildAppleChooseHeroUIDialog::_UpdateSetHero});
}

void GuildAppleChooseHeroUIDialog::_UpdateSetHero(const engine::Any&) {
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

// Gives null for a cid without a card, for example when no card could be spawned for it. Callers
// test for that.
IconHeroAppleUITpl* GuildAppleChooseHeroUIDialog::card(int32_t cid) const {
    auto found = _hero_maps.find(cid);
    return found == _hero_maps.end() ? nullptr : found->second;
}

void GuildAppleChooseHeroUIDialog::_UpdateInfo(const engine::Any& param) {
    const auto* lineup = lineupOf(param);
    if (!lineup) return;
    // The cards and the map are cleared together, since the map holds plain pointers to pooled
    // cards that are about to be reused for other heroes.
    _list_pool.DespawnAllToHideLayer();
    _hero_maps.clear();
    _result = *lineup;
    _default_select_cid = 0;
    // The default is the player's own hero in the dialog's round, looked up in the guild's lineup;
    // 0 means there is none yet. It also becomes the starting selection, so a choice made before
    // this update is dropped.
    for (const auto& h : _result.hero_list())
        if (h.uid() == UserSession::uid && h.round() == _result.round()) {
            _default_select_cid = h.cid();
            break;
        }
    _select_cid = _default_select_cid;
    // The cards come from the player's own member record, not from the lineup. Without that record
    // the list stays empty.
    if (!apple().member) return;
    // These point into the member's hero list instead of copying messages. They are used only
    // within this call, so they need not outlive that list.
    std::vector<const MsgGuildAppleMemberHeroInfo*> sent, free, out;
    for (const auto& h : apple().member->hero_list()) {
        if (h.status() == kHeroOut)
            out.push_back(&h);
        else
            (h.round() != 0 ? sent : free).push_back(&h);
    }
    // Earlier rounds come first, then the stronger hero. Round 2 with 900, round 1 with 500 and
    // round 2 with 700 come out as 1/500, 2/900, 2/700.
    auto byRoundThenPower = [](auto* a, auto* b) {
        if (a->round() != b->round()) return a->round() < b->round();
        return a->fight_value() > b->fight_value();
    };
    std::stable_sort(sent.begin(), sent.end(), byRoundThenPower);
    // Every hero in this group has round 0, so fight value alone decides.
    std::stable_sort(free.begin(), free.end(), [](auto* a, auto* b) { return a->fight_value() > b->fight_value(); });
    std::stable_sort(out.begin(), out.end(), byRoundThenPower);
    // The group order is the display order: heroes already sent, then those still free, then those
    // that are out.
    for (const auto* group : {&sent, &free, &out})
        for (const auto* h : *group)
            if (auto* c = _list_pool.Spawn(parentOf(c_iconheroappleuitpl), 0)) {
                c->UpdateInfo(_default_select_cid, *h, {this, &GuildAppleChooseHeroUIDialog::_ClickCallback});
                c->node()->setAsLastSibling();
                _hero_maps[h->cid()] = c;
            }
}

// Moves the mark from the old card to the new one. Clicking the selected card again changes
// nothing, so a selection can be moved but not cleared.
void GuildAppleChooseHeroUIDialog::_ClickCallback(int32_t cid) {
    if (cid == _select_cid) return;
    if (_select_cid != 0)
        if (auto* before = card(_select_cid)) before->SetSelect(false);
    if (auto* now = card(cid)) now->SetSelect(true);
    _select_cid = cid;
}

void GuildAppleChooseHeroUIDialog::_OnClickButton_close() { GuildAppleChooseHeroUIDialogGen::_OnClickButton_close(); }

// One button both sends and withdraws. In a dialog for round 3, choosing a hero placed in round 1
// cancels round 1, not round 3. A free hero is sent to round 3 if the player has none there;
// otherwise a prompt asks to withdraw that one first. Confirming with the preselected hero
// untouched withdraws it.
void GuildAppleChooseHeroUIDialog::_OnClickButton_confirm() {
    GuildAppleChooseHeroUIDialogGen::_OnClickButton_confirm();
    const int32_t round = _result.round();
    // Tested on the click, not when the dialog opens, because the time for changes can run out
    // while it is open.
    if (!GuildAppleUtils::CanCelue(startTime(), round))
        return Prompt::autoAlert(Lang::get("GUILD_APPLE_CELUE_TIME_ERROR"));
    if (_select_cid == 0) return Prompt::autoAlert(Lang::get("GUILD_APPLE_NEED_SELECT_HERO"));
    const auto* chosen = card(_select_cid);
    if (chosen && chosen->member_hero.round() >= 1) return apple().RequestCancelHero(chosen->member_hero.round());
    if (_default_select_cid == 0) return apple().RequestSetHero(round, _select_cid);
    Prompt::autoAlert(Lang::get("GUILD_APPLE_NEED_DOWN_HERO"));
}

// ---- goods ----

void GuildAppleGoodsUITpl::UpdateInfo(int32_t goods_id, int32_t count, engine::Callback<void(int32_t)> call_back,
                                      bool is_checked) {
    _goods_id = goods_id;
    _is_checked = is_checked;
    _call_back = std::move(call_back);
    node()->setName("GuildAppleGoodsUITpl_" + std::to_string(goods_id));
    // The check marks the item already in use and stays until the next UpdateInfo. The selection
    // image starts out equal to it, but then follows the player's clicks through SetSelect.
    show(c_image_check, is_checked);
    if (c_uithinguitpl) {
        auto* thing = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThing>(c_uithinguitpl->node());
        // The factory reads a "type:id:count" text, so goods 12 with a count of 3 ends in ":12:3".
        // A null or empty result leaves the icon as it was.
        const auto things = ThingFactory::CreateThings(std::to_string(kGoodsType) + ":" + std::to_string(goods_id) +
                                                       ":" + std::to_string(count));
        if (thing && things && !things->empty()) thing->showThing(things->front(), false, true, false, false, true);
    }
    SetSelect(is_checked);
}

void GuildAppleGoodsUITpl::SetSelect(bool on) { show(c_image_select, on); }

void GuildAppleGoodsUITpl::_OnClickButton_click() {
    GuildAppleGoodsUITplGen::_OnClickButton_click();
    if (_call_back) _call_back(_goods_id);
}

void GuildAppleChooseGoodsUIDialog::Open(const MsgGuildAppleLineupInfo& lineup) {
    Tavrel::PopUpManager::instance().AddPopUp<GuildAppleChooseGoodsUIDialog>({lineup});
}

void GuildAppleChooseGoodsUIDialog::OnAwake() {
    GuildAppleChooseGoodsUIDialogGen::OnAwake();
    if (c_guildapplegoodsuitpl) _list_pool.SetTemplateObjectTemplate(c_guildapplegoodsuitpl->node());
}

void GuildAppleChooseGoodsUIDialog::OnShowDialog(const engine::Any& param) {
    GuildAppleChooseGoodsUIDialogGen::OnShowDialog(param);
    apple().observer.attach(GuildAppleManager::UPDATE_GUILD_APPLE_LINE_INFO,
                            {this, &GuildAppleChooseGoodsUIDialog::_UpdateInfo}, true, param);
}

// The map is emptied along with the pool, so no pointer to a returned widget survives until the
// next opening.
void GuildAppleChooseGoodsUIDialog::OnHideDialog() {
    GuildAppleChooseGoodsUIDialogGen::OnHideDialog();
    apple().observer.detach(GuildAppleManager::UPDATE_GUILD_APPLE_LINE_INFO,
                            {this, &GuildAppleChooseGoodsUIDialog::_UpdateInfo});
    _list_pool.DespawnAllToHideLayer();
    _goods_maps.clear();
}

void GuildAppleChooseGoodsUIDialog::_UpdateInfo(const engine::Any& param) {
    const auto* lineup = lineupOf(param);
    if (!lineup) return;
    _list_pool.DespawnAllToHideLayer();
    _goods_maps.clear();
    _result = *lineup;
    const auto* hero = apple().heroOfRound(_result.round());
    // Becomes 0 both when the player has no hero in this round and when that hero carries no buff.
    const int32_t used = hero ? hero->buff_id() : 0;
    for (int32_t goods : ServerShared::kGuildAppleBuffGoods) {
        const int32_t count = GoodsManager::getInstance().getGoodsCount(goods);
        // Items the player does not own are left out, except the one in use: it may have been the
        // last, and its count is now 0. That item is then shown with a count of 1, while an owned
        // stack of 4 shows 4.
        if (goods != used && count <= 0) continue;
        if (auto* w = _list_pool.Spawn(parentOf(c_guildapplegoodsuitpl), 0)) {
            w->UpdateInfo(goods, count <= 0 ? 1 : count, {this, &GuildAppleChooseGoodsUIDialog::_ClickCallback},
                          goods == used);
            w->node()->setAsLastSibling();
            _goods_maps[goods] = w;
        }
    }
    _select_goods_id = used;
}

// Unlike the hero dialog, a second click on the same item is not ignored: the mark is cleared and
// set again, and the details open once more.
void GuildAppleChooseGoodsUIDialog::_ClickCallback(int32_t goods_id) {
    if (auto found = _goods_maps.find(_select_goods_id); found != _goods_maps.end()) found->second->SetSelect(false);
    if (auto found = _goods_maps.find(goods_id); found != _goods_maps.end()) found->second->SetSelect(true);
    _select_goods_id = goods_id;
    GuildAppleGoodsDetailUIDialog::Open(_result.round(), goods_id);
}

void GuildAppleChooseGoodsUIDialog::_OnClickButton_confirm() {
    if (!GuildAppleUtils::CanCelue(startTime(), _result.round()))
        return Prompt::autoAlert(Lang::get("GUILD_APPLE_CELUE_TIME_ERROR"));
    // With nothing selected the id is 0 and the click does nothing, without a prompt.
    if (_select_goods_id != 0) apple().RequestUseGoods(_result.round(), _select_goods_id);
}

void GuildAppleChooseGoodsUIDialog::_OnClickButton_close() { GuildAppleChooseGoodsUIDialogGen::_OnClickButton_close(); }

void GuildAppleGoodsDetailUIDialog::Open(int32_t round, int32_t goods_id) {
    // The order in this list is a contract with OnShowDialog, which reads the round from position
    // 0 and the goods id from position 1.
    Tavrel::PopUpManager::instance().AddPopUp<GuildAppleGoodsDetailUIDialog>({std::vector<int32_t>{round, goods_id}});
}

void GuildAppleGoodsDetailUIDialog::OnAwake() {
    GuildAppleGoodsDetailUIDialogGen::OnAwake();
    if (c_uithinguitpl) _ui_thing = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThing>(c_uithinguitpl->node());
}

void GuildAppleGoodsDetailUIDialog::OnShowDialog(const engine::Any& param) {
    GuildAppleGoodsDetailUIDialogGen::OnShowDialog(param);
    const auto* values = param.tryGet<std::vector<int32_t>>();
    // A parameter of the wrong type or with fewer than two values closes the dialog before
    // anything is attached.
    if (!values || values->size() < 2) return Tavrel::PopUpManager::instance().RemovePopUp(this);
    _round = (*values)[0];
    _goods_id = (*values)[1];
    if (!GoodsManager::getInstance().getGoodsInfo(_goods_id)) return Tavrel::PopUpManager::instance().RemovePopUp(this);
    // Set only once both ids are known and the item was found. Both early exits above leave it
    // false, which tells OnHideDialog that there is nothing to detach.
    _attached = true;
    // The handler ignores its parameter and reads _goods_id and _round, so both must be assigned
    // before this registration.
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &GuildAppleGoodsDetailUIDialog::_UpdateInfo});
    apple().observer.attach(GuildAppleManager::UPDATE_GUILD_APPLE_USE_GOODS,
                            {this, &GuildAppleGoodsDetailUIDialog::_OnUseGoodsSuc}, false);
}

void GuildAppleGoodsDetailUIDialog::OnHideDialog() {
    GuildAppleGoodsDetailUIDialogGen::OnHideDialog();
    if (!_attached) return;
    // Cleared before detaching, so hiding the dialog a second time does not detach again.
    _attached = false;
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &GuildAppleGoodsDetailUIDialog::_UpdateInfo});
    apple().observer.detach(GuildAppleManager::UPDATE_GUILD_APPLE_USE_GOODS,
                            {this, &GuildAppleGoodsDetailUIDialog::_OnUseGoodsSuc});
}

// Also runs when the player's goods change, so the item may no longer be found; it then shows a
// count of 0. Name, icon and text come from the config, and without a config row the dialog keeps
// what it showed.
void GuildAppleGoodsDetailUIDialog::_UpdateInfo(const engine::Any&) {
    const auto goods = GoodsManager::getInstance().getGoodsInfo(_goods_id);
    const auto row = GoodsConfigManager::getInstance().getConfig(_goods_id);
    if (!row) return;
    if (_ui_thing)
        _ui_thing->showThing(_goods_id, row->icon_path(), row->quality(), ServerShared::ThingType::Goods,
                             goods ? goods->getCount() : 0, false, false, "", "");
    setText(c_text_name, row->name());
    setText(c_text_content, row->description());
    const auto* hero = apple().heroOfRound(_round);
    // The button needs a hero in this round that has no buff yet. One with a buff, or a round
    // without a hero, leaves it disabled.
    interactable(c_button_use, hero && hero->buff_id() == 0);
}

void GuildAppleGoodsDetailUIDialog::_OnClickButton_use() {
    GuildAppleGoodsDetailUIDialogGen::_OnClickButton_use();
    // An enabled button does not mean there is still time, so the time limit is tested again on
    // the click.
    if (!GuildAppleUtils::CanCelue(startTime(), _round))
        return Prompt::autoAlert(Lang::get("GUILD_APPLE_CELUE_TIME_ERROR"));
    apple().RequestUseGoods(_round, _goods_id);
}

// A used item settles the choice, so this dialog and the goods list that opened it are both
// removed. The list is removed by type because no pointer to it is kept here.
void GuildAppleGoodsDetailUIDialog::_OnUseGoodsSuc(const engine::Any&) {
    auto& popups = Tavrel::PopUpManager::instance();
    popups.RemovePopUp(this);
    popups.RemovePopUp<GuildAppleChooseGoodsUIDialog>();
}

void GuildAppleGoodsDetailUIDialog::_OnClickButton_close() { GuildAppleGoodsDetailUIDialogGen::_OnClickButton_close(); }
