/*
 * Draws a city's marker on the war map in one of two views: a name view with the holding guild,
 * and a war view with defender against attackers. EnableName switches to the first and EnableInWar
 * to the second, each from either a city record or a defender's embattlement, and only the latter
 * carries war goods. Bind prepares the toggles and name backgrounds and has to come before the
 * drawing calls, as a missing swapper is silently passed over; the war view binds itself when
 * first drawn. Further attackers go into a list that a button folds in and out.
 */
#include "Game/CountryWar/ui/CountryWarCityDescUITpl.h"

#include <stdexcept>

#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/CountryWar/CountryWarConfigs.h"
#include "Game/CountryWar/ui/CountryWarWidgets.h"
#include "Game/Guild/GuildUtils.h"
#include "engine/core/Node.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Format.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/StringUtil.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/SpriteAnimation.h"
#include "framework/ui/effects/SpriteRenderer.h"
#include "framework/ui/widgets/PanelToggleControl.h"

namespace {

using WidgetRefs::setText;

const Tavrel::ScreenClass<CountryWarCityDescUITpl> kMarker{"CountryWar/Tpl/CountryWarCityDescUITpl"};
const Tavrel::ScreenClass<CountryWarAttackGuildUITpl> kEntry{"CountryWar/Tpl/CountryWarAttackGuildUITpl"};
constexpr const char* kEntryLayout = "CountryWarAttackGuildUITpl";

constexpr const char* kPictures = "Assets/Textures/UIResources/Common/~pictures/CountryWar/";
// Limits the guild's name in the name view only; the war view writes names in full.
constexpr std::size_t kNameLength = 6;
constexpr float kFoldSeconds = 0.25f;

std::string picture(const char* name) { return std::string(kPictures) + name + ".png"; }

using WidgetRefs::show;

void setLogo(const engine::Ref<engine::Image>& image, const std::string& logo, int64_t owner) {
    if (image) image->setSprite(GuildUtils::LoadGuildLogo(logo, owner));
}

void setGoodsIcon(const engine::Ref<engine::Image>& image, int32_t goods_id, int64_t owner) {
    if (!image) return;
    image->setSprite(Utils::loadSprite(CountryWarUtils::GoodsIconPath(goods_id), owner));
    // Goods icons take the size of their picture, unlike the swapped backgrounds, which keep the
    // size of their node.
    image->setNativeSize();
}

// A side without a guild name is shown under the force name of the current map, so a row or side
// never has an empty caption on account of a missing guild.
std::string sideName(const std::string& name) {
    return name.empty() ? CountryWarUtils::GetCurrentMapForceName() : name;
}

// The index is a position in the picture list given to _swapper, so the lists in Bind and _BindWar
// and the numbers passed here must change together.
void swap(const engine::Ref<Tavrel::SpriteSwapper>& swapper, int index) {
    if (swapper) swapper->Swap(index, false);
}

template <class W>
engine::Node* nodeOf(const engine::Ref<W>& widget) {
    return widget ? widget->node() : nullptr;
}

}  // namespace

// ---- a further attacker ----

void CountryWarAttackGuildUITpl::SetInfo(int32_t, int32_t guild_index, const std::string& guild_name,
                                         const std::string& guild_logo) {
    // The number is the guild's place behind the first attacker, who stands on the marker itself:
    // the second attacker is shown as 1. The unnamed first parameter is not used.
    setText(c_guild_index, std::to_string(guild_index));
    setText(c_guild_name, sideName(guild_name));
    setLogo(c_guild_logo, guild_logo, ownerKey());
}

// ---- the marker ----

Tavrel::SpriteSwapper* CountryWarCityDescUITpl::_swapper(engine::Node* node,
                                                         std::initializer_list<const char*> pictures) {
    // A null node gives a null swapper, which swap later ignores, so a layout may leave a
    // background out.
    if (!node) return nullptr;
    auto* swapper = node->getOrAddComponent<Tavrel::SpriteSwapper>();
    swapper->set_native_size = false;
    swapper->setSwapType(Tavrel::SwapType::Image);
    // Sprites are loaded only into an empty list. A node whose component already has pictures
    // keeps them, and appending again would shift nothing but load every picture twice.
    if (swapper->_sprites.empty())
        for (const char* name : pictures) swapper->_sprites.push_back(Utils::loadSprite(picture(name), ownerKey()));
    return swapper;
}

void CountryWarCityDescUITpl::Bind() {
    if (_bound) return;
    // Set before the work begins, so a call that comes back here during the awake ends at once.
    // The generated OnAwake must run ahead of the lines below, which use the widget references.
    _bound = true;
    CountryWarCityDescUITplGen::OnAwake();
    if (c_in_war_toggle_group) _in_war_toggle = cw::oneOf(c_in_war_toggle_group->node());
    if (c_state_toggle) _state_toggle = cw::oneOf(c_state_toggle->node());
    // In these two-picture lists 0 is the player's own guild and 1 any other, matching side in
    // _EnableName.
    _guild_name_bg = _swapper(nodeOf(c_name_guild_bg), {"guild_name_own", "guild_name_other"});
    _guild_goods_bg = _swapper(nodeOf(c_name_guild_buff_root), {"goods_bg_own", "goods_bg_other"});
    _city_name_bg = _swapper(nodeOf(c_city_bg), {"city_name_own", "city_name_other"});
}

// Most cities of a map are never fought over while it is open: the war view's swappers wait for its first show.
void CountryWarCityDescUITpl::_BindWar() {
    if (_war_bound) return;
    _war_bound = true;
    // The defence lists have three places with the own picture in the first two; the drawing code
    // uses 0 for an own city and 2 for another.
    _defence_name_bg = _swapper(nodeOf(c_img_defence), {"defence_own", "defence_own", "defence_other"});
    _defence_goods_bg = _swapper(nodeOf(c_img_defence_buff_root), {"goods_bg_own", "goods_bg_own", "goods_bg_other"});
    _attack_name_bg = _swapper(nodeOf(c_img_attack), {"attack_own", "attack_other"});
    _attack_goods_bg = _swapper(nodeOf(c_img_attack_buff_root), {"goods_bg_own", "goods_bg_other"});
    // Here all three places differ: 0 when the player's guild is the first attacker, 1 when the
    // city is the player's own, 2 when neither holds.
    _vs_bg = _swapper(nodeOf(c_img_vs), {"vs_own", "vs_defend", "vs_other"});
}

// The list's rows, made the first time a city has further attackers to fold out.
const std::vector<CountryWarAttackGuildUITpl*>& CountryWarCityDescUITpl::_AttackEntries() {
    // Rows made once are reused by later redraws. Without a content node the list stays empty, and
    // the caller then lists nobody.
    if (!_attack_guilds.empty() || !c_guild_list_content) return _attack_guilds;
    for (int i = 1; i <= kListEntries; ++i) {
        engine::Node* row = engine::layout::instantiate(kEntryLayout, c_guild_list_content->node());
        // A row that can't be made ends the loop with the rows so far. The caller goes by the size
        // of the vector, so a shorter list is no problem; an entirely empty one is tried again at
        // the next call.
        if (!row) break;
        row->setName("Guild_List_" + std::to_string(i));
        _attack_guilds.push_back(Tavrel::SceneObjectEx::AddComponentIfNeeded<CountryWarAttackGuildUITpl>(row));
    }
    return _attack_guilds;
}

void CountryWarCityDescUITpl::OnShow() {
    // The goods images keep what the last redraw gave them: hiding them here would blink them off until the
    // next second's redraw.
    CountryWarCityDescUITplGen::OnShow();
}

void CountryWarCityDescUITpl::OnHide() {
    CountryWarCityDescUITplGen::OnHide();
    // Only the images are hidden, not their roots, so a redraw with goods has to show both again.
    show(c_img_defence_buff, false);
    show(c_img_attack_buff, false);
}

void CountryWarCityDescUITpl::OnAwakeFinished() {
    CountryWarCityDescUITplGen::OnAwakeFinished();
    show(c_img_defence_buff, false);
    show(c_img_attack_buff, false);
    // Decides whether the state toggle is seen at all; SetToggleState changes only which of its
    // items is chosen.
    show(c_state_toggle, !CountryWarUtils::IsInMoBaiStage());
}

void CountryWarCityDescUITpl::EnableName(int32_t city_index, const std::string& city_name,
                                         const ProtoMessage::MsgCountryWarCityInfo* city) {
    // The overloads differ only in the pointer type, so a null must arrive as a typed pointer; a
    // bare nullptr would be ambiguous and not compile. Either type throws when null, because the
    // name view can't be drawn without a holder's record.
    if (!city)
        throw std::logic_error(
            engine::format("city index = {0}, city name = {1}, MsgCountryWarCityInfo is null!", city_index, city_name));
    _EnableName(city_index, city_name, city->gid(), city->guild_name(), city->guild_logo(), 0);
}

void CountryWarCityDescUITpl::EnableName(int32_t city_index, const std::string& city_name,
                                         const ProtoMessage::MsgCountryWarEmbattleInfo* defender) {
    if (!defender)
        throw std::logic_error(engine::format("city index = {0}, city name = {1}, MsgCountryWarEmbattleInfo is null!",
                                              city_index, city_name));
    _EnableName(city_index, city_name, defender->gid(), defender->guild_name(), defender->guild_logo(),
                defender->goods_id());
}

void CountryWarCityDescUITpl::EnableInWar(int32_t city_index, const ProtoMessage::MsgCountryWarCityInfo* city,
                                          const std::vector<CountryWarEmbattlePtr>& attackers) {
    // Unlike EnableName, a null defender is accepted here: the defending side keeps what it showed
    // and the attackers are still drawn.
    if (city) _EnableInWarDefence(city_index, city->guild_name(), city->guild_logo(), 0);
    _EnableInWarAttack(city_index, attackers);
}

void CountryWarCityDescUITpl::EnableInWar(int32_t city_index, const ProtoMessage::MsgCountryWarEmbattleInfo* defender,
                                          const std::vector<CountryWarEmbattlePtr>& attackers) {
    if (defender) _EnableInWarDefence(city_index, defender->guild_name(), defender->guild_logo(), defender->goods_id());
    _EnableInWarAttack(city_index, attackers);
}

void CountryWarCityDescUITpl::SetToggleState(CountryWarCityState state) {
    if (!_state_toggle) return;
    const int index = static_cast<int>(state);
    // A state without an item in the group is ignored and the old choice stays. With three items,
    // 0 to 2 are taken, while 3 or -1 change nothing.
    if (index >= 0 && index < static_cast<int>(_state_toggle->_group_items.size())) _state_toggle->SetIndex(index);
}

// A marker without a toggle also answers 0, the same as one standing on its first item.
int CountryWarCityDescUITpl::state_index() const { return _state_toggle ? _state_toggle->current_index() : 0; }

// Looks at the root's own flag, so a marker whose parent is hidden still reports the view it was
// last put in.
bool CountryWarCityDescUITpl::in_war() const { return c_in_war_root && c_in_war_root->node()->activeSelf(); }

void CountryWarCityDescUITpl::_EnableName(int32_t city_index, const std::string& city_name, const std::string& gid,
                                          const std::string& guild_name, const std::string& guild_logo,
                                          int32_t goods_id) {
    _city_index = city_index;
    setText(c_city_name, city_name);
    const int side = GuildUtils::IsGidMine(gid) ? 0 : 1;
    // The guild plate needs both an id and a name; with either one missing it is hidden whole, and
    // its old text and logo don't matter.
    if (!gid.empty() && !guild_name.empty()) {
        swap(_guild_name_bg, side);
        swap(_guild_goods_bg, side);
        setText(c_guild_name, Tavrel::StringUtil::LimitLength(guild_name, kNameLength));
        setLogo(c_name_guild_logo, guild_logo, ownerKey());
        show(c_name_guild_logo, true);
        show(c_name_guild_root, true);
    } else {
        show(c_name_guild_root, false);
    }
    // Outside the branch above, since a city without a guild plate still needs the background of
    // its own name chosen.
    swap(_city_name_bg, side);
    if (goods_id != 0) {
        setGoodsIcon(c_name_guild_buff, goods_id, ownerKey());
        show(c_name_guild_buff, true);
        show(c_name_guild_buff_root, true);
    } else {
        show(c_name_guild_buff_root, false);
    }
    // Leaves the war view. _EnableInWarAttack does the reverse, hiding the guild plate and showing
    // this root.
    show(c_in_war_root, false);
}

void CountryWarCityDescUITpl::_EnableInWarDefence(int32_t city_index, const std::string& guild_name,
                                                  const std::string& guild_logo, int32_t goods_id) {
    _BindWar();
    _city_index = city_index;
    // A city index without a config row leaves the name as it stands.
    if (auto row = CountryWarCityConfig::Get(city_index)) setText(c_city_name, row->name());
    setText(c_defence_name, sideName(guild_name));
    const bool own = CountryWarUtils::IsOwnCity(city_index);
    swap(_city_name_bg, own ? 0 : 1);
    // Index 2, not 1, for another's city, because the defence lists have the own picture twice.
    swap(_defence_name_bg, own ? 0 : 2);
    swap(_defence_goods_bg, own ? 0 : 2);
    setLogo(c_defence_icon, guild_logo, ownerKey());
    if (goods_id != 0) {
        setGoodsIcon(c_img_defence_buff, goods_id, ownerKey());
        // The image needs showing by itself, as OnHide and OnAwakeFinished switch it off
        // separately from its root.
        show(c_img_defence_buff, true);
    }
    show(c_img_defence_buff_root, goods_id != 0);
}

void CountryWarCityDescUITpl::_EnableInWarAttack(int32_t city_index,
                                                 const std::vector<CountryWarEmbattlePtr>& attackers) {
    // The first attacker is read without a further test below, so an empty list must stop here.
    // EnableInWar has drawn the defending side by then.
    if (attackers.empty()) throw std::invalid_argument("embattle_infos at least need one param!");
    _BindWar();
    const auto& first = *attackers.front();
    const bool mine = GuildUtils::IsGidMine(first.gid());
    swap(_attack_name_bg, mine ? 0 : 1);
    swap(_attack_goods_bg, mine ? 0 : 1);
    // The own city is tested first, so defending takes precedence over the first attacker's guild.
    // An own city gives 1, another's city attacked first by the player's guild 0, and a fight
    // between others 2.
    swap(_vs_bg, CountryWarUtils::IsOwnCity(city_index) ? 1 : (mine ? 0 : 2));
    setText(c_attack_name, sideName(first.guild_name()));
    setLogo(c_attack_icon, first.guild_logo(), ownerKey());
    if (_in_war_toggle) _in_war_toggle->SetIndex(CountryWarUtils::IsEmbattleInBattle(&first) ? 1 : 0);
    if (attackers.size() < 2) {
        show(c_guild_list_root, false);
    } else {
        show(c_guild_list_root, true);
        const auto& entries = _AttackEntries();
        // All rows go off first, because an earlier redraw may have used more of them than this
        // one will.
        for (auto* entry : entries) entry->node()->setActive(false);
        // The list holds five: the sixth attacker and later ones stay behind the first five.
        const std::size_t listed = std::min(attackers.size() - 1, entries.size());
        // k counts in attackers, where 0 is the guild already on the marker, so row k - 1 shows
        // attacker k. With four attackers, listed is min(3, 5) = 3 and the rows show attackers 1
        // to 3; with eight it is min(7, 5) = 5, and attackers 6 and 7 are not listed.
        for (std::size_t k = 1; k <= listed; ++k) {
            CountryWarAttackGuildUITpl* entry = entries[k - 1];
            entry->node()->setActive(true);
            entry->SetInfo(city_index, static_cast<int32_t>(k), attackers[k]->guild_name(), attackers[k]->guild_logo());
        }
    }
    if (first.goods_id() != 0) {
        setGoodsIcon(c_img_attack_buff, first.goods_id(), ownerKey());
        show(c_img_attack_buff, true);
    }
    show(c_img_attack_buff_root, first.goods_id() != 0);
    SetToggleState(CountryWarUtils::GetCityState(city_index));
    show(c_name_guild_root, false);
    show(c_in_war_root, true);
}

void CountryWarCityDescUITpl::_OnClickGuild_List_Btn() {
    CountryWarCityDescUITplGen::_OnClickGuild_List_Btn();
    // A fold still running is brought to its end before the scales are read. Read halfway, a
    // content scale of 0.4 would count as open, and a button caught at 0.3 would be sent to -0.3
    // and stay shrunken.
    if (_content_tween) _content_tween->complete();
    if (_button_tween) _button_tween->complete();
    if (c_guild_list_content) {
        engine::Node* content = c_guild_list_content->node();
        const glm::vec3 scale = content->localScale();
        // Zero is the folded state, so the list's own scale remembers whether it is open and no
        // flag is kept. The exact comparison relies on the finished tween having set its end
        // value.
        const float to = scale.y == 0 ? 1.0f : 0.0f;
        _content_tween = &engine::tween::scale(content, glm::vec3{scale.x, to, scale.z}, kFoldSeconds)
                              .setEase(engine::Ease::OutBack);
    }
    if (c_guild_list_btn) {
        engine::Node* button = c_guild_list_btn->node();
        const glm::vec3 scale = button->localScale();
        // Negating y mirrors the button top to bottom, from 1 to -1 and back at the next tap, in
        // step with the list.
        _button_tween = &engine::tween::scale(button, glm::vec3{scale.x, -scale.y, scale.z}, kFoldSeconds)
                             .setEase(engine::Ease::Linear);
    }
}
