/*
 * Draws the awake and skin star panels of a hero and turns a tap on a star into a request to light
 * it. A tap checks the hero's palace record, remembers the star or skin quality in
 * _lineup_star_pos, and sends a HeroPalaceCommand. The reply comes back through Observer, and each
 * star concerned sends a light flying to the glareness number. When a light has landed and a short
 * delay has passed, the page and the panel redraw from the record and the remembered value is
 * cleared. Observers are attached in OnShow and detached in OnHide, so a hidden panel starts no
 * flights.
 */
#include "Game/HeroArchive/ui/HeroPalacePanels.h"

#include <algorithm>
#include <set>

#include "Game/Common/PictureUtils.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/widgets/AttributeWidgets.h"
#include "Game/HeroArchive/HeroPalaceProxy.h"
#include "Game/HeroArchive/PalaceConfigs.h"
#include "Game/HeroArchive/ui/FavorWidgets.h"
#include "Game/HeroArchive/ui/HeroPalaceUIScene.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/assets/EffectController.h"
#include "framework/core/Global.h"
#include "framework/core/MathUtil.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
// A prefix rather than a folder: the sprite number and ".png" are appended, so a lit star loads
// the file ending in imgj_xkbh_star2.png.
constexpr const char* kStarFolder = "Assets/Textures/UIResources/Common/~pictures/HeroPalace/imgj_xkbh_star";
// These values are part of the sprite file names, so renumbering them changes which picture loads.
// Above means the hero's awake count has not got to that star, reached means it has but the star
// is not lit.
constexpr int kStarAbove = 1, kStarLit = 2, kStarReached = 3;
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// The glow on each lit awake star, the flash on a star just lit, and the two lights.
constexpr const char* kLitStarEffect = "shoujidianji_Effect";
constexpr const char* kJustLitEffect = "bihushengji_Effect";
constexpr float kEffectLife = 10, kJustLitLife = 1.2f;
constexpr PalaceLightFlight kAwakeLight{"shoujilizi_Effect_blue", "shoujibao_Effect_blue"};
constexpr PalaceLightFlight kSkinLight{"shoujilizi_Effect_yellow", "shoujibao_Effect"};
// The bend of a flight lies within this many units aside and up or down of its start.
constexpr int kBendX = 150, kBendY = 60;
// Flights last from 0.31 to 0.49 seconds.
constexpr float kFlightBase = 0.3f, kFlightStep = 0.01f;

HeroPalaceProxy& palace() { return HeroPalaceProxy::getInstance(); }

// A panel's own generator, seeded once from the game's random source so that runs repeat.
engine::Random seededGenerator() {
    // Only the seed comes from the global source. Later draws leave the global sequence alone,
    // however many lights fly.
    engine::Random random;
    random.seed(engine::Random::global().next());
    return random;
}

// Gives the key under which a skin row registers its red dot. Quality 2 maps to index 0, GREEN,
// and quality 6 to index 4, RED; the range check keeps any other quality from indexing outside the
// array.
const char* skinStarName(int32_t quality) {
    static const char* const names[] = {"GREEN", "BLUE", "PURPLE", "ORANGE", "RED"};
    return quality >= 2 && quality <= 6 ? names[quality - 2] : "";
}
}  // namespace

// ---- effects and flights

Tavrel::EffectController* PalaceEffects::Play(const char* name, engine::Node* parent, bool auto_destroy, float life) {
    // Returns null when there is no effect manager, no parent or no effect, so callers must test
    // the result. What does play is also put in the list, which is how DestroyAll finds it later.
    auto* manager = Tavrel::UIEffectManager::Instance();
    if (!manager || !parent) return nullptr;
    Tavrel::EffectController* fx = manager->Play(name, parent, true, auto_destroy, 0, life);
    if (fx) _list.emplace_back(fx);
    return fx;
}

// Entries whose effect has already gone are skipped. The tween on the root is killed before the
// effect is destroyed, so a light in the air does not reach its completion step and its landed
// callback is not scheduled.
void PalaceEffects::DestroyAll() {
    for (const auto& fx : _list) {
        if (!fx) continue;
        if (engine::Node* root = fx->Root()) engine::tween::killTweensOf(root);
        fx->DestroyFX();
    }
    _list.clear();
}

// Runs in three steps: the light flies along a curve, a burst plays where it arrives, and landed
// runs after the delay. The effects list is captured by reference, so it must live as long as
// owner does; both panels pass themselves and their own member.
void PalaceLightFlight::Launch(engine::Object& owner, engine::Node* panel, PalaceEffects& effects,
                               engine::Random& random, glm::vec2 from, glm::vec2 to,
                               engine::Callback<void()> landed) const {
    // auto_destroy is false here, so the light stays in the list's care until a refresh or a hide
    // calls DestroyAll.
    Tavrel::EffectController* light = effects.Play(fly, panel, false, kEffectLife);
    engine::Node* moving = light ? light->Root() : nullptr;
    // With no light to move, landed is still scheduled kRefreshDelay from now, so the redraw
    // happens and the remembered star is cleared even though nothing flies.
    if (!moving) return Tavrel::Global::Instance()->registerScheduleOnce(kRefreshDelay, std::move(landed));
    moving->setWorldPosition(from);
    // Read back after the world position is set, because the path is given in the local space of
    // the light's parent. The bend is an offset from this point, and the world target is converted
    // to the same space below.
    const glm::vec2 start = moving->localPosition();
    const glm::vec2 bend = start + glm::vec2(static_cast<float>(random.range(-kBendX, kBendX)),
                                             static_cast<float>(random.range(-kBendY, kBendY)));
    const glm::vec2 end = moving->parent() ? moving->parent()->toLocal(to) : to;
    // A draw of 1 gives 0.31 seconds and a draw of 19 gives 0.49. This draw comes from MathUtil,
    // not from the generator passed in, which shapes only the bend.
    const float seconds = static_cast<float>(Tavrel::MathUtil::random(1, 20)) * kFlightStep + kFlightBase;
    // The callback outlives this call, so it takes its own reference to the panel and its own copy
    // of the burst name instead of reaching through this struct.
    engine::Ref<engine::Node> held_panel(panel);
    const char* burst_name = burst;
    engine::tween::path(moving, {bend, end}, seconds, engine::PathKind::CatmullRom)
        .setEase(engine::Ease::Linear)
        .onComplete({&owner, [&effects, held_panel, burst_name, to, landed] {
                         // If the panel's node is gone by the time the light arrives, neither the
                         // burst nor landed follows.
                         if (!held_panel) return;
                         if (Tavrel::EffectController* fx =
                                 effects.Play(burst_name, held_panel.get(), false, kEffectLife))
                             if (engine::Node* root = fx->Root()) root->setWorldPosition(to);
                         // Scheduled whether or not the burst could play. From here on DestroyAll
                         // no longer stops it, since it ends only effects and their tweens, so
                         // landed may run after the panel was hidden and has to check for that.
                         Tavrel::Global::Instance()->registerScheduleOnce(kRefreshDelay, landed);
                     }});
}

// ---- awake row

void HeroPalaceAwakeAddAttrUITpl::OnAwake() {
    HeroPalaceAwakeAddAttrUITplGen::OnAwake();
    _item_attr1 = FavorWidgets::attributeRow<ItemAttributeUITpl>(c_itemattributeuitpl1);
    _item_attr2 = FavorWidgets::attributeRow<ItemAttributeUITpl>(c_itemattributeuitpl2);
}

// A null config leaves the attribute values as they were but still sets the colours, so a star
// without a configured bonus is greyed or whitened like the others.
void HeroPalaceAwakeAddAttrUITpl::ShowAttribute(const HeroAwakeLightupConfig* config, bool already_lineup) {
    if (config && _item_attr1)
        _item_attr1->SetAttribute(config->attr_type_type, config->attr_type, config->attr_value, true);
    if (config && _item_attr2)
        _item_attr2->SetAttribute(config->attr_type_type2, config->attr_type2, config->attr_value2, true);
    if (_item_attr1) _item_attr1->SetColor(already_lineup);
    if (_item_attr2) _item_attr2->SetColor(already_lineup);
    if (c_text_all_hero) c_text_all_hero->setColor(already_lineup ? kWhite : kGrey);
}

// ---- awake panel

void HeroPalaceXcbhPanelUITpl::OnAwake() {
    HeroPalaceXcbhPanelUITplGen::OnAwake();
    // Index 0 is the image for a hero with two stars and index 3 the one for five. _RefreshInfo
    // relies on this offset of 2 when it picks the one to show.
    _list_lianxian = {c_image_lianxian_2, c_image_lianxian_3, c_image_lianxian_4, c_image_lianxian_5};
    _list_image_star = {c_image_star_1, c_image_star_2, c_image_star_3, c_image_star_4, c_image_star_5};
    if (c_heropalaceawakeaddattruitpl) _pool.SetTemplateObjectTemplate(c_heropalaceawakeaddattruitpl->node());
    const std::array<engine::Ref<engine::Image>, kStars> dots = {c_image_rp_1, c_image_rp_2, c_image_rp_3, c_image_rp_4,
                                                                 c_image_rp_5};
    // The red dot key is the star number counted from 1, so dots[0] is registered as "1". Whatever
    // raises these dots has to use the same numbering.
    for (int i = 0; i < kStars; ++i)
        if (dots[static_cast<std::size_t>(i)])
            Tavrel::RedDotManager::instance().RegistRedDotSceneObject(Tavrel::RedDotNodes::HERO_PALACE_AWAKE_SLOT,
                                                                      std::to_string(i + 1),
                                                                      dots[static_cast<std::size_t>(i)]->node());
}

// The refresh comes last and reads everything from the palace record and the hero, so changes made
// while the panel was hidden show up here.
void HeroPalaceXcbhPanelUITpl::OnShow() {
    HeroPalaceXcbhPanelUITplGen::OnShow();
    Observer::getInstance().attach(ObserverCode::HERO_PALACE_LINEUP_AWAKE_STAR,
                                   {this, &HeroPalaceXcbhPanelUITpl::_ShowLineupSucc}, false);
    Observer::getInstance().attach(ObserverCode::HERO_PALACE_ONEKEY_LINEUP_ALL_STAR,
                                   {this, &HeroPalaceXcbhPanelUITpl::_ShowOneKeySucc}, false);
    _RefreshInfo();
}

// Each detach names the same code and method as its attach in OnShow; the two lists must change
// together.
void HeroPalaceXcbhPanelUITpl::OnHide() {
    Observer::getInstance().detach(ObserverCode::HERO_PALACE_LINEUP_AWAKE_STAR,
                                   {this, &HeroPalaceXcbhPanelUITpl::_ShowLineupSucc});
    Observer::getInstance().detach(ObserverCode::HERO_PALACE_ONEKEY_LINEUP_ALL_STAR,
                                   {this, &HeroPalaceXcbhPanelUITpl::_ShowOneKeySucc});
    _list_effect_controller.DestroyAll();
    // A light cut short by the hide never lands, so nothing else forgets the star it was for.
    _lineup_star_pos = 0;
    // The id is the key the rows were spawned under in _RefreshInfo, and rows() asks for the same
    // one.
    _pool.Despawn(static_cast<int>(id()));
    HeroPalaceXcbhPanelUITplGen::OnHide();
}

void HeroPalaceXcbhPanelUITpl::OnDestroyed() {
    _pool.UnloadAllAsset();
    HeroPalaceXcbhPanelUITplGen::OnDestroyed();
}

// Draws the panel twice over from the same data: one bonus row per star the quality allows, then
// the fixed star buttons. It can be called at any time while shown, as it first clears what the
// last call made, including lights still flying.
void HeroPalaceXcbhPanelUITpl::_RefreshInfo() {
    // Rows and effects are made anew on every refresh.
    _list_effect_controller.DestroyAll();
    _pool.UnloadAllAsset();
    const int32_t cid = palace().GetShowHeroCid();
    engine::Ptr<HeroPalace> record = palace().GetHeroPalace(cid);
    engine::Ptr<HeroConfig> config = HeroConfig::Get(cid);
    HeroRef hero = Heroes::find(cid);
    const int32_t quality_level = config ? config->quality_level : 0;
    const int32_t max = HeroAwakeConfig::getManager().getAwakeCountMax(quality_level);
    // A hero the player lacks, or one without awake info, counts as awake 0, so no star is
    // reached.
    const int32_t awake = hero && hero->awake_info ? hero->awake_info->awake() : 0;
    auto lit = [&](int32_t star) { return record && record->IfLineUpAwakeStar(star); };
    engine::Node* parent = c_content_layout ? c_content_layout->node() : nullptr;
    for (int32_t star = 1; star <= max; ++star)
        if (HeroPalaceAwakeAddAttrUITpl* row = _pool.Spawn(parent, static_cast<int>(id()))) {
            // Keeps the rows in star order, 1 at the front, whatever place a spawned row had among
            // its siblings.
            row->node()->setAsLastSibling();
            engine::Ptr<HeroAwakeLightupConfig> bonus =
                HeroAwakeLightupConfigManager::getInstance().Find(quality_level, star);
            // The row is white only when the hero is present, its awake count reaches the star and
            // the star is lit. The star picture below asks less: a lit star shows as lit even
            // without the hero.
            row->ShowAttribute(bonus.get(), hero && awake >= star && lit(star));
        }
    // Shows the one image that matches the star count. With max 3, index 1 passes, which is
    // c_image_lianxian_3; with max 0 or 1 none is shown.
    for (std::size_t i = 0; i < _list_lianxian.size(); ++i)
        FavorWidgets::setShown(_list_lianxian[i], static_cast<int32_t>(i) + 2 == max);
    for (int k = 1; k <= kStars; ++k) {
        const auto& star = _list_image_star[static_cast<std::size_t>(k - 1)];
        if (!star) continue;
        // The star image sits directly under its button, so switching the parent off hides the
        // button and star together. Moving the image in the layout would break this.
        engine::Node* button = star->node()->parent();
        if (button) button->setActive(k <= max);
        if (k > max) continue;
        // Lit is tested first, so it wins over reached. With max 5, awake 3 and only star 1 lit,
        // the five stars get sprites 2, 3, 3, 1 and 1.
        const int sprite = lit(k) ? kStarLit : hero && awake >= k ? kStarReached : kStarAbove;
        star->setSprite(Utils::loadSprite(kStarFolder + std::to_string(sprite) + ".png", ownerKey()));
        if (lit(k)) _list_effect_controller.Play(kLitStarEffect, star->node(), false, kEffectLife);
    }
}

// Sends a request only for a star that is reached and not yet lit, on a hero that already has a
// palace record. Each refusal has its own prompt and leaves _lineup_star_pos untouched.
void HeroPalaceXcbhPanelUITpl::_LineUpAwakeStar(int32_t star) {
    const int32_t cid = palace().GetShowHeroCid();
    engine::Ptr<HeroPalace> record = palace().GetHeroPalace(cid);
    if (!record) return Prompt::autoAlert(Lang::get("HERO_PALACE_NOT_LINEUP"));
    if (record->IfLineUpAwakeStar(star)) return Prompt::autoAlert(Lang::get("HERO_AWAKE_STAR_ALREADY_LINEUP"));
    HeroRef hero = Heroes::find(cid);
    if (hero && hero->awake_info && hero->awake_info->awake() >= star) {
        // Remembered before the request goes out, so the reply handler knows which star to light
        // from.
        _lineup_star_pos = star;
        HeroPalaceCommand::RequestLineUpAwakeStar(cid, star);
        return;
    }
    Prompt::autoAlert(Lang::get("HERO_PALACE_AWAKE_NOT_HAVE"));
}

// A function-local static, so the seed is drawn when the first light flies and all instances of
// this panel share one sequence.
engine::Random& HeroPalaceXcbhPanelUITpl::_random() {
    static engine::Random random = seededGenerator();
    return random;
}

// Serves both replies. A remembered star of 1 or more means a single request, so only that star is
// animated; 0 means the light-all, and the stars come from the proxy's list.
void HeroPalaceXcbhPanelUITpl::_ShowLineupSucc(const engine::Any&) {
    const std::vector<int32_t> stars =
        _lineup_star_pos >= 1 ? std::vector<int32_t>{_lineup_star_pos} : palace().GetOneKeyLineUpAwakeStar();
    // Without a page to aim at, the lights fly to the panel's own position.
    const glm::vec2 target = parent ? parent->GetGlarenessPos() : node()->worldPosition();
    for (int32_t star : stars) {
        // The star list comes from outside the panel, so each number is checked before it is used
        // as an index.
        if (star < 1 || star > kStars) continue;
        const auto& image = _list_image_star[static_cast<std::size_t>(star - 1)];
        if (!image) continue;
        // The flash lasts 1.2 seconds and removes itself, unlike the flying light.
        _list_effect_controller.Play(kJustLitEffect, image->node(), true, kJustLitLife);
        // Lights launched together land within 0.18 seconds of each other (0.31 to 0.49), well
        // inside the 0.6 second delay. The first redraw, which destroys all effects, therefore
        // comes after the last light is in. A longer spread or a shorter delay would cut late
        // lights off.
        kAwakeLight.Launch(*this, node(), _list_effect_controller, _random(), image->node()->worldPosition(), target,
                           {this, [this] { _OnLightLanded(); }});
    }
}

// Runs once for each light, so a light-all of three stars redraws three times with the same
// result.
void HeroPalaceXcbhPanelUITpl::_OnLightLanded() {
    // The page or the panel may have been left while the light flew: only what is still shown redraws.
    if (parent && parent->node()->activeInHierarchy()) parent->_RefreshInfo();
    if (node()->activeInHierarchy()) _RefreshInfo();
    _lineup_star_pos = 0;
}

std::vector<HeroPalaceAwakeAddAttrUITpl*> HeroPalaceXcbhPanelUITpl::rows() const {
    return _pool.GetActive(static_cast<int>(id()));
}

// ---- skin row

void HeroPalaceSkinAddAttrUITpl::OnAwake() {
    HeroPalaceSkinAddAttrUITplGen::OnAwake();
    // Index 0 belongs to quality 2 and index 4 to quality 6, the offset ShowInfo uses to choose
    // the label.
    _stars = {c_skin_quality_star_2, c_skin_quality_star_3, c_skin_quality_star_4, c_skin_quality_star_5,
              c_skin_quality_star_6};
    _item_attr_1 = FavorWidgets::attributeRow<ItemAttributeUITpl>(c_itemattributeuitpl1);
    _item_attr_2 = FavorWidgets::attributeRow<ItemAttributeUITpl>(c_itemattributeuitpl2);
    _item_attr_3 = FavorWidgets::attributeRow<ItemAttributeUITpl>(c_itemattributeuitpl3);
    _item_attr_4 = FavorWidgets::attributeRow<ItemAttributeUITpl>(c_itemattributeuitpl4);
}

// Fills the row for one quality of the hero now shown. Attribute rows 1 and 2 are filled whenever
// the quality has a bonus; rows 3 and 4 repeat the same values and are shown only once at least
// one skin star of this quality is lit.
void HeroPalaceSkinAddAttrUITpl::ShowInfo(int32_t quality) {
    // Kept for the button, which has no other way to know which quality its row stands for.
    _skin_avatar_quality = quality;
    if (c_image_rp)
        Tavrel::RedDotManager::instance().RegistRedDotSceneObject(Tavrel::RedDotNodes::HERO_PALACE_SKIN_SLOT,
                                                                  skinStarName(quality), c_image_rp->node());
    engine::Ptr<HeroSkinLightupConfig> bonus = HeroSkinLightupConfig::Get(quality);
    engine::Ptr<HeroPalace> record = palace().GetHeroPalace(palace().GetShowHeroCid());
    if (record) {
        const int32_t lit = record->GetQualitySkinCount(quality);
        const std::string count = Lang::format("HERO_PALACE_SKIN_COUNT", lit);
        if (c_text_skin_count_1) c_text_skin_count_1->setText(count);
        if (c_text_skin_count_2) c_text_skin_count_2->setText(count);
        FavorWidgets::setShown(c_sceneobject_have, lit > 0);
        FavorWidgets::setShown(c_sceneobject_un_have, lit < 1);
        FavorWidgets::setShown(c_itemattributeuitpl3, lit > 0);
        FavorWidgets::setShown(c_itemattributeuitpl4, lit > 0);
        if (bonus && _item_attr_3)
            _item_attr_3->SetAttribute(bonus->attr_type_type, bonus->attr_type, bonus->attr_value, true);
        if (bonus && _item_attr_4)
            _item_attr_4->SetAttribute(bonus->attr_type_type2, bonus->attr_type2, bonus->attr_value2, true);
    } else {
        // A hero without a palace record looks the same as one with a record and no lit star of
        // this quality.
        FavorWidgets::setShown(c_sceneobject_un_have, true);
        FavorWidgets::setShown(c_sceneobject_have, false);
        FavorWidgets::setShown(c_itemattributeuitpl3, false);
        FavorWidgets::setShown(c_itemattributeuitpl4, false);
        if (c_text_skin_count_1) c_text_skin_count_1->setText(Lang::format("HERO_PALACE_SKIN_COUNT", 0));
    }
    if (bonus && _item_attr_1)
        _item_attr_1->SetAttribute(bonus->attr_type_type, bonus->attr_type, bonus->attr_value, true);
    if (bonus && _item_attr_2)
        _item_attr_2->SetAttribute(bonus->attr_type_type2, bonus->attr_type2, bonus->attr_value2, true);
    // Quality 5 passes at index 3, which is c_skin_quality_star_5. A quality outside 2 to 6 shows
    // no label.
    for (std::size_t i = 0; i < _stars.size(); ++i)
        FavorWidgets::setShown(_stars[i], static_cast<int32_t>(i) + 2 == quality);
}

// The world position is read at the time of the call, so the light starts from wherever the list
// is scrolled to. The row's own position stands in when the button is missing.
glm::vec2 HeroPalaceSkinAddAttrUITpl::GetBtnLinupPos() const {
    return c_button_lineup ? c_button_lineup->node()->worldPosition() : node()->worldPosition();
}

void HeroPalaceSkinAddAttrUITpl::UnregistRedDotSceneObject() {
    if (c_image_rp) Tavrel::RedDotManager::instance().UnregistRedDotSceneObject(c_image_rp->node());
}

// Skin stars are counted, not numbered: with 2 skins owned and 1 lit a request goes out, with 2
// and 2 the player gets the prompt instead.
void HeroPalaceSkinAddAttrUITpl::_OnClickButton_lineup() {
    HeroPalaceSkinAddAttrUITplGen::_OnClickButton_lineup();
    const int32_t cid = palace().GetShowHeroCid();
    engine::Ptr<HeroPalace> record = palace().GetHeroPalace(cid);
    if (!record) return Prompt::autoAlert(Lang::get("HERO_PALACE_NOT_LINEUP"));
    if (record->GetQualitySkinCount(_skin_avatar_quality) <
        HeroPalaceProxy::OwnedSkinCount(cid, _skin_avatar_quality)) {
        // Stored on the panel because the panel receives the reply and launches the light. The
        // value is a skin quality, although the field is named for a star.
        if (parent) parent->SetLineupPos(_skin_avatar_quality);
        HeroPalaceCommand::RequestLineUpSkinStar(cid, _skin_avatar_quality);
        return;
    }
    Prompt::autoAlert(Lang::get("HERO_PALACE_NOT_HAVE_ENOUGH_SKIN_STAR"));
}

// ---- skin panel

void HeroPalaceMlcsPanelUITpl::OnAwake() {
    HeroPalaceMlcsPanelUITplGen::OnAwake();
    if (c_heropalaceskinaddattruitpl) _pool.SetTemplateObjectTemplate(c_heropalaceskinaddattruitpl->node());
}

void HeroPalaceMlcsPanelUITpl::OnShow() {
    HeroPalaceMlcsPanelUITplGen::OnShow();
    Observer::getInstance().attach(ObserverCode::HERO_PALACE_LINEUP_SKIN_STAR,
                                   {this, &HeroPalaceMlcsPanelUITpl::_ShowLineupSucc}, false);
    Observer::getInstance().attach(ObserverCode::HERO_PALACE_ONEKEY_LINEUP_ALL_STAR,
                                   {this, &HeroPalaceMlcsPanelUITpl::_ShowOneKeySucc}, false);
    _RefreshInfo();
}

void HeroPalaceMlcsPanelUITpl::OnHide() {
    Observer::getInstance().detach(ObserverCode::HERO_PALACE_LINEUP_SKIN_STAR,
                                   {this, &HeroPalaceMlcsPanelUITpl::_ShowLineupSucc});
    Observer::getInstance().detach(ObserverCode::HERO_PALACE_ONEKEY_LINEUP_ALL_STAR,
                                   {this, &HeroPalaceMlcsPanelUITpl::_ShowOneKeySucc});
    _pool.Despawn(static_cast<int>(id()));
    _list_effect_controller.DestroyAll();
    // Forgets the quality asked for, since a flight ended by the line above will not land and
    // clear it.
    _lineup_star_pos = 0;
    HeroPalaceMlcsPanelUITplGen::OnHide();
}

void HeroPalaceMlcsPanelUITpl::OnDestroyed() {
    _pool.UnloadAllAsset();
    _ClearItem();
    HeroPalaceMlcsPanelUITplGen::OnDestroyed();
}

// The map only points at rows owned by the pool. Every ShowInfo registers a red dot again, so the
// old registration is dropped along with the pointer and a row does not stay bound to its former
// quality.
void HeroPalaceMlcsPanelUITpl::_ClearItem() {
    for (auto& [quality, row] : _dic_quality_child_item) row->UnregistRedDotSceneObject();
    _dic_quality_child_item.clear();
}

// Rebuilds one row per skin quality that exists for the hero in the configuration, owned or not.
// The map is emptied before the rows go back to the pool, so it does not name rows from the
// previous hero.
void HeroPalaceMlcsPanelUITpl::_RefreshInfo() {
    _list_effect_controller.DestroyAll();
    _ClearItem();
    _pool.DespawnToHideLayer(static_cast<int>(id()));
    const int32_t cid = palace().GetShowHeroCid();
    // The set removes repeats and sorts from high to low: skins of quality 4, 6 and 4 give two
    // rows, 6 then 4.
    std::set<int32_t, std::greater<>> qualities;
    for (const auto& [id, skin] : HeroSkinUnlockConfig::ConfigMap())
        if (std::find(skin->hero_cid.begin(), skin->hero_cid.end(), cid) != skin->hero_cid.end())
            qualities.insert(skin->avatar_quality);
    // Leaves the panel empty for a hero without skins, as the old rows are already gone by now.
    if (qualities.empty()) return;
    engine::Node* parent_node = c_content_skin_attr ? c_content_skin_attr->node() : nullptr;
    for (int32_t quality : qualities)
        if (HeroPalaceSkinAddAttrUITpl* row = _pool.Spawn(parent_node, static_cast<int>(id()))) {
            row->node()->setAsLastSibling();
            row->node()->setName("HeroPalaceSkinAddAttrUITpl_" + std::to_string(quality));
            _dic_quality_child_item[quality] = row;
            // Needed before the player can tap: without it the row's button still sends its
            // request, but the panel is not told which quality it was for.
            row->parent = this;
            row->ShowInfo(quality);
        }
}

// Separate from the awake panel's generator, so lights flown there do not shift the bends drawn
// here.
engine::Random& HeroPalaceMlcsPanelUITpl::_random() {
    static engine::Random random = seededGenerator();
    return random;
}

// Works as in the awake panel, but with qualities in place of star numbers and no flash at the
// start. A quality from the light-all list that has no row here is skipped.
void HeroPalaceMlcsPanelUITpl::_ShowLineupSucc(const engine::Any&) {
    const std::vector<int32_t> qualities =
        _lineup_star_pos >= 1 ? std::vector<int32_t>{_lineup_star_pos} : palace().GetOneKeyLineUpSkinStar();
    const glm::vec2 target = parent ? parent->GetGlarenessPos() : node()->worldPosition();
    for (int32_t quality : qualities) {
        auto row = _dic_quality_child_item.find(quality);
        if (row == _dic_quality_child_item.end() || !row->second) continue;
        kSkinLight.Launch(*this, node(), _list_effect_controller, _random(), row->second->GetBtnLinupPos(), target,
                          {this, [this] { _OnLightLanded(); }});
    }
}

// The row rebuild here also renews the lit counts, so the new number appears only after the light
// has reached the page. Either redraw is skipped when its node is not visible, while the
// remembered quality is cleared in any case.
void HeroPalaceMlcsPanelUITpl::_OnLightLanded() {
    if (parent && parent->node()->activeInHierarchy()) parent->_RefreshInfo();
    if (node()->activeInHierarchy()) _RefreshInfo();
    _lineup_star_pos = 0;
}

std::vector<HeroPalaceSkinAddAttrUITpl*> HeroPalaceMlcsPanelUITpl::rows() const {
    std::vector<HeroPalaceSkinAddAttrUITpl*> out;
    // The map sorts qualities upwards, so it is walked backwards to match the order on screen.
    for (auto it = _dic_quality_child_item.rbegin(); it != _dic_quality_child_item.rend(); ++it)
        out.push_back(it->second);
    return out;
}
