#pragma once
// The monthly sign-in dialog: a grid with a cell per day, four boxes, the month's hero, the make-ups left and the
// signed days. A tap on a claimable day claims it, a tap on a missed day asks for the make-up price first, a box
// opens when it may and otherwise lists its rewards. It draws from the sign-in proxy's bus, after the info reply
// that its opening asks for.

#include <array>
#include <functional>
#include <string>

#include "Game/Activity/SignInProxy.h"
#include "SignInThingUITplGen.h"
#include "SignInUIDialogGen.h"
#include "engine/core/Ref.h"
#include "framework/core/SceneObjectPool.h"

class UIThingTouchTips;
namespace Tavrel {
class ISpineHero;
}
namespace Tavrel {
class EffectController;
}

class SignInUIThingTpl : public engine::FreshCloneable<SignInUIThingTpl, UICodeGenerate::SignInThingUITplGen> {
  public:
    static constexpr const char* kEffect = "dailingqu_Effect";

    void OnAwake() override;
    void OnDestroyed() override;
    void SetInfo(const SignInDayInfo& info, std::function<void()> on_click);
    void SetIconClick(std::function<void()> on_click);
    bool hasEffect() const { return static_cast<bool>(_effect); }

  private:
    UIThingTouchTips* icon();

    engine::Ref<UIThingTouchTips> _UIThing;
    engine::Ref<Tavrel::EffectController> _effect;
};

class SignInUIDialog : public UICodeGenerate::SignInUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "SignIn/SignInUIDialog";
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;

    void _Refresh(const engine::Any& = {});
    void _OnBoxRecevie(const engine::Any& = {}) { _Refresh(); }
    void _OnDoSignIn(const engine::Any& = {}) { _Refresh(); }
    void _OnClickBox(int num);
    void _OnClickIconDay(int day);
    int cellCount() const;

  protected:
    void _OnClickBtn_Recevie_All() override;

  private:
    engine::Node* box(int num) const;

    Tavrel::SceneObjectPool<SignInUIThingTpl> _pool;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    std::array<engine::Ref<engine::Image>, 9> _quality_list;
    std::array<engine::Ref<engine::RectTransform>, SignInProxy::kBoxCount> _box_list;
};
