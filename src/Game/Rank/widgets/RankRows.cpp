/*
 * Fills the rows of the rank lists from their records. Most rows store the record and draw it, and
 * OnAwake looks up the rank badge and draws the stored record again, so a record that came before
 * the badge was known still gets its rank shown. In the fight-value, hero and dungeon rows a
 * record of the logged-in player takes part of its values from the live User profile. Names, heads
 * and frames go through the RankRows helpers, and a tap on the head asks for the profile of the
 * stored record's user.
 */
#include "Game/Rank/widgets/RankRows.h"

#include "Game/Campaign/DungeonConfig.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Player/User.h"
#include "Game/Rank/widgets/RankValueUITpl.h"
#include "Game/Rank/widgets/WidgetHelpers.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "engine/ui/RecyclingList.h"
#include "engine/util/Utf8.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UIManager.h"

using RankWidgets::setText;
using RankWidgets::show;

namespace {
// Each constant pairs a row class with its template path when it is constructed, at static
// initialisation.
const Tavrel::ScreenClass<ItemRankFightValueUITpl> kFight{"Rank/Tpl/ItemRankFightValueUITpl"};
const Tavrel::ScreenClass<ItemRankHeroUITpl> kHero{"Rank/Tpl/ItemRankHeroUITpl"};
const Tavrel::ScreenClass<ItemRankDungeonUITpl> kDungeon{"Rank/Tpl/ItemRankDungeonUITpl"};
const Tavrel::ScreenClass<ItemRankSkyTowerUITpl> kTower{"Rank/Tpl/ItemRankSkyTowerUITpl"};

// Counted in UTF-16 units, while std::string::size() counts bytes, so the two numbers must not be
// compared with each other.
constexpr size_t kNameUnits = 6;

bool isOwn(const RankInfoBase& info) { return info.user_id == User::uid; }

// The record is null until a row has been given one, and again after
// ItemRankSkyTowerUITpl::ShowSelf; a tap then sends no request.
void openProfile(const RankInfoBase* info) {
    if (info) FriendCommand::GetOtherUserInfo(info->user_id);
}
}  // namespace

namespace RankRows {

std::string NameLine(int32_t level, const std::string& name) { return "Lv." + std::to_string(level) + " " + name; }

std::string FirstSix(const std::string& name) {
    // The cut is a prefix of the name, so fewer bytes means that something was dropped.
    // "Mirabelle" becomes "Mirabe", 6 bytes against 9, and gets the dots; "Mira" comes back at its
    // full 4 bytes and stays as it is.
    std::string cut = engine::utf16Cut(name, kNameUnits);
    // A name cut short says so, as every other cut name does.
    return cut.size() < name.size() ? cut + "..." : cut;
}

// The picture and the frame are handled apart: without a head image the frame is still loaded, and
// without a button, a parent or a matching sibling the picture is still set.
void ShowHead(engine::Image* head, engine::Node* head_button, const std::string& avatar, int32_t frame_id,
              int64_t owner_key) {
    if (head) head->setSprite(Utils::loadUserFace(avatar, owner_key));
    engine::Node* parent = head_button ? head_button->parent() : nullptr;
    engine::Node* frame = nullptr;
    // The frame is found by node name, so renaming "ImageHeadBg" in a template would lose the
    // border. The loop doesn't stop at a match: with two such children the last one is used. A
    // null parent ends it before the first dereference.
    for (std::size_t i = 0; parent && i < parent->childCount(); ++i)
        if (parent->child(i)->name() == "ImageHeadBg") frame = parent->child(i);
    // Rows are recycled, so an existing FaceBorder is used again and just given the new frame.
    if (frame) Tavrel::SceneObjectEx::AddComponentIfNeeded<FaceBorder>(frame)->LoadBorder(frame_id, -1);
}

// Walks the skin table on each call; an avatar that no skin row uses gives false.
bool IsAdvancedAvatar(const std::string& avatar) {
    for (const auto& [id, row] : HeroSkinUnlockConfig::getManager().GetAllConfig())
        if (row->avatar_icon_small == avatar) return row->is_advanced;
    return false;
}

}  // namespace RankRows

// --- fight value ---

void ItemRankFightValueUITpl::OnAwake() {
    ItemRankFightValueUITplGen::OnAwake();
    // The badge has to be found before show(), which skips the rank while _rank_value is null.
    _rank_value = RankValueUITpl::On(c_rankvalueuitpl);
    show();
}

// A null record replaces the stored one but leaves the widgets as they are, because show() returns
// early.
void ItemRankFightValueUITpl::setInfo(const std::shared_ptr<RankFightValueInfo>& info) {
    _rank_info = info;
    show();
}

void ItemRankFightValueUITpl::show() {
    if (!_rank_info) return;
    const RankFightValueInfo& info = *_rank_info;
    // For the player's own record the name, fight value and face are live, so they can be newer
    // than the ranking; level, rank, frame, guild and introduction still come from the record.
    const bool own = isOwn(info);
    setText(c_text_user_name, RankRows::NameLine(info.level, RankRows::FirstSix(own ? User::name : info.user_name)));
    setText(c_text_fightpower,
            std::to_string(own ? HeroProxy::getInstance().getFightValueInBattle() : info.battle_fight_value));
    RankRows::ShowHead(c_image_head.get(), c_button_head ? c_button_head->node() : nullptr,
                       own ? User::face : info.user_avatar, info.face_frame_id, ownerKey());
    if (_rank_value) _rank_value->setRankValue(info.rank);
    setText(c_text_user_guild, Utils::GetGuildName(info.guild_name));
    setText(c_text_content, info.introduction);
}

void ItemRankFightValueUITpl::_OnClickButton_head() {
    ItemRankFightValueUITplGen::_OnClickButton_head();
    openProfile(_rank_info.get());
}

// --- hero ---

void ItemRankHeroUITpl::OnAwake() {
    ItemRankHeroUITplGen::OnAwake();
    _rank_value = RankValueUITpl::On(c_rankvalueuitpl);
    show();
}

// The index is not used, since the rank comes from the record and not from the place in the list.
void ItemRankHeroUITpl::UpdateTileListItemData(const std::shared_ptr<RankHeroInfo>& info, int) {
    _rank_info = info;
    show();
}

void ItemRankHeroUITpl::show() {
    if (!_rank_info) return;
    const RankHeroInfo& info = *_rank_info;
    // The level stands beside the hero's name here and the player's name has a text of its own,
    // uncut. The head likewise shows the hero's avatar, even in the player's own row.
    setText(c_text_level_name, RankRows::NameLine(info.level, info.hero_name));
    setText(c_text_user_name, isOwn(info) ? User::name : info.user_name);
    setText(c_text_fight_value, std::to_string(info.hero_fight_value));
    if (_rank_value) _rank_value->setRankValue(info.rank);
    RankRows::ShowHead(c_image_head.get(), c_button_head ? c_button_head->node() : nullptr, info.hero_avatar,
                       info.face_frame_id, ownerKey());
}

void ItemRankHeroUITpl::_OnClickButton_head() {
    ItemRankHeroUITplGen::_OnClickButton_head();
    openProfile(_rank_info.get());
}

// --- dungeon ---

void ItemRankDungeonUITpl::OnAwake() {
    ItemRankDungeonUITplGen::OnAwake();
    _rank_value = RankValueUITpl::On(c_rankvalueuitpl);
    show();
}

std::string ItemRankDungeonUITpl::DungeonText(int32_t dungeon_id) {
    engine::Ptr<DungeonConfig> row = DungeonConfig::Get(dungeon_id);
    if (!row) return "-";
    return std::to_string(row->map_id) + "-" + std::to_string(row->index_in_map);
}

void ItemRankDungeonUITpl::setInfo(const std::shared_ptr<RankInfoDungeon>& info) {
    _rank_info = info;
    show();
}

void ItemRankDungeonUITpl::show() {
    if (!_rank_info) return;
    const RankInfoDungeon& info = *_rank_info;
    // Here the frame and guild are live for the player's own record too, besides name and face;
    // the level and introduction stay those of the record.
    const bool own = isOwn(info);
    setText(c_text_level_name, RankRows::NameLine(info.level, own ? User::name : info.user_name));
    setText(c_text_dungeon, DungeonText(info.dungeon_id));
    if (_rank_value) _rank_value->setRankValue(info.rank);
    RankRows::ShowHead(c_image_head.get(), c_button_head ? c_button_head->node() : nullptr,
                       own ? User::face : info.user_avatar, own ? User::face_frame_id : info.face_frame_id, ownerKey());
    setText(c_text_guild_name, Utils::GetGuildName(own ? User::guild_name : info.guild_name));
    setText(c_text_content, info.introduction);
}

void ItemRankDungeonUITpl::_OnClickButton_head() {
    ItemRankDungeonUITplGen::_OnClickButton_head();
    openProfile(_rank_info.get());
}

// --- towers ---

void ItemRankSkyTowerUITpl::OnAwake() {
    ItemRankSkyTowerUITplGen::OnAwake();
    _rank_value = RankValueUITpl::On(c_rankvalueuitpl);
    // A row filled by ShowSelf keeps no record, so nothing is redrawn here. ShowSelf therefore has
    // to come after OnAwake for its badge to be set.
    if (_rank_info) setInfo(_rank_info);
}

void ItemRankSkyTowerUITpl::setInfo(const std::shared_ptr<RankSkyTowerLayerInfo>& info) {
    _rank_info = info;
    if (!info) return;
    _DoShow(info->level, info->user_name, info->tower_layer, info->rank, info->user_avatar, info->guild_name,
            info->introduction, info->face_frame_id);
}

void ItemRankSkyTowerUITpl::ShowSelf(int32_t tower_layer, int32_t rank) {
    // Dropping the record keeps an earlier player's data from being redrawn or opened by a tap on
    // what is now the player's own row.
    _rank_info.reset();
    _DoShow(User::level, User::name, tower_layer, rank, User::face, User::guild_name, User::signature,
            User::face_frame_id);
}

// Draws just what it is given, with no check for the player's own record: in the list that record
// shows the ranking's values, and live ones appear through ShowSelf.
void ItemRankSkyTowerUITpl::_DoShow(int32_t level, const std::string& name, int32_t tower_layer, int32_t rank,
                                    const std::string& avatar, const std::string& guild_name,
                                    const std::string& introduction, int32_t face_frame_id) {
    setText(c_text_level_name, RankRows::NameLine(level, name));
    setText(c_text_dungeon, std::to_string(tower_layer));
    if (_rank_value) _rank_value->setRankValue(rank);
    RankRows::ShowHead(c_image_head.get(), c_button_head ? c_button_head->node() : nullptr, avatar, face_frame_id,
                       ownerKey());
    // Set both ways, as a recycled row would otherwise keep the effect of the avatar it showed
    // before.
    if (c_gaojitouxiang_effect) c_gaojitouxiang_effect->node()->setActive(RankRows::IsAdvancedAvatar(avatar));
    setText(c_text_guild_name, Utils::GetGuildName(guild_name));
    setText(c_text_content, introduction);
}

void ItemRankSkyTowerUITpl::_OnClickButton_head() {
    ItemRankSkyTowerUITplGen::_OnClickButton_head();
    openProfile(_rank_info.get());
}
