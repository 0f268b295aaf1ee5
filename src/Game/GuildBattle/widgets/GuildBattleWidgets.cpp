/*
 * Drives the choice row, guild logos, member rows, hero slots and digit counts of the guild battle
 * screens. A member row is bound once by bindRow, then filled by ShowUser or ShowPreview, which
 * pass each hero to its slot and set a full bar. During a replay RefreshAlive and AllEntityFight
 * switch the slots between ring and shade, while RefreshHpDuringTime starts a chain of delayed
 * calls that lowers the bar. HpDrain holds the arithmetic of that chain and knows nothing of
 * widgets.
 */
#include <algorithm>

#include "Game/Battle/EntityInfo.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Guild/GuildUtils.h"
#include "Game/GuildBattle/widgets/BracketTile.h"
#include "Game/GuildBattle/widgets/GuildFightRows.h"
#include "Game/GuildBattle/widgets/GuildFightStage.h"
#include "Game/GuildBattle/widgets/GuildWarSelectItemUITpl.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/Heroes.h"
#include "engine/tween/Tweens.h"
#include "framework/assets/MaterialUtil.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/EngineUIEx.h"
#include "framework/ui/text/Lang.h"
#include "protocol/GameUtils.h"

namespace {
const Tavrel::ScreenClass<GuildWarSelectItemUITpl> kSelectItem{"GuildWar/Tpl/GuildWarSelectItemUITpl"};
const Tavrel::ScreenClass<DuizhanUITpl> kTile{"GuildWar/Tpl/DuizhanUITpl"};
const Tavrel::ScreenClass<GuildWarEntityUITpl> kEntity{"GuildWar/Tpl/GuildWarEntityUITpl"};
const Tavrel::ScreenClass<HongUITpl> kHong{"GuildWar/Tpl/HongUITpl"};
const Tavrel::ScreenClass<LanUITpl> kLan{"GuildWar/Tpl/LanUITpl"};
// The same layout path as kHong, under a class that differs from the red row only in how it words
// names.
const Tavrel::ScreenClass<GuildBattleMemberUITpl> kBattleMember{"GuildWar/Tpl/HongUITpl"};

// HpDrain::Make divides by this and _refresh waits for it, so both must use the same value for a
// drain to last the requested time.
constexpr float kTickSeconds = 0.05f;
constexpr int kSlots = 6;

// The range matches the seven quality frames of a hero slot; 0 or 8 falls back to 1, so that some
// frame is shown.
int32_t qualityOr1(int32_t q) { return q >= 1 && q <= 7 ? q : 1; }
}  // namespace

// --- choice row

void GuildWarSelectItemUITpl::SetInfo(int32_t area_id, const std::string& text,
                                      engine::Callback<void(int32_t)> callback) {
    _area_id = area_id;
    _call_back = std::move(callback);
    c_text_content->setText(text);
}

void GuildWarSelectItemUITpl::SetDefault(bool is_default) { c_flag_select->node()->setActive(is_default); }

void GuildWarSelectItemUITpl::_OnClickbutton_select() {
    GuildWarSelectItemUITplGen::_OnClickbutton_select();
    if (_call_back) _call_back(_area_id);
    // The mark is set after the callback because the owner clears the marks of its rows in there;
    // set earlier, this row's mark could be wiped as well.
    SetDefault(true);
}

// --- bracket tile

namespace GuildBattle {

void ShowGuildLogo(engine::Image* image, const std::string& logo, bool grey, int64_t owner_key) {
    if (!image) return;
    Tavrel::EngineUIEx::setImage(image, GuildUtils::LoadGuildLogo(logo, owner_key));
    Tavrel::EngineUIEx::SetGrey(image, grey);
}

// --- member rows

HpDrain HpDrain::Make(int64_t total, int64_t begin, int64_t end, float seconds) {
    HpDrain d;
    d.total = total;
    d.begin = begin;
    d.end = end;
    // A time shorter than one tick gives a count of 0. The guard below then avoids dividing by
    // zero, and the first Tick goes straight to the end.
    d.count = static_cast<int32_t>(seconds / kTickSeconds);
    d.step = d.count == 0 ? 0 : static_cast<int64_t>(static_cast<int32_t>(begin - end) / d.count);
    return d;
}

// The value is worked out from begin each time, and the call after the last counted step lands
// exactly on end. That absorbs the remainder of the whole-number step: from 1000 to 1 in 20 ticks
// the step is 999 / 20 = 49, the twentieth call gives 20, and the next gives 1 and returns false.
bool HpDrain::Tick(int64_t& value) {
    if (count < 1) {
        value = end;
        return false;
    }
    --count;
    ++added;
    value = begin - step * added;
    return true;
}

void MemberRowCore::bindRow(engine::Node* die_effect, engine::Slider* bar, engine::Text* name,
                            const std::vector<engine::Node*>& slot_nodes) {
    _die_effect = die_effect;
    _bar = bar;
    _name = name;
    // The slider serves as a health display, so the player must not be able to drag it.
    if (bar) bar->setInteractable(false);
    // Cleared first so that binding again does not double the slots. A missing node still takes an
    // entry, as null, because slot i must stay matched with hero i.
    _list_entity.clear();
    for (engine::Node* slot : slot_nodes)
        _list_entity.emplace_back(slot ? Tavrel::SceneObjectEx::AddComponentIfNeeded<GuildWarEntityUITpl>(slot)
                                       : nullptr);
}

void MemberRowCore::ShowUser(const ReplayUser& user) {
    if (auto* name = _name.get()) name->setText(displayName(user.name));
    // Kept for RefreshAlive, which finds the hero of slot i at index i here. When the slots are
    // drawn from entities instead, both lists therefore need the same order.
    _hero_cids = user.hero_cids;
    _battle_entity_list = user.entities;
    for (int i = 0; i < static_cast<int>(_list_entity.size()); ++i) {
        auto* slot = _list_entity[i].get();
        if (!slot) continue;
        // Battle entities take precedence; the hero ids fill the slots only when there are no
        // entities. Slots past the end of the chosen list are switched off.
        bool used = user.entities.empty() ? i < static_cast<int>(user.hero_cids.size())
                                          : i < static_cast<int>(user.entities.size());
        slot->ControlSelf(used);
        if (!used) continue;
        if (user.entities.empty())
            slot->Show(user.hero_cids[i]);
        else
            slot->Show(user.entities[i]);
        // Clears a ring or shade left from the previous member, since rows are filled again and
        // again.
        slot->Hidden();
    }
    UpdateHp(user.total_hp, user.total_hp);
}

void MemberRowCore::ShowPreview(const std::string& name, const std::string& team) {
    if (auto* text = _name.get()) text->setText(displayName(name));
    std::vector<int32_t> cids;
    size_t start = 0;
    // Cuts the team at each bar: "101|102" gives "101" with start moving to 4, then "102", where
    // no further bar is found and the loop ends. An empty team skips the loop, so every slot is
    // switched off.
    while (!team.empty() && start <= team.size()) {
        size_t bar = team.find('|', start);
        std::string piece = team.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        try {
            cids.push_back(ServerShared::GameUtils::parseDecimal(piece));
        } catch (const std::exception&) {
            // A piece that is no number leaves its slot empty.
        }
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    for (int i = 0; i < static_cast<int>(_list_entity.size()); ++i) {
        auto* slot = _list_entity[i].get();
        if (!slot) continue;
        bool used = i < static_cast<int>(cids.size());
        slot->ControlSelf(used);
        if (!used) continue;
        slot->Show(cids[i]);
        slot->Hidden();
    }
    // A preview carries no health figures, so 1 of 1 simply fills the bar.
    UpdateHp(1, 1);
}

void MemberRowCore::AllEntityFight(bool fighting) {
    for (auto& slot : _list_entity)
        if (auto* s = slot.get()) s->GoToFight(fighting);
}

void MemberRowCore::RefreshAlive(const std::vector<int32_t>& alive_cids) {
    const auto& cids = _hero_cids;
    // Slots without a hero id are left as they are. With heroes 101 and 102 and only 102 alive,
    // slot 0 gets the shade and slot 1 the ring.
    for (int i = 0; i < kSlots && i < static_cast<int>(cids.size()) && i < static_cast<int>(_list_entity.size()); ++i)
        if (auto* s = _list_entity[i].get())
            s->GoToFight(std::find(alive_cids.begin(), alive_cids.end(), cids[i]) != alive_cids.end());
}

void MemberRowCore::UpdateHp(int64_t total, int64_t remain) {
    if (auto* bar = _bar.get()) {
        bar->setRange(0, static_cast<float>(total));
        bar->setValueWithoutNotify(static_cast<float>(remain));
    }
}

float MemberRowCore::barValue() const { return _bar ? _bar->value() : 0.0f; }
float MemberRowCore::barMax() const { return _bar ? _bar->maxValue() : 0.0f; }

void MemberRowCore::RefreshHpDuringTime(int64_t total, int64_t begin, int64_t end, float seconds) {
    // Stops the pending call of an earlier drain; otherwise two chains would advance the same
    // _drain and it would run too fast.
    if (auto* tick = _tick.get()) tick->kill();
    _drain = HpDrain::Make(total, begin, end, seconds);
    if (auto* bar = _bar.get()) {
        bar->setValueWithoutNotify(static_cast<float>(begin));
        bar->setRange(0, static_cast<float>(total));
        // Written again because the first write was made while the bar still had its old range.
        bar->setValueWithoutNotify(static_cast<float>(begin));
    }
    _refresh();
}

void MemberRowCore::_refresh() {
    // A hidden row stops where it is.
    if (!rowNode()->activeInHierarchy()) return;
    // Each call is good for one tick and books the next through _refresh. _tick holds the latest
    // one, so that a new drain can cancel it.
    _tick = &engine::tween::delayedCall(kTickSeconds, {&lifeOwner(), [this] {
                                                           // The row may have been hidden during the wait. The
                                                           // chain then ends here, and showing the row again
                                                           // does not resume it; that takes another
                                                           // RefreshHpDuringTime.
                                                           if (!rowNode()->activeInHierarchy()) return;
                                                           int64_t value = 0;
                                                           bool more = _drain.Tick(value);
                                                           if (auto* bar = _bar.get())
                                                               bar->setValueWithoutNotify(static_cast<float>(value));
                                                           // The bar has already received the value, so when
                                                           // Tick returns false the exact end is on display and
                                                           // nothing more is booked.
                                                           if (more) _refresh();
                                                       }});
}

void MemberRowCore::SetDieEffect(bool shown) {
    if (auto* effect = _die_effect.get()) effect->setActive(shown);
}

// --- replay scene

engine::Shared<engine::Sprite> LoadDigit(int32_t digit, int64_t owner_key) {
    return Utils::loadSprite(std::string(Utils::kPictureRoot) + "Digit/" + std::to_string(digit) + ".png", owner_key);
}

void ShowCount(engine::Image* tens, engine::Image* ones, int32_t count, int64_t owner_key) {
    // Hidden first, so that a drop from 10 to 9 leaves no old tens digit. 23 shows 2 and 3, 7
    // shows the ones image alone, and a negative count shows 0.
    if (tens) tens->node()->setActive(false);
    if (count > 9 && tens) {
        Tavrel::EngineUIEx::setImage(tens, LoadDigit(count / 10 % 10, owner_key));
        tens->node()->setActive(true);
    }
    if (ones) Tavrel::EngineUIEx::setImage(ones, LoadDigit(std::max(count, 0) % 10, owner_key));
}

}  // namespace GuildBattle

std::string GuildBattleMemberUITpl::displayName(const std::string& raw) const { return Lang::get(raw); }

// --- hero slot

void GuildWarEntityUITpl::OnAwake() {
    GuildWarEntityUITplGen::OnAwake();
    // Filled after the base call, which binds the frame images. Order matters: index k holds the
    // frame of quality k + 1.
    if (_lst_img_quality_level.empty())
        _lst_img_quality_level = {c_image_quality_level_frame_1, c_image_quality_level_frame_2,
                                  c_image_quality_level_frame_3, c_image_quality_level_frame_4,
                                  c_image_quality_level_frame_5, c_image_quality_level_frame_6,
                                  c_image_quality_level_frame_7};
}

void GuildWarEntityUITpl::Show(int32_t hero_cid) {
    Tavrel::EngineUIEx::setImage(c_image_avatar.get(), Utils::loadUserFace(Heroes::avatar(hero_cid, 0), ownerKey()));
    // Only the player's own heroes show their quality; another's hero, or one without a row, gets frame 1.
    HeroRef hero = Heroes::find(hero_cid);
    _SetQualityLevel(hero ? qualityOr1(hero->quality_level()) : 1);
}

void GuildWarEntityUITpl::Show(const ProtoMessage::MsgBattleEntityInfo& entity) {
    // The factory is given a pointer to a local copy, as the entity itself is const here.
    ProtoMessage::MsgBattleEntityInfo copy = entity;
    auto info = EntityInfoFactory::createEntityInfo(&copy);
    Tavrel::EngineUIEx::setImage(c_image_avatar.get(),
                                 Utils::loadUserFace(info ? info->getAvatarPath() : std::string(), ownerKey()));
    int32_t q = 1;
    // Only entities of type 1 are looked up in the hero table; other types, and ids without a row,
    // keep quality 1.
    if (entity.entity_type() == 1)
        if (auto row = HeroConfig::Get(entity.config_id())) q = qualityOr1(row->quality_level);
    _SetQualityLevel(q);
}

void GuildWarEntityUITpl::_SetQualityLevel(int32_t q) {
    _quality = q;
    // At most one frame is lit, and the others are switched off in the same pass, so a reused slot
    // shows no earlier quality.
    for (int k = 0; k < static_cast<int>(_lst_img_quality_level.size()); ++k)
        if (auto* frame = _lst_img_quality_level[k].get()) frame->node()->setActive(k + 1 == q);
}

// Ring and shade are exact opposites here; Hidden is the way to show neither.
void GuildWarEntityUITpl::GoToFight(bool fighting) {
    c_image_shade->node()->setActive(!fighting);
    c_circle_effect->node()->setActive(fighting);
}

void GuildWarEntityUITpl::Hidden() {
    c_image_shade->node()->setActive(false);
    c_circle_effect->node()->setActive(false);
}

void GuildWarEntityUITpl::ControlSelf(bool shown) { node()->setActive(shown); }
