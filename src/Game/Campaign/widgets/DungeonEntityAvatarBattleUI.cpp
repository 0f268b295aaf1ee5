/*
 * Fills a battle portrait from an entity: show() activates the node, then _setInfo() binds the
 * entity, works out the face name and frame level, and loads the sprites. The face name stays in
 * _avatar, so OnAwake and OnShow can load the same pictures again without a new entity. The battle
 * events set flags, run callbacks or start the hit shake.
 */
#include "Game/Campaign/widgets/DungeonEntityAvatarBattleUI.h"

#include <algorithm>

#include "BattleProtocol.pb.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/Heroes.h"

namespace {

constexpr int kFallbackQuality = 1;

}  // namespace

void DungeonEntityAvatarBattleUI::OnAwake() {
    DungeonEntityUITplGen::OnAwake();
    _loadPictures();
}

void DungeonEntityAvatarBattleUI::OnShow() {
    DungeonEntityUITplGen::OnShow();
    _loadPictures();
}

// Fills the list once. A missing node keeps its slot as null, so index i always stands for frame i
// + 1; if no frame at all is found the list stays empty and the next load searches again.
void DungeonEntityAvatarBattleUI::_listQualityFrames() {
    if (!_lst_img_quality_level.empty()) return;
    std::vector<engine::Ref<engine::Node>> frames;
    bool any = false;
    for (int i = 1; i <= kQualityFrames; ++i) {
        engine::Node* frame = node()->findDeep("Image_quality_level_frame_" + std::to_string(i));
        frames.emplace_back(frame);
        any = any || frame;
    }
    if (any) _lst_img_quality_level = std::move(frames);
}

engine::Image* DungeonEntityAvatarBattleUI::_avatarImage() const {
    if (c_image_avatar) return c_image_avatar.get();
    engine::Node* found = node()->findDeep("Image_avatar");
    return found ? found->getComponent<engine::Image>().get() : nullptr;
}

void DungeonEntityAvatarBattleUI::_loadPictures() {
    _listQualityFrames();
    for (int i = 0; i < static_cast<int>(_lst_img_quality_level.size()); ++i) {
        auto* frame = _lst_img_quality_level[i].get();
        auto image = frame ? frame->getComponent<engine::Image>() : nullptr;
        if (image) image->setSprite(Utils::loadSprite(kFrameFolder + std::to_string(i + 1) + ".png", ownerKey()));
    }
    engine::Image* avatar = _avatarImage();
    // Before the first _setInfo() there is no face name, so a load then sets the frame sprites
    // only.
    if (!avatar || _avatar.empty()) return;
    // A look without a picture shows the default face rather than a blank box.
    auto face = Utils::loadUserFace(_avatar, ownerKey());
    avatar->setSprite(face ? face : Utils::loadUserFace("", ownerKey()));
}

engine::Node* DungeonEntityAvatarBattleUI::skillEffectCenterTranform() {
    return c_main_content ? c_main_content->node() : node();
}

void DungeonEntityAvatarBattleUI::show(std::shared_ptr<IEntityInfo> info, bool is_enemy) {
    _is_enemy = is_enemy;
    setDir(is_enemy ? EffectDirection::FromTopToBottom : EffectDirection::FromBottomToTop);
    // Shown first: a portrait that starts hidden binds its pictures when it first wakes.
    node()->setActive(true);
    _setInfo(std::move(info));
}

void DungeonEntityAvatarBattleUI::hide() { node()->setActive(false); }

void DungeonEntityAvatarBattleUI::_setInfo(std::shared_ptr<IEntityInfo> info) {
    if (!info) return;
    bindEntity(std::move(info));
    // The message info decides the config id and skin when there is one; otherwise the entity's
    // own config id is used with skin 0.
    const int32_t cid = _msg_info ? _msg_info->config_id() : _entity_info->getCfgId();
    const int32_t skin = _msg_info ? _msg_info->skin_cid() : 0;
    _avatar = Heroes::avatar(cid, skin);
    _loadPictures();
    // Comes after _loadPictures(), which lists the frames: on an empty list no frame would be
    // switched.
    _SetQualityLevel(qualityLevelOf(cid));
}

int DungeonEntityAvatarBattleUI::qualityLevelOf(int32_t config_id) {
    HeroRef hero = Heroes::find(config_id);
    if (!hero) return kFallbackQuality;
    // Stays 0 when the config table has no row for the id, so the return line turns it into the
    // fallback: an advanced hero without a GodHeroConfig row gets 1.
    int level = 0;
    if (hero->is_main_hero) {
        level = hero->quality_level();
    } else if (hero->if_advance) {
        if (auto row = GodHeroConfig::Get(config_id)) level = row->quality_level;
    } else if (auto row = HeroConfig::Get(config_id)) {
        level = row->quality_level;
    }
    return level > 0 ? level : kFallbackQuality;
}

void DungeonEntityAvatarBattleUI::_SetQualityLevel(int quality_level) {
    _quality_level = quality_level;
    // Level 3 activates index 2 and deactivates the rest.
    for (int i = 0; i < static_cast<int>(_lst_img_quality_level.size()); ++i)
        if (auto* frame = _lst_img_quality_level[i].get()) frame->setActive(i + 1 == quality_level);
}

void DungeonEntityAvatarBattleUI::reset() {
    _control->buff_proxy.reset();
    _is_dead = false;
}

void DungeonEntityAvatarBattleUI::onBattleEnd() {
    // The callback runs before the ids are cleared, so it can still read them.
    if (on_battle_end) on_battle_end();
    entity_ids.clear();
}

void DungeonEntityAvatarBattleUI::onDead(BattleCallback anim_finish_call_back) {
    // Set before either callback runs, so both see the widget as dead.
    _is_dead = true;
    anim_finish_call_back();
    if (on_dead) on_dead(this);
}

void DungeonEntityAvatarBattleUI::playBeAttackedAnim(BattleCallback finish_call_back) {
    _hit_shake.play(this, node(), dir(), std::move(finish_call_back));
}
