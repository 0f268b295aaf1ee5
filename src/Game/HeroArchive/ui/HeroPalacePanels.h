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
#include "framework/core/SceneObjectPool.h"

struct HeroAwakeLightupConfig;
class HeroPalaceUIScene;
class ItemAttributeUITpl;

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
    // The rows by skin quality, best first.
    std::vector<HeroPalaceSkinAddAttrUITpl*> rows() const;

    HeroPalaceUIScene* parent = nullptr;

  private:
    void _ClearItem();
    void _ShowLineupSucc(const engine::Any& = {});

    std::map<int32_t, HeroPalaceSkinAddAttrUITpl*> _dic_quality_child_item;
    int32_t _lineup_star_pos = 0;
    Tavrel::SceneObjectPool<HeroPalaceSkinAddAttrUITpl> _pool;
};
