/*
 * Fills the sign-up, qualifying and hall-of-fame panels from the league manager's data and runs
 * the drop-down used to pick a season. The three panels share one cycle: OnShow attaches handlers
 * to the manager's observer, a handler repaints the widgets, and OnHide detaches. Rows and hero
 * icons come from object pools and are returned before a redraw spawns new ones. A choice in the
 * drop-down travels from the row to the list, which stores the id, and then to the owner, whose
 * request brings a reply that rebuilds the panel.
 */
#include "Game/GuildLeague/ui/GuildASPLPanels.h"

#include "Game/Battle/SpineHero.h"
#include "Game/Battle/StoredReport.h"
#include "Game/Chat/ChatCommand.h"
#include "Game/Common/TextUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Guild/GuildUtils.h"
#include "Game/GuildBattle/widgets/SummaryBlock.h"
#include "Game/GuildLeague/GuildASPLManager.h"
#include "Game/GuildLeague/GuildASPLScreens.h"
#include "Game/GuildLeague/ui/GuildASPLDialogs.h"
#include "Game/Hero/HeroInfo.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using WidgetRefs::setText;

using namespace ProtoMessage;
constexpr float kFigureScale = 0.7f;

const Tavrel::ScreenClass<GuildASPLSelectUITpl> kSelect{"GuildASPL/Tpl/GuildASPLSelectUITpl"};
const Tavrel::ScreenClass<GuildASPLSelectItemUITpl> kSelectItem{"GuildASPL/Tpl/GuildASPLSelectItemUITpl"};
const Tavrel::ScreenClass<GuildASPLSignUpUITpl> kSignUp{"GuildASPL/Tpl/GuildASPLSignUpUITpl"};
const Tavrel::ScreenClass<GuildASPLQualifyingUITpl> kQualifying{"GuildASPL/Tpl/GuildASPLQualifyingUITpl"};
const Tavrel::ScreenClass<GuildASPLMingRenTangUITpl> kHall{"GuildASPL/Tpl/GuildASPLMingRenTangUITpl"};
const Tavrel::ScreenClass<GuildASPLMingRenTangItemUITpl> kHallItem{"GuildASPL/Tpl/GuildASPLMingRenTanItemUITpl"};

GuildASPLManager& league() { return GuildASPLManager::getInstance(); }

std::string unitNumber(int64_t value) { return Tavrel::Num2StrUtil::fromNumber(value, Tavrel::NumberFormatType::UNIT); }

void setLogo(const engine::Ref<engine::Image>& image, const std::string& logo, long long owner) {
    if (!image) return;
    auto sprite = GuildUtils::LoadGuildLogo(logo, owner);
    image->setSprite(sprite);
    // An image that got no sprite is switched off, so a failed load doesn't leave the previous
    // guild's logo standing; the next successful load switches it on again.
    image->setEnabled(static_cast<bool>(sprite));
}

void openRewards() { Tavrel::PopUpManager::instance().AddPopUp<GuildASPLRankRewardUIDialog>(); }

void openTeamSelect() {
    // Both the guild's entry and the player's own must be present. With either missing, a prompt
    // appears in place of the dialog.
    if (league().guild && league().member)
        return Tavrel::PopUpManager::instance().AddPopUp<GuildASPLTeamSelectUIDialog>();
    Prompt::autoAlert(Lang::get("未参赛"));
}
}  // namespace

// ---- drop-down ----

void GuildASPLSelectItemUITpl::SetInfo(const std::string& text, int32_t id, engine::Callback<void(int32_t)> call_back) {
    // Rows are pooled, so text, id and callback are replaced together on reuse. The mark is not
    // touched here; Init clears it with Select(0).
    setText(c_text_content, text);
    _select_id = id;
    _call_back = std::move(call_back);
}

void GuildASPLSelectItemUITpl::Select(int32_t id) {
    // Sets the mark both ways, so passing the same id to every row moves the mark from the old
    // choice to the new one.
    if (c_flag_select) c_flag_select->node()->setActive(id == _select_id);
}

void GuildASPLSelectItemUITpl::_OnClickbutton_select() {
    GuildASPLSelectItemUITplGen::_OnClickbutton_select();
    // Inside a list this reaches GuildASPLSelectUITpl::_CallBack, which marks this row, unmarks
    // the others and then calls the owner.
    if (_call_back) _call_back(_select_id);
    // Within a list the mark is normally set by now; this line also marks a row that has no
    // callback.
    if (c_flag_select) c_flag_select->node()->setActive(true);
}

void GuildASPLSelectUITpl::OnAwake() {
    GuildASPLSelectUITplGen::OnAwake();
    _Prepare();
}

void GuildASPLSelectUITpl::_Prepare() {
    // Runs from OnAwake and again from Init, so a list filled before it has woken still gets its
    // template. The first test keeps a template that is already set.
    if (_list_pool.GetTemplateSceneObject() || !c_guildasplselectitemuitpl) return;
    _list_pool.SetTemplateObjectTemplate(c_guildasplselectitemuitpl->node());
}

void GuildASPLSelectUITpl::OnDestroyed() {
    // _list holds raw pointers to pooled rows, so it is emptied together with the despawn, before
    // the generated base tears down its widgets.
    _list_pool.DespawnAllToHideLayer();
    _list.clear();
    _maps.clear();
    GuildASPLSelectUITplGen::OnDestroyed();
}

void GuildASPLSelectUITpl::Init(Options maps, engine::Callback<void(int32_t)> call_back) {
    _Prepare();
    // The old rows go back to the pool before the new options are spawned; otherwise the list
    // would show both sets. _select_id is not reset here, so SelectId() keeps the earlier choice
    // until SetSelectId or a click replaces it.
    _list_pool.DespawnAllToHideLayer();
    _list.clear();
    _call_back = std::move(call_back);
    _maps = std::move(maps);
    if (c_select_area) c_select_area->node()->setActive(false);
    engine::Node* parent = c_guildasplselectitemuitpl ? c_guildasplselectitemuitpl->node()->parent() : nullptr;
    for (const auto& [id, text] : _maps) {
        auto* row = _list_pool.Spawn(parent, static_cast<int>(ownerKey()));
        if (!row) continue;
        // A reused row may sit anywhere among its parent's children. Moving each one to the end in
        // turn gives the order of _maps.
        row->node()->setAsLastSibling();
        row->node()->setName("Option_" + std::to_string(id));
        row->SetInfo(text, id, {this, &GuildASPLSelectUITpl::_CallBack});
        // Hides a mark left over from the row's last use. Option ids should be nonzero, since an
        // option with id 0 would match here and appear marked.
        row->Select(0);
        _list.push_back(row);
    }
    setText(c_text_select, Lang::get("请选择"));
}

void GuildASPLSelectUITpl::SetSelectId(int32_t id) {
    // An id that no option has is still stored: with options 1 to 3, SetSelectId(5) clears all
    // marks, SelectId() returns 5, and the button keeps its old text.
    _select_id = id;
    for (auto* row : _list)
        if (row) row->Select(id);
    for (const auto& [key, text] : _maps)
        if (key == id) setText(c_text_select, text);
}

bool GuildASPLSelectUITpl::IsOpen() const { return c_select_area && c_select_area->node()->activeSelf(); }

void GuildASPLSelectUITpl::_CallBack(int32_t id) {
    // The id is stored before the owner is called, because an owner may read SelectId() instead of
    // the argument, as _SelectSeasonCallback does.
    SetSelectId(id);
    if (_call_back) _call_back(id);
}

void GuildASPLSelectUITpl::_OnClickButton_select() {
    GuildASPLSelectUITplGen::_OnClickButton_select();
    if (c_select_area) c_select_area->node()->setActive(!c_select_area->node()->activeSelf());
}

// ---- the guild's summary ----

void GuildASPLSummary::Draw(long long owner_key) const {
    // The guild war's block, with the ranks of the league's own history.
    const auto& g = GuildProxy::getInstance().Guild();
    const auto& history = league().history;
    // Missing guild or history data is passed as empty text and zeros, so the block is redrawn in
    // that case too and doesn't keep older values.
    GuildBattle::ShowGuildSummary({guild_name, fight_value, best_rank, last_rank, guild_logo},
                                  g ? g->name() : std::string(), g ? g->fight_value_sum() : 0,
                                  g ? g->logo() : std::string(), history ? history->best_rank() : 0,
                                  history ? history->pre_rank() : 0, owner_key);
    // Without a guild the block was given a fight value of 0. Blanking the text has to come after
    // that call, or the block could write over it.
    if (!g && fight_value) fight_value->setText({});
}

// ---- sign-up ----

void GuildASPLSignUpUITpl::OnAwake() {
    GuildASPLSignUpUITplGen::OnAwake();
    // The icon in the layout serves as the template and is set only while the pool has none.
    if (c_iconhero02uitpl && !_ui_pool.GetTemplateSceneObject())
        _ui_pool.SetTemplateObjectTemplate(c_iconhero02uitpl->node());
}

void GuildASPLSignUpUITpl::OnDestroyed() {
    _ui_pool.UnloadAllAsset();
    GuildASPLSignUpUITplGen::OnDestroyed();
}

void GuildASPLSignUpUITpl::OnShow() {
    GuildASPLSignUpUITplGen::OnShow();
    // No request is sent from here; the handler draws whatever guild and member data the manager
    // holds when it runs.
    league().observer.attach(GuildASPLManager::UPDATE_GUILD_ASPL_INFO, {this, &GuildASPLSignUpUITpl::_UpdateInfo});
}

void GuildASPLSignUpUITpl::OnHide() {
    GuildASPLSignUpUITplGen::OnHide();
    league().observer.detach(GuildASPLManager::UPDATE_GUILD_ASPL_INFO, {this, &GuildASPLSignUpUITpl::_UpdateInfo});
}

// The team number is the 1 or 2 that _UpdateInfo hands to DrawTeam along with this pool.
std::vector<IconHero02UITpl*> GuildASPLSignUpUITpl::icons(int team) const { return _ui_pool.GetActive(team); }

void GuildASPLSignUpUITpl::_UpdateInfo(const engine::Any&) {
    GuildASPLSummary{c_text_guild_name.get(), c_text_fight_value.get(), c_image_guild_logo.get(),
                     c_text_best_rank.get(), c_text_last_rank.get()}
        .Draw(ownerKey());
    const int32_t count = league().guild ? league().guild->sign_up_count() : 0;
    setText(c_text_sign_up, Lang::get("报名人数：") +
                                Tavrel::ColorUtil::makeRichTextColor(std::to_string(count), Tavrel::ColorUtil::GREEN));
    // Both teams draw from one pool, so it is emptied once, ahead of both. Emptying it between the
    // two DrawTeam calls would take team 1's icons away again.
    _ui_pool.DespawnAllToHideLayer();
    const std::string team1 = league().member ? league().member->team1() : std::string();
    const std::string team2 = league().member ? league().member->team2() : std::string();
    GuildASPLTeamSelectUIDialog::DrawTeam(_ui_pool, c_hero_group1 ? c_hero_group1->node() : nullptr, team1, 1);
    GuildASPLTeamSelectUIDialog::DrawTeam(_ui_pool, c_hero_group2 ? c_hero_group2->node() : nullptr, team2, 2);
    // A player without a member entry has no second team either, so the notice shows in that case
    // as well.
    if (c_text_team2_empty) c_text_team2_empty->node()->setActive(team2.empty());
}

void GuildASPLSignUpUITpl::_OnClickButton_team_up1() {
    GuildASPLSignUpUITplGen::_OnClickButton_team_up1();
    GuildASPLUtils::EditTeam(1);
}

void GuildASPLSignUpUITpl::_OnClickButton_team_up2() {
    GuildASPLSignUpUITplGen::_OnClickButton_team_up2();
    GuildASPLUtils::EditTeam(2);
}

void GuildASPLSignUpUITpl::_OnClickButton_notice_member() {
    GuildASPLSignUpUITplGen::_OnClickButton_notice_member();
    const auto& self = GuildProxy::getInstance().Self();
    // A nonzero postion() lets the player post the notice to guild chat. At 0, or without data on
    // the player, the no-power prompt appears instead.
    if (self && self->postion() != 0)
        return ChatCommand::sendMessage(ServerShared::ChatType::GUILD, "GUILD_ASPL_SIGN_UP_NOTIFY_MESSAGE", false);
    Prompt::autoAlert(Lang::get("GUILD_MEMBER_NOPOWER"));
}

void GuildASPLSignUpUITpl::_OnClickButton_rank_reward() {
    GuildASPLSignUpUITplGen::_OnClickButton_rank_reward();
    openRewards();
}

// ---- qualifying ----

void GuildASPLQualifyingUITpl::OnShow() {
    GuildASPLQualifyingUITplGen::OnShow();
    league().observer.attach(GuildASPLManager::UPDATE_GUILD_ASPL_INFO, {this, &GuildASPLQualifyingUITpl::_UpdateInfo});
    league().observer.attach(GuildASPLManager::UPDATE_GUILD_ASPL_FIGHTING_PK_INFO,
                             {this, &GuildASPLQualifyingUITpl::_UpdatePKInfo}, false);
    // Sent after both handlers are attached, so the answer can't arrive before there is a listener
    // for it.
    league().RequestFightingPKInfo();
}

void GuildASPLQualifyingUITpl::OnHide() {
    GuildASPLQualifyingUITplGen::OnHide();
    league().observer.detach(GuildASPLManager::UPDATE_GUILD_ASPL_INFO, {this, &GuildASPLQualifyingUITpl::_UpdateInfo});
    league().observer.detach(GuildASPLManager::UPDATE_GUILD_ASPL_FIGHTING_PK_INFO,
                             {this, &GuildASPLQualifyingUITpl::_UpdatePKInfo});
}

void GuildASPLQualifyingUITpl::_UpdateInfo(const engine::Any&) {
    GuildASPLSummary{c_text_guild_name.get(), c_text_fight_value.get(), c_image_guild_logo.get(),
                     c_text_best_rank.get(), c_text_last_rank.get()}
        .Draw(ownerKey());
    // Hides the next-round text until _UpdatePKInfo has a match with two guilds and a next round
    // to announce.
    if (c_text_pk_time) c_text_pk_time->node()->setActive(false);
}

void GuildASPLQualifyingUITpl::_UpdatePKInfo(const engine::Any&) {
    const auto& pk = league().pk;
    if (!pk) return;
    // Either id being empty counts as a bye. The player's own guild is then drawn on the attack
    // side whichever of the two was empty, and the other side gets fixed texts instead of data
    // from pk.
    if (pk->attack_guild_id().empty() || pk->defend_guild_id().empty()) {
        const auto& own = league().guild;
        setLogo(c_image_attack_guild_logo, own ? own->guild_logo() : std::string(), ownerKey());
        setText(c_text_attack_guild_name, own ? own->guild_name() : std::string());
        setText(c_text_attack_guild_fight_value, own ? unitNumber(own->fight_value()) : std::string());
        setText(c_text_defend_guild_name, Lang::get("轮空"));
        // This is a literal, not passed through unitNumber as real fight values are.
        setText(c_text_defend_guild_fight_value, "10000");
        return;
    }
    setLogo(c_image_attack_guild_logo, pk->attack_guild_logo(), ownerKey());
    setText(c_text_attack_guild_name, pk->attack_guild_name());
    setText(c_text_attack_guild_fight_value, unitNumber(pk->attack_guild_fight_value()));
    setLogo(c_image_defend_guild_logo, pk->defend_guild_logo(), ownerKey());
    setText(c_text_defend_guild_name, pk->defend_guild_name());
    setText(c_text_defend_guild_fight_value, unitNumber(pk->defend_guild_fight_value()));
    const auto& season = league().season;
    // A next_round() of 0 means there is nothing to announce. A value of 3 gives "Round 3 "
    // followed by the time text for next_round_time().
    if (season && season->next_round() != 0 && c_text_pk_time) {
        c_text_pk_time->node()->setActive(true);
        c_text_pk_time->setText("Round " + std::to_string(season->next_round()) + " " +
                                Tavrel::TimeUtil::GetTimeText(season->next_round_time()));
    }
}

void GuildASPLQualifyingUITpl::_OnClickButton_team() {
    GuildASPLQualifyingUITplGen::_OnClickButton_team();
    openTeamSelect();
}

void GuildASPLQualifyingUITpl::_OnClickButton_rank_reward() {
    GuildASPLQualifyingUITplGen::_OnClickButton_rank_reward();
    openRewards();
}

void GuildASPLQualifyingUITpl::_OnClickButton_fight_report() {
    GuildASPLQualifyingUITplGen::_OnClickButton_fight_report();
    Tavrel::PopUpManager::instance().AddPopUp<GuildASPLPKUIDialog>();
}

// ---- hall of fame ----

void GuildASPLMingRenTangItemUITpl::SetInfo(const std::string& logo, const std::string& guild_name) {
    setText(c_text_guild_name, guild_name);
    setLogo(c_image_guild_logo, logo, ownerKey());
}

void GuildASPLMingRenTangUITpl::OnAwake() {
    GuildASPLMingRenTangUITplGen::OnAwake();
    if (c_guildasplselectuitpl)
        _season_select_ui =
            Tavrel::SceneObjectEx::AddComponentIfNeeded<GuildASPLSelectUITpl>(c_guildasplselectuitpl->node());
    if (c_guildasplmingrentanitemuitpl && !_pool.GetTemplateSceneObject())
        _pool.SetTemplateObjectTemplate(c_guildasplmingrentanitemuitpl->node());
}

void GuildASPLMingRenTangUITpl::OnDestroyed() {
    // The figure was created under c_go_spine, so it is released before the generated base takes
    // the layout apart. If hiding has already released it, the null check in _ReleaseFigure is
    // there to make this a no-op.
    _ReleaseFigure();
    _pool.UnloadAllAsset();
    GuildASPLMingRenTangUITplGen::OnDestroyed();
}

void GuildASPLMingRenTangUITpl::OnShow() {
    GuildASPLMingRenTangUITplGen::OnShow();
    league().observer.attach(GuildASPLManager::UPDATE_GUILD_ASPL_MING_REN_TANG,
                             {this, &GuildASPLMingRenTangUITpl::_UpdateInfo}, false);
    // Each show asks with 0 instead of the season picked earlier. Which season came back is read
    // from the reply's season_select().
    league().ReqeustMingRenTang(0);
}

void GuildASPLMingRenTangUITpl::OnHide() {
    GuildASPLMingRenTangUITplGen::OnHide();
    league().observer.detach(GuildASPLManager::UPDATE_GUILD_ASPL_MING_REN_TANG,
                             {this, &GuildASPLMingRenTangUITpl::_UpdateInfo});
    // Rows and figure are given back on hide; the reply to the next show's request builds them
    // again.
    _pool.DespawnAllToHideLayer();
    _ReleaseFigure();
}

std::vector<GuildASPLMingRenTangItemUITpl*> GuildASPLMingRenTangUITpl::rows() const {
    // Must use the same key as the Spawn call in _UpdateInfo, or the active rows would not be
    // found.
    return _pool.GetActive(static_cast<int>(ownerKey()));
}

void GuildASPLMingRenTangUITpl::_ReleaseFigure() {
    if (!_spine_hero) return;
    // Nothing is assigned to _spine_hero here, so the check above and hasFigure() depend on
    // destroySpine clearing the pointer it is given.
    Tavrel::SpineManager::destroySpine(_spine_hero);
}

void GuildASPLMingRenTangUITpl::_ClearChampion() {
    // Covers the champion's widgets only. The rows of the other guilds are already gone, because
    // _UpdateInfo despawns them before it can get here.
    setText(c_text_guild_name, "");
    setText(c_text_mvp_name, "");
    if (c_image_guild_logo) c_image_guild_logo->setEnabled(false);
    _ReleaseFigure();
}

void GuildASPLMingRenTangUITpl::_UpdateInfo(const engine::Any& reply) {
    const auto* info = reply.tryGet<MsgGuildASPLMingRenTangInfo>();
    if (!info) return;
    // Keeps a copy, since the reply is only borrowed for the length of the call.
    _result = *info;
    GuildASPLSelectUITpl::Options options;
    // The season number is also the option's id, so season 4 becomes the pair 4 and "Season 4",
    // and a chosen id can go straight into the next request.
    for (int32_t season : _result.season_list()) options.emplace_back(season, Lang::format("Season {0}", season));
    if (_season_select_ui) {
        _season_select_ui->Init(std::move(options), {this, &GuildASPLMingRenTangUITpl::_SelectSeasonCallback});
        // Has to follow Init, which clears the marks. SetSelectId doesn't call the owner, so
        // marking the season that just arrived doesn't send another request and start a loop of
        // replies.
        if (_result.season_select() != 0) _season_select_ui->SetSelectId(_result.season_select());
    }
    // Done before the top list is decoded, so the early return below leaves no rows of the earlier
    // season.
    _pool.DespawnAllToHideLayer();
    MsgGuildASPLMingRenTangTopInfo top;
    // A season without a top list shows nothing of the season shown before it.
    if (!DecodeStoredReport(_result.data(), top) || top.top_list().empty()) return _ClearChampion();
    const auto& champion = top.top_list(0);
    setText(c_text_guild_name, "(" + Utils::GetZoneText(champion.mvp_zone()) + ")" + champion.guild_name());
    setLogo(c_image_guild_logo, champion.guild_logo(), ownerKey());
    setText(c_text_mvp_name, champion.mvp_name());
    engine::Node* parent = c_guildasplmingrentanitemuitpl ? c_guildasplmingrentanitemuitpl->node()->parent() : nullptr;
    // Entry 0 is the champion shown above, so rows start at 1: a top list of four guilds gives
    // three rows.
    for (int i = 1; i < top.top_list_size(); ++i) {
        auto* row = _pool.Spawn(parent, static_cast<int>(ownerKey()));
        if (!row) continue;
        row->node()->setAsLastSibling();
        row->SetInfo(top.top_list(i).guild_logo(), top.top_list(i).guild_name());
    }
    // The old figure must go first, because _spine_hero is overwritten below and its last
    // reference would be lost. It also goes when the layout has no c_go_spine.
    _ReleaseFigure();
    if (!c_go_spine) return;
    const std::string spine = GuildASPLUtils::SpineOfLobbyShowHero(champion.mvp_lobby_show_hero());
    _spine_hero = Tavrel::SpineManager::getInstance().getSpine(spine, c_go_spine->node(), true,
                                                               Tavrel::SpineMaterialType::NOMRAL, false);
    // getSpine hands back the general interface, and the scale is set only on a SpineHero. The
    // cast gives null for another kind or for no figure at all, and the step is skipped.
    if (auto* figure = dynamic_cast<SpineHero*>(_spine_hero)) figure->setScale(kFigureScale);
}

void GuildASPLMingRenTangUITpl::_OnClickButton_rank_reward() {
    GuildASPLMingRenTangUITplGen::_OnClickButton_rank_reward();
    openRewards();
}

void GuildASPLMingRenTangUITpl::_OnClickButton_report() {
    GuildASPLMingRenTangUITplGen::_OnClickButton_report();
    Tavrel::PopUpManager::instance().AddPopUp<GuildASPLPKUIDialog>();
}

void GuildASPLMingRenTangUITpl::_SelectSeasonCallback(int32_t) {
    // The argument can be ignored because the drop-down stored the same id before calling. The
    // panel changes only when the reply reaches _UpdateInfo.
    if (_season_select_ui) league().ReqeustMingRenTang(_season_select_ui->SelectId());
}
