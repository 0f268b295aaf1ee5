/*
 * Shows the arena's opponents with the player's own row and the challenges left, and sends the
 * player's taps on as requests. Requests go out through ArenaCommand, and the panel redraws from
 * what ArenaProxy holds when the proxy's observer notifies it, so a tap on refresh does not change
 * the rows by itself. Opponent rows come from a pool and are filled again for each new list, while
 * the own row sits on a fixed node and takes most of its values from the local player. Observers
 * are attached in OnShow and detached in OnHide, and the two lists must match.
 */
#include "Game/Arena/ui/ArenaChallengeUITpl.h"

#include "Game/Arena/ArenaProxy.h"
#include "Game/Arena/ui/ArenaDialogs.h"
#include "Game/Common/GuideSignals.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Player/User.h"
#include "Game/Rank/RankScreens.h"
#include "Game/Rank/widgets/RankValueUITpl.h"
#include "Game/Rank/widgets/WidgetHelpers.h"
#include "Game/Shop/ShopScreens.h"
#include "framework/assets/AssetsHost.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ProtoMessage::MsgArenaUserBriefInfo;

using RankWidgets::setText;
using RankWidgets::show;

namespace {
// Ties each class to its template path. The pool made in the panel's OnAwake asks for the row's
// path by class name.
const Tavrel::ScreenClass<ArenaChallengeUITpl> kPanel{"Arena/Tpl/ArenaChallengeUITpl"};
const Tavrel::ScreenClass<ArenaChallengeItemUITpl> kRow{"Arena/Tpl/ArenaChallengeItemUITpl"};

// NPC levels are kept 13 below the level they show.
constexpr int32_t kNpcLevelOffset = 13;
// Stays on screen where a field gets no value, such as the rewards of a rank outside the reward
// bands.
constexpr const char* kEmpty = "--";
constexpr const char* kShopArenaTab = "4";
// None left shows in the red of quality 6.
constexpr int kNoChallengeQuality = 6;

ArenaProxy& arena() { return ArenaProxy::getInstance(); }

}  // namespace

// --- rows ---

void ArenaChallengeItemUITpl::OnAwake() {
    ArenaChallengeItemUITplGen::OnAwake();
    badge();
    // An entry may have been set before the row awoke, so it is drawn again now that the generated
    // part has run.
    if (_has_entry) updateShow(&_entry);
}

// Looked up at each use instead of being held; updateShow checks the result for null.
RankValueUITpl* ArenaChallengeItemUITpl::badge() { return RankValueUITpl::On(c_rankvalueuitpl); }

// Resets only these four texts. Fight power, badge, face and border keep their last look until an
// entry is drawn over them.
void ArenaChallengeItemUITpl::clear() {
    for (auto* text : {c_text_user_name.get(), c_text_user_guild.get(), c_text_diamond.get(), c_text_medal.get()})
        if (text) text->setText(kEmpty);
}

// Writes nothing when no band holds the rank, so clear() has to run first or a reused row would
// show the rewards of its previous rank.
void ArenaChallengeItemUITpl::showReward(uint32_t rank) {
    if (const ArenaRewardConfig* band = ArenaRewardConfig::GetRankRewardConfig(rank)) {
        setText(c_text_diamond, std::to_string(band->gold));
        setText(c_text_medal, std::to_string(band->medal));
    }
}

// Keeps its own copy of the entry, so the click handlers do not depend on the caller's list
// staying alive. Null empties the texts and turns the clicks off through _has_entry, though the
// old copy remains in _entry.
void ArenaChallengeItemUITpl::updateShow(const MsgArenaUserBriefInfo* entry) {
    _has_entry = entry != nullptr;
    // OnAwake passes the row's own copy back in, which needs no copying onto itself.
    if (entry && entry != &_entry) _entry = *entry;
    clear();
    if (!entry) return;
    setText(c_text_btn_title, Lang::get("CHALLENGE"));
    // An NPC held at level 7 shows as level 20; a player's level is shown as it is.
    const int32_t level = _entry.is_npc() ? _entry.level() + kNpcLevelOffset : _entry.level();
    setText(c_text_user_name, "Lv." + std::to_string(level) + " " + Lang::get(_entry.name()));
    setText(c_text_fightpower, std::to_string(_entry.fight_power()));
    if (RankValueUITpl* rank = badge()) rank->setRankValue(_entry.rank());
    setText(c_text_user_guild, _entry.guild_name().empty() ? Lang::get("EMPTY_GUILD_NAME") : _entry.guild_name());
    if (c_img_user_face)
        if (auto* face = c_img_user_face->node()->getComponent<engine::Image>().get())
            face->setSprite(Utils::loadUserFace(_entry.face(), ownerKey()));
    // Rows are reused, so an existing border component is taken over instead of adding another at
    // every redraw.
    if (c_image_face_frame)
        Tavrel::SceneObjectEx::AddComponentIfNeeded<FaceBorder>(c_image_face_frame->node())
            ->LoadBorder(_entry.face_frame_id(), -1);
    showReward(_entry.rank());
}

void ArenaChallengeItemUITpl::_OnClickbtn_operation() {
    ArenaChallengeItemUITplGen::_OnClickbtn_operation();
    if (!_has_entry) return;
    if (_entry.uid() == User::uid) return Prompt::autoAlert("comming soon...");
    // The opponent's face is stored before the request goes out, so it is already in the proxy
    // when the fight starts.
    arena().SetOtherFaceInfo(_entry);
    ArenaCommand::requestStartChallenge(_entry);
}

void ArenaChallengeItemUITpl::_OnClickimg_user_face() {
    ArenaChallengeItemUITplGen::_OnClickimg_user_face();
    if (!_has_entry) return;
    // An NPC gets a short notice here, and no user info is requested for it.
    if (_entry.is_npc()) return Prompt::autoAlert("NPC");
    FriendCommand::GetOtherUserInfo(_entry.uid());
}

void ArenaChallengeSelfItemUITpl::OnAwake() {
    ArenaChallengeItemUITpl::OnAwake();
    // The own row offers no challenge. The base OnAwake has to come first, as it sets up the
    // widgets.
    if (c_btn_operation) c_btn_operation->node()->setActive(false);
}

void ArenaChallengeSelfItemUITpl::OnShow() {
    ArenaChallengeItemUITpl::OnShow();
    // OnHide detaches with the same object and method; a row left attached would still be called
    // while hidden.
    User::observer.attach(User::OBSERVER_FACE_CHANGE, {this, &ArenaChallengeSelfItemUITpl::onFace});
}

void ArenaChallengeSelfItemUITpl::OnHide() {
    ArenaChallengeItemUITpl::OnHide();
    User::observer.detach(User::OBSERVER_FACE_CHANGE, {this, &ArenaChallengeSelfItemUITpl::onFace});
}

// Ignores the payload and reads User::face, so the row shows the face the session holds now.
void ArenaChallengeSelfItemUITpl::onFace(const engine::Any&) {
    if (c_img_user_face)
        if (auto* face = c_img_user_face->node()->getComponent<engine::Image>().get())
            face->setSprite(Utils::loadUserFace(User::face, ownerKey()));
}

// Name, level and fight power come from the local player and are drawn even without an entry. Rank
// badge, border and rewards wait for one, so before the arena info arrives the rewards read "--".
// The face is left to onFace.
void ArenaChallengeSelfItemUITpl::updateShow(const MsgArenaUserBriefInfo* entry) {
    _has_entry = entry != nullptr;
    if (entry && entry != &_entry) _entry = *entry;
    clear();
    setText(c_text_user_name, "Lv." + std::to_string(User::level) + " " + ArenaProxy::CheckNameLength(User::name));
    setText(c_text_user_guild, _entry.guild_name());
    setText(c_text_fightpower, std::to_string(HeroProxy::getInstance().getFightValueInBattle()));
    if (!entry) return;
    if (RankValueUITpl* rank = badge()) rank->setRankValue(_entry.rank());
    if (c_image_face_frame)
        Tavrel::SceneObjectEx::AddComponentIfNeeded<FaceBorder>(c_image_face_frame->node())
            ->LoadBorder(User::face_frame_id, -1);
    showReward(_entry.rank());
}

void ArenaChallengeSelfItemUITpl::_OnClickimg_user_face() {
    // Calls the generated handler, not the opponent row's, which would stop when there is no
    // entry; the player's own info can be asked for at any time.
    ArenaChallengeItemUITplGen::_OnClickimg_user_face();
    FriendCommand::GetOtherUserInfo(User::uid);
}

// --- panel ---

ArenaChallengeUITpl::ArenaChallengeUITpl() = default;
ArenaChallengeUITpl::~ArenaChallengeUITpl() = default;

void ArenaChallengeUITpl::OnAwake() {
    ArenaChallengeUITplGen::OnAwake();
    if (c_user_self_tpl)
        _self_item = Tavrel::SceneObjectEx::AddComponentIfNeeded<ArenaChallengeSelfItemUITpl>(c_user_self_tpl->node());
    // Without rich text the colour tag that UpdateLeftChallengeCount puts around the number would
    // show as plain characters.
    if (c_text_left_challenge_count) c_text_left_challenge_count->setRichText(true);
    // The factory instantiates a row's template; onList then takes rows from the pool and gives
    // them back.
    _pool = std::make_unique<Tavrel::SceneObjectPoolAutoSetTemplate<ArenaChallengeItemUITpl>>(
        [] {
            auto path = Tavrel::UIManager::instance().GetUIPath(Tavrel::screenClassName<ArenaChallengeItemUITpl>());
            return Tavrel::uiHost().instantiateTemplate(path);
        },
        Tavrel::SceneObjectPoolAutoSetTemplate<ArenaChallengeItemUITpl>::Unload{});
}

void ArenaChallengeUITpl::OnDestroyed() {
    // The pooled rows are released before the base class tears the panel down.
    if (_pool) _pool->UnloadAllAsset();
    ArenaChallengeUITplGen::OnDestroyed();
}

void ArenaChallengeUITpl::OnShow() {
    ArenaChallengeUITplGen::OnShow();
    // The observers are attached before the requests below, so that a quick answer finds the panel
    // listening.
    Observer& bus = arena().observer;
    bus.attach(ArenaProxy::OBSERVER_ARENA_CHALLENGE_PANEL_SELF_INFO_UPDATE, {this, &ArenaChallengeUITpl::onSelfInfo},
               false);
    bus.attach(ArenaProxy::OBSERVER_ARENA_CHALLENGE_PANEL_CHALLENGE_LIST_UPDATE, {this, &ArenaChallengeUITpl::onList});
    bus.attach(ArenaProxy::OBSERVER_ARENA_BUY_CHALLENGE_RESULT, {this, &ArenaChallengeUITpl::onBought}, false);
    bus.attach(ArenaProxy::OBSERVER_ARENA_FIGHT_DONE, {this, &ArenaChallengeUITpl::onFightDone}, false);
    ArenaCommand::requestGetSelfUserInfo();
    // Opponents already held are kept when the panel is shown again; a new set comes from the
    // refresh button or a won fight.
    if (arena().challenge_user_list.empty()) ArenaCommand::requestGetChallengeList();
    // The way to the rank lists is hidden in review mode.
    if (c_button_rank) c_button_rank->node()->setActive(!Tavrel::AssetsHost::isReview());
}

void ArenaChallengeUITpl::OnHide() {
    ArenaChallengeUITplGen::OnHide();
    Observer& bus = arena().observer;
    bus.detach(ArenaProxy::OBSERVER_ARENA_CHALLENGE_PANEL_SELF_INFO_UPDATE, {this, &ArenaChallengeUITpl::onSelfInfo});
    bus.detach(ArenaProxy::OBSERVER_ARENA_CHALLENGE_PANEL_CHALLENGE_LIST_UPDATE, {this, &ArenaChallengeUITpl::onList});
    bus.detach(ArenaProxy::OBSERVER_ARENA_BUY_CHALLENGE_RESULT, {this, &ArenaChallengeUITpl::onBought});
    bus.detach(ArenaProxy::OBSERVER_ARENA_FIGHT_DONE, {this, &ArenaChallengeUITpl::onFightDone});
}

void ArenaChallengeUITpl::UpdateLeftChallengeCount(int32_t left) {
    if (!c_text_left_challenge_count) return;
    std::string digits = std::to_string(left);
    // The digits are coloured before they go into the sentence, so at 0 only the number turns red;
    // at 3 it stays plain.
    if (left < 1) Tavrel::ColorUtil::makeRichTextColor(digits, kNoChallengeQuality);
    c_text_left_challenge_count->setText(Lang::format("ARENA_CHALLENGE_COUNT", digits));
}

void ArenaChallengeUITpl::onSelfInfo(const engine::Any&) {
    // The notification carries nothing that is used here. Until the proxy holds the player's info,
    // the row and the count are left alone.
    if (!arena().has_self_info) return;
    const auto& self = arena().self_user_detail_info;
    if (_self_item) _self_item->updateShow(&self.brief_info());
    UpdateLeftChallengeCount(self.left_challenge_count());
}

void ArenaChallengeUITpl::onBought(const engine::Any&) {
    Tavrel::PopUpManager::instance().RemovePopUp<ArenaBuyCountUIDialog>();
    // The count is read from the proxy again, so the proxy must have taken in the purchase before
    // it notifies.
    onSelfInfo();
}

// Gives the rows now in use. The 0 is the same pool key that onList spawns and despawns with.
std::vector<ArenaChallengeItemUITpl*> ArenaChallengeUITpl::rows() const {
    return _pool ? _pool->GetActive(0) : std::vector<ArenaChallengeItemUITpl*>{};
}

void ArenaChallengeUITpl::onList(const engine::Any&) {
    if (!_pool) return;
    // All rows go back to the pool first, so a shorter list leaves no old opponents behind.
    _pool->DespawnToHideLayer(0);
    engine::Node* content = c_challenger_content ? c_challenger_content->node() : nullptr;
    for (const MsgArenaUserBriefInfo& entry : arena().challenge_user_list) {
        ArenaChallengeItemUITpl* row = _pool->Spawn(content, 0);
        // An entry whose row cannot be made is skipped, and the rest of the list is still drawn.
        if (!row) continue;
        // A reused row may still sit at its old place among the children; moving each one to the
        // end in turn gives the order of the list.
        row->node()->setAsLastSibling();
        // The rank makes the node's name, so rank 57 becomes "Challenger_57".
        row->node()->setName("Challenger_" + std::to_string(entry.rank()));
        row->updateShow(&entry);
    }
    // Fired after the loop, when the rows are in place for a guide that points at them.
    GuideSignals::trigger(ServerShared::SpecialTriggerType::ARENA);
}

// A payload of another type is ignored. Win or lose, the player's info is asked for again, but the
// opponents are replaced only after a win.
void ArenaChallengeUITpl::onFightDone(const engine::Any& payload) {
    const auto* result = payload.tryGet<ProtoMessage::MsgArenaChallengeResult>();
    if (!result) return;
    ArenaCommand::requestGetSelfUserInfo();
    if (result->battle_report().report().is_attack_win()) ArenaCommand::requestRefreshChallengeList();
}

void ArenaChallengeUITpl::_OnClickbtn_add_challenge_count() {
    ArenaChallengeUITplGen::_OnClickbtn_add_challenge_count();
    ArenaBuyCountUIDialog::Open();
}

void ArenaChallengeUITpl::_OnClickbtn_refresh() {
    ArenaChallengeUITplGen::_OnClickbtn_refresh();
    // Only asks for new opponents; the rows stay as they are until onList is notified.
    ArenaCommand::requestRefreshChallengeList();
}

void ArenaChallengeUITpl::_OnClickbtn_report() {
    ArenaChallengeUITplGen::_OnClickbtn_report();
    ArenaFightReportUIDialog::Open();
}

void ArenaChallengeUITpl::_OnClickButton_shop() {
    ArenaChallengeUITplGen::_OnClickButton_shop();
    Tavrel::openScreen(ShopScreen{kShopArenaTab});
}

void ArenaChallengeUITpl::_OnClickButton_Rank() {
    ArenaChallengeUITplGen::_OnClickButton_Rank();
    // Goes through the link system with the arena tab as its parameter, where the shop button
    // opens its screen directly.
    LinkUtils::linkStart(static_cast<int>(LinkType::GOTO_RANK),
                         RankTabExtensions::parseNumberString(RankTab::TAB_ARENA_RANK));
}
