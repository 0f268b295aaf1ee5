/*
 * Draws the guild's lineup as rows of members, fighters above and reserves below, and lets
 * officers change the order. Data flows one way: showing the panel attaches it to the league's
 * observer and requests the list, and each broadcast rebuilds the rows from the league's
 * member_list. The buttons never move a row themselves; they send a request and the panel waits
 * for the next broadcast. An opponent's data arrives the same way and opens the fight screen.
 */
#include "Game/GuildLeague/ui/GuildASPLBuZhenUITpl.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/GuildBattle/widgets/GuildFightStage.h"
#include "Game/GuildLeague/GuildASPLManager.h"
#include "Game/GuildLeague/GuildASPLScreens.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Player/UserSession.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const Tavrel::ScreenClass<GuildASPLBuZhenUITpl> kPanel{"GuildASPL/Tpl/GuildASPLBuZhenUITpl"};
const Tavrel::ScreenClass<GuildASPLBuZhenItemUITpl> kRow{"GuildASPL/Tpl/GuildASPLBuZhenItemUITpl"};
// Keys under which the pool files the spawned rows, so rows() can fetch one half without looking
// at the nodes' parents.
constexpr int kUp = 1;
constexpr int kDown = 2;

GuildASPLManager& league() { return GuildASPLManager::getInstance(); }
}  // namespace

// Rows are pooled and filled again for other members, so state is set both ways here. The member
// is copied because the click handlers need its uid and team later, after the league's list may
// have changed.
void GuildASPLBuZhenItemUITpl::SetInfo(const ProtoMessage::MsgGuildASPLMemberInfo& member) {
    _member = member;
    if (c_text_user_name) c_text_user_name->setText(member.user_name());
    if (c_text_fightpower) c_text_fightpower->setText(std::to_string(member.fight_value()));
    if (c_image_head) {
        auto face = Utils::loadUserFace(member.user_face(), ownerKey());
        c_image_head->setSprite(face);
        c_image_head->setEnabled(static_cast<bool>(face));
    }
    // The frame is a sibling of the head button, so it is looked up through the parent. Reusing an
    // existing FaceBorder keeps a refilled row from collecting one border after another.
    if (c_button_head)
        if (engine::Node* holder = c_button_head->node()->parent())
            if (engine::Node* frame = holder->find("ImageHeadBg"))
                frame->getOrAddComponent<FaceBorder>()->LoadBorder(member.user_face_frame_id(), -1);
    // Place 10 shows the digits 1 and 0; place 9 hides the first picture and shows 9 in the
    // second.
    GuildBattle::ShowCount(c_image_num_1.get(), c_image_num_2.get(), member.sequence(), ownerKey());
    if (c_button_team) c_button_team->node()->setActive(member.uid() != UserSession::uid);
}

void GuildASPLBuZhenItemUITpl::_OnClickButton_head() {
    GuildASPLBuZhenItemUITplGen::_OnClickButton_head();
    FriendProxy::getInstance().GetOhterUserInfoByTeamCidStr(_member.uid(), _member.team1());
}

void GuildASPLBuZhenItemUITpl::_OnClickButton_team() {
    GuildASPLBuZhenItemUITplGen::_OnClickButton_team();
    FriendProxy::getInstance().GetOhterUserInfoByTeamCidStr(_member.uid(), _member.team1());
}

void GuildASPLBuZhenItemUITpl::_OnClickButton_up() {
    GuildASPLBuZhenItemUITplGen::_OnClickButton_up();
    if (GuildASPLBuZhenUITpl::MayArrange()) league().RequestChangePosition(_member.uid());
}

// More than a query: a refusal also shows its toast, so call it only in answer to a tap. The role
// is checked first, so a plain member gets the text about missing power at any step. A player
// without a guild entry is refused the same way.
bool GuildASPLBuZhenUITpl::MayArrange() {
    const auto& self = GuildProxy::getInstance().Self();
    if (!self || self->postion() == 0) {
        Prompt::autoAlert(Lang::get("GUILD_MEMBER_NOPOWER"));
        return false;
    }
    const int32_t step = league().step();
    // The guild may be absent, and then it does not count as out.
    const bool out =
        league().guild && league().guild->status() == static_cast<int32_t>(ServerShared::GuildASPLGuildStatus::OUT);
    if (out || step == static_cast<int32_t>(ServerShared::GuildASPLStep::QUALIFICATION) ||
        step == static_cast<int32_t>(ServerShared::GuildASPLStep::WAITING_END)) {
        Prompt::autoAlert(Lang::get("GUILD_ASPL_CAN_NOT_BU_ZHEN"));
        return false;
    }
    return true;
}

void GuildASPLBuZhenUITpl::OnBind() {
    GuildASPLBuZhenUITplGen::OnBind();
    if (c_guildasplbuzhenitemuitpl && !_ui_pool.GetTemplateSceneObject())
        _ui_pool.SetTemplateObjectTemplate(c_guildasplbuzhenitemuitpl->node());
    if (c_text_remain_time) c_text_remain_time->node()->setActive(false);
}

void GuildASPLBuZhenUITpl::OnDestroyed() {
    _ui_pool.UnloadAllAsset();
    GuildASPLBuZhenUITplGen::OnDestroyed();
}

void GuildASPLBuZhenUITpl::OnShow() {
    GuildASPLBuZhenUITplGen::OnShow();
    // Attached before the request so that its reply is not missed. This attach also draws the list
    // already held.
    league().observer.attach(GuildASPLManager::UPDATE_GUILD_ASPL_MEMBER_INFO_LIST,
                             {this, &GuildASPLBuZhenUITpl::_UpdateInfo});
    // The false keeps an opponent reply held from before from opening the fight screen as soon as
    // the tab shows.
    league().observer.attach(GuildASPLManager::UPDATE_GUILD_ASPL_OPPONENT_INFO,
                             {this, &GuildASPLBuZhenUITpl::_UpdateOpponentInfo}, false);
    league().RequestGetMemberList();
}

void GuildASPLBuZhenUITpl::OnHide() {
    GuildASPLBuZhenUITplGen::OnHide();
    league().observer.detach(GuildASPLManager::UPDATE_GUILD_ASPL_MEMBER_INFO_LIST,
                             {this, &GuildASPLBuZhenUITpl::_UpdateInfo});
    league().observer.detach(GuildASPLManager::UPDATE_GUILD_ASPL_OPPONENT_INFO,
                             {this, &GuildASPLBuZhenUITpl::_UpdateOpponentInfo});
    _ui_pool.DespawnAllToHideLayer();
}

std::vector<GuildASPLBuZhenItemUITpl*> GuildASPLBuZhenUITpl::rows(bool up) const {
    return _ui_pool.GetActive(up ? kUp : kDown);
}

void GuildASPLBuZhenUITpl::_UpdateInfo(const engine::Any&) {
    _ui_pool.DespawnAllToHideLayer();
    const auto max =
        static_cast<std::size_t>(std::max(0, Tavrel::CommonGlobalConfig::Instance().GUILD_ASPL_BATTLE_MAX_COUNT));
    const auto& list = league().member_list;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The index in the sorted list decides, not the sequence number. With a maximum of 4, six
        // members give rows 0 to 3 above and 4 and 5 below.
        const bool up = i < max;
        auto& parent = up ? c_image_up : c_image_down;
        auto* row = _ui_pool.Spawn(parent ? parent->node() : nullptr, up ? kUp : kDown);
        if (!row) continue;
        row->SetInfo(list[i]);
        // A pooled row can return at an old position among its siblings; moving each to the end
        // keeps the list's order.
        row->node()->setAsLastSibling();
    }
    // Exactly max members leave no reserves, so the split stays hidden.
    if (c_go_split) c_go_split->node()->setActive(list.size() > max);
}

void GuildASPLBuZhenUITpl::_UpdateOpponentInfo(const engine::Any& reply) {
    const auto* info = reply.tryGet<ProtoMessage::MsgGuildASPLOpponentInfo>();
    // A payload of another type is ignored, and the last opponent is kept.
    if (!info) return;
    _opponent_info = *info;
    auto preview = std::make_shared<GuildASPLManager::PreviewMember>(_opponent_info, league().member_list);
    Tavrel::openScreen(GuildASPLFightScreen{nullptr, std::move(preview)});
}

void GuildASPLBuZhenUITpl::_OnClickButton_auto_set() {
    GuildASPLBuZhenUITplGen::_OnClickButton_auto_set();
    if (MayArrange()) league().RequestAutoSetPosition();
}

void GuildASPLBuZhenUITpl::_OnClickButton_view() {
    GuildASPLBuZhenUITplGen::_OnClickButton_view();
    // No MayArrange here: viewing the opponent is open to plain members too.
    league().RequestOpponentInfo();
}
