#pragma once
// The two star panels of the palace page. The awake panel lists the bonus of each awake star of the hero's
// quality and lights a star from its button; the skin panel lists the bonus of each skin quality the hero has
// skins of and lights a skin star from each row. Each remembers the star it asked for until the reply lands.

#include <cstdint>
#include <map>
#include <vector>

#include "HeroPalaceAwakeAddAttrUITplGen.h"
#include "HeroPalaceMlcsPanelUITplGen.h"
#include "HeroPalaceSkinAddAttrUITplGen.h"
#include "HeroPalaceXcbhPanelUITplGen.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "engine/core/Random.h"
#include "framework/core/SceneObjectPool.h"

namespace Tavrel {
class EffectController;
}
struct HeroAwakeLightupConfig;
class HeroPalaceUIScene;
class ItemAttributeUITpl;

// The effects a star panel plays; the panel owns them until a refresh or a hide ends them all. The panel may be
// hidden or rebuilt while a light is in the air, so every effect is held weakly.
class PalaceEffects {
  public:
    Tavrel::EffectController* Play(const char* name, engine::Node* parent, bool auto_destroy, float life);
    // Stops every flight where it is and hands back every effect that still exists.
    void DestroyAll();
    std::size_t size() const { return _list.size(); }

  private:
    std::vector<engine::Ref<Tavrel::EffectController>> _list;
};

// A light flies from a star just lit to the glareness number of the page and bursts there; the panel redraws a
// little later. The flight's bend is drawn from the panel class's own generator.
struct PalaceLightFlight {
    static constexpr float kRefreshDelay = 0.6f;
    const char* fly;
    const char* burst;
    // Plays the flight from `from` to `to` (world positions) under the panel; `landed` runs kRefreshDelay
    // seconds after the light arrives, or at once when the effect cannot be played.
    void Launch(engine::Object& owner, engine::Node* panel, PalaceEffects& effects, engine::Random& random,
                glm::vec2 from, glm::vec2 to, engine::Callback<void()> landed) const;
};

// One awake star's bonus, white once lit and grey before.
class HeroPalaceAwakeAddAttrUITpl
    : public engine::FreshCloneable<HeroPalaceAwakeAddAttrUITpl, UICodeGenerate::HeroPalaceAwakeAddAttrUITplGen> {
  public:
    void OnAwake() override;
    void ShowAttribute(const HeroAwakeLightupConfig* config, bool already_lineup);

  private:
    ItemAttributeUITpl* _item_attr1 = nullptr;
    ItemAttributeUITpl* _item_attr2 = nullptr;
};

class HeroPalaceXcbhPanelUITpl
    : public engine::FreshCloneable<HeroPalaceXcbhPanelUITpl, UICodeGenerate::HeroPalaceXcbhPanelUITplGen> {
  public:
    static constexpr int kStars = 5;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    void _RefreshInfo();
    std::vector<HeroPalaceAwakeAddAttrUITpl*> rows() const;
    int32_t lineupStarPos() const { return _lineup_star_pos; }
    const PalaceEffects& effects() const { return _list_effect_controller; }

    HeroPalaceUIScene* parent = nullptr;

  protected:
    void _OnClickButton_star_1() override { _LineUpAwakeStar(1); }
    void _OnClickButton_star_2() override { _LineUpAwakeStar(2); }
    void _OnClickButton_star_3() override { _LineUpAwakeStar(3); }
    void _OnClickButton_star_4() override { _LineUpAwakeStar(4); }
    void _OnClickButton_star_5() override { _LineUpAwakeStar(5); }

  private:
    void _LineUpAwakeStar(int32_t star);
    void _ShowLineupSucc(const engine::Any& = {});
    // A star remembered from a single request that failed is not what the light-all lit.
    void _ShowOneKeySucc(const engine::Any& = {}) {
        _lineup_star_pos = 0;
        _ShowLineupSucc();
    }
    void _OnLightLanded();
    static engine::Random& _random();

    PalaceEffects _list_effect_controller;
    std::vector<engine::Ref<engine::Image>> _list_lianxian;
    std::vector<engine::Ref<engine::Image>> _list_image_star;
    int32_t _lineup_star_pos = 0;
    Tavrel::SceneObjectPool<HeroPalaceAwakeAddAttrUITpl> _pool;
};

class HeroPalaceMlcsPanelUITpl;

// One skin quality: its lit count, its bonus per star and the button that lights one more.
class HeroPalaceSkinAddAttrUITpl
    : public engine::FreshCloneable<HeroPalaceSkinAddAttrUITpl, UICodeGenerate::HeroPalaceSkinAddAttrUITplGen> {
  public:
    void OnAwake() override;
    void ShowInfo(int32_t skin_avatar_quality);
    void UnregistRedDotSceneObject();
    // Where the light of a skin star starts.
    glm::vec2 GetBtnLinupPos() const;
    int32_t quality() const { return _skin_avatar_quality; }

    HeroPalaceMlcsPanelUITpl* parent = nullptr;

  protected:
    void _OnClickButton_lineup() override;

  private:
    int32_t _skin_avatar_quality = 0;
    std::vector<engine::Ref<engine::Text>> _stars;
    ItemAttributeUITpl* _item_attr_1 = nullptr;
    ItemAttributeUITpl* _item_attr_2 = nullptr;
    ItemAttributeUITpl* _item_attr_3 = nullptr;
    ItemAttributeUITpl* _item_attr_4 = nullptr;
};

class HeroPalaceMlcsPanelUITpl
    : public engine::FreshCloneable<HeroPalaceMlcsPanelUITpl, UICodeGenerate::HeroPalaceMlcsPanelUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    void _RefreshInfo();
    void SetLineupPos(int32_t quality) { _lineup_star_pos = quality; }
    int32_t lineupStarPos() const { return _lineup_star_pos; }
    const PalaceEffects& effects() const { return _list_effect_controller; }
    // The rows by skin quality, best first.
    std::vector<HeroPalaceSkinAddAttrUITpl*> rows() const;

    HeroPalaceUIScene* parent = nullptr;

  private:
    void _ClearItem();
    void _ShowLineupSucc(const engine::Any& = {});
    // A star remembered from a single request that failed is not what the light-all lit.
    void _ShowOneKeySucc(const engine::Any& = {}) {
        _lineup_star_pos = 0;
        _ShowLineupSucc();
    }
    void _OnLightLanded();
    static engine::Random& _random();

    PalaceEffects _list_effect_controller;
    std::map<int32_t, HeroPalaceSkinAddAttrUITpl*> _dic_quality_child_item;
    int32_t _lineup_star_pos = 0;
    Tavrel::SceneObjectPool<HeroPalaceSkinAddAttrUITpl> _pool;
};
