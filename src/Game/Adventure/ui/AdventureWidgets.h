#pragma once
// The adventure's icon (the adventure or its hero in a ring that fills as it runs) and the scene's slot: icon,
// coloured frame, stars and name. A slot taps through to what its state calls for: a start, the running
// adventure's dialog, or the claim.

#include <array>
#include <memory>
#include <string>

#include "AdventureUITplGen.h"
#include "Game/Adventure/AdventureManager.h"
#include "ItemAdventureSceneUITplGen.h"

class AdventureUITpl : public engine::FreshCloneable<AdventureUITpl, UICodeGenerate::AdventureUITplGen> {
  public:
    static constexpr const char* kDefaultIcon = "Assets/Textures/UIResources/Common/~pictures/Icon/Adventure/101.png";
    static constexpr const char* kRewardIcon = "Assets/Textures/UIResources/Common/~pictures/Icon/Adventure/reward.png";

    void setInfo(int adventure_id, int star, const std::string& hid);
    // The ring's fill, 0 to 1.
    void setValue(float value);
    float value() const { return _value; }
    void setReward();

  private:
    float _value = 0;
};

class ItemAdventureSceneUITpl
    : public engine::FreshCloneable<ItemAdventureSceneUITpl, UICodeGenerate::ItemAdventureSceneUITplGen> {
  public:
    static constexpr float kPopInSeconds = 0.3f;

    void OnAwake() override;
    void OnActivated() override;
    void OnDeactivated() override;
    // Shows a slot; null hides the template.
    void setAdventureInfo(AdventureSlot info);

    AdventureSlot adventure_info;
    engine::Ptr<AdventureStarConfig> star_config;
    AdventureUITpl* icon() const { return _adventure_icon.get(); }
    // The scene's daily allowance, set by the scene before it draws.
    static inline int daily_adventure_count = 99;

  protected:
    void _OnClickButton_slot() override;

  private:
    void _popIn(int star);
    void _Refresh();
    void _startRefresh();
    void _stopRefresh();
    std::array<engine::Ref<engine::Image>, 5> _star_list;
    engine::Ref<AdventureUITpl> _adventure_icon;
};

// Attaches the icon class to an included icon template.
AdventureUITpl* adventureIconOn(const engine::Ref<Tavrel::UIBinder>& nested);
