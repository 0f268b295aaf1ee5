/*
 * Draws one row of the damage ranking from the record it is given. SetInfo stores the record and
 * redraws, and OnAwake draws too, so the order of those two calls does not matter. A tap on the
 * head uses the same stored record to ask for that player's info.
 */
#include "Game/Rank/widgets/RankDialogBindings.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Player/User.h"
#include "Game/Rank/widgets/RankRows.h"
#include "Game/Rank/widgets/RankValueUITpl.h"
#include "Game/Rank/widgets/WidgetHelpers.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UIManager.h"

using RankWidgets::setText;
using RankWidgets::show;

namespace {
const Tavrel::ScreenClass<ItemRankDamageUITpl> kDamageRow{"HeroPractice/Tpl/ItemRankDamageUITpl"};

// The name of the guild the player is in now, as the guild holder keeps it; empty without one.
std::string heldGuildName() {
    const auto& guild = GuildProxy::getInstance().Guild();
    return guild ? guild->name() : std::string{};
}

}  // namespace

void ItemRankDamageUITpl::OnAwake() {
    ItemRankDamageUITplGen::OnAwake();
    _rank_value = RankValueUITpl::On(c_rankvalueuitpl);
    // Draws a record that was set before the row woke, now with the rank badge found.
    show();
}

void ItemRankDamageUITpl::SetInfo(const std::shared_ptr<RankChallengeBossDamageInfo>& info) {
    _rank_info = info;
    show();
}

void ItemRankDamageUITpl::show() {
    // Without a record the row keeps whatever it showed before.
    if (!_rank_info) return;
    const RankChallengeBossDamageInfo& info = *_rank_info;
    // The player's own row takes level, name, face, guild and frame from the live data: a record
    // saved at level 34 reads "Lv.35" once User::level is 35. Damage, rank and introduction come
    // from the record in either case.
    const bool own = info.user_id == User::uid;
    setText(c_text_damage_value, std::to_string(info.damage_value));
    if (_rank_value) _rank_value->setRankValue(info.rank);
    setText(c_text_user_name, RankRows::NameLine(own ? User::level : info.level, own ? User::name : info.user_name));
    if (c_image_head) c_image_head->setSprite(Utils::loadUserFace(own ? User::face : info.user_avatar, ownerKey()));
    setText(c_text_user_guild, Utils::GetGuildName(own ? heldGuildName() : info.guild_name));
    if (c_image_head_bg)
        Tavrel::SceneObjectEx::AddComponentIfNeeded<FaceBorder>(c_image_head_bg->node())
            ->LoadBorder(own ? User::face_frame_id : info.face_frame_id, -1);
    setText(c_text_content, info.introduction);
}

void ItemRankDamageUITpl::_OnClickButton_head() {
    ItemRankDamageUITplGen::_OnClickButton_head();
    if (_rank_info) FriendCommand::GetOtherUserInfo(_rank_info->user_id);
}
