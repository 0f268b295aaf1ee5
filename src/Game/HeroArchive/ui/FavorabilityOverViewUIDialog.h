#pragma once
// The favor of every owned hero at once: the bonus the main hero has from all vows so far, a grid of the vowed
// heroes and a grid of the others, each by favor, highest first. A face opens that hero's favorability dialog;
// closing it redraws the overview.
//
//   FavorabilityOverViewUIDialog::Open();

#include <cstdint>
#include <string>
#include <vector>

#include "FavorabilityHeroUITplGen.h"
#include "FavorabilityOverViewUIDialogGen.h"
#include "engine/core/Callback.h"
#include "framework/core/SceneObjectPool.h"

// One hero's face with its favor value, marked vowed or not.
class FavorabilityHeroUITpl
    : public engine::FreshCloneable<FavorabilityHeroUITpl, UICodeGenerate::FavorabilityHeroUITplGen> {
  public:
    void SetInfo(int32_t hero_cid, int32_t favor_value, bool vowed);
    void SetIconClick(engine::Callback<void()> action) { _onIconClick = std::move(action); }

  protected:
    void _OnClickimg_challenger_face() override;

  private:
    engine::Callback<void()> _onIconClick;
};

class FavorabilityOverViewUIDialog
    : public engine::FreshCloneable<FavorabilityOverViewUIDialog, UICodeGenerate::FavorabilityOverViewUIDialogGen> {
  public:
    static constexpr int kAttrSlots = 4;
    static constexpr int kFaqId = 193488;

    // One listed hero.
    struct FavorHeroViewInfo {
        int32_t cid = 0;
        std::string hid;
        bool vowed = false;
        int32_t favor_value = 0;
        // Negative when this comes first: favor descending, then config id ascending.
        int64_t CompareTo(const FavorHeroViewInfo& other) const {
            if (favor_value != other.favor_value) return static_cast<int64_t>(other.favor_value) - favor_value;
            return static_cast<int64_t>(cid) - other.cid;
        }
    };

    static void Open();

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    void _Refresh(const engine::Any& = {});

    // For tests: the cells of a grid, in order, and the heroes listed.
    std::vector<FavorabilityHeroUITpl*> cells(bool vowed) const;
    const std::vector<FavorHeroViewInfo>& listed() const { return _listed; }
    static std::vector<FavorHeroViewInfo> HeroViews();

  protected:
    void _OnClickbutton_faq() override;

  private:
    void _ShowAttrs();
    void _ShowHeros();

    Tavrel::SceneObjectPool<FavorabilityHeroUITpl> _pool;
    std::vector<engine::Ref<engine::Text>> _attr_name_list;
    std::vector<engine::Ref<engine::Text>> _attr_value_list;
    std::vector<FavorHeroViewInfo> _listed;
    bool _pool_ready = false;
};
