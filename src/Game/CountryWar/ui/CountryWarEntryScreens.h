#pragma once
// The way into the war: the season preview that pops once a server day on the lobby or the campaign, the
// sign-up scene of the warm-up days (two sides, the guild leader signs up), the daily hours of a war day, the
// preheat scene with the season's facts, and a bare activity scene.
//
// Enter on the preview asks for the season and then goes where the player's standing leads: the sign-up scene
// during the warm-up, the war map in the fighting and worship steps, the arena hall's war card once sign-up is
// over for a guild that has not joined.

#include <array>
#include <cstdint>

#include "CountryWarActivityUISceneGen.h"
#include "CountryWarDailyTimeUIDialogGen.h"
#include "CountryWarPreheatUISceneGen.h"
#include "CountryWarPreviewUIDialogGen.h"
#include "CountryWarSignUpUISceneGen.h"
#include "engine/core/Any.h"
#include "engine/core/Ref.h"
#include "framework/ui/UIScene.h"

namespace Tavrel {
class ToggleGroupEx;
}
class UIThingClickTips;

class CountryWarPreviewUIDialog : public UICodeGenerate::CountryWarPreviewUIDialogGen {
  public:
    // The key of the device-local time of the last automatic pop, one per user.
    static std::string ShownKey();
    // Hooks the show check to every new season setup, once per run; the login reply calls it.
    static void Initialize();
    static bool has_init() { return _has_init; }
    // Where Enter leads once the season is known.
    static void Route();

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    int state_index() const;

  protected:
    void _OnClickButton_Enter() override;

  private:
    static void _CheckShow(const engine::Any& = {});
    void _OnSeason(const engine::Any& = {});
    void _OnSecondUpdate();
    void _ShowThing();

    static inline bool _has_init = false;
    static inline bool _is_entering = false;
    engine::Ref<Tavrel::ToggleGroupEx> _toggle_group;
};

class CountryWarSignUpUIScene : public UICodeGenerate::CountryWarSignUpUISceneGen {
  public:
    static void Open();
    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

  protected:
    void _OnClickButton_pve_signup() override;
    void _OnClickButton_pvp_signup() override;
    void _OnClickButton_help() override;
    void _OnClickButton_return() override;

  private:
    void _SignUp(bool pvp);
    void _UpdateInfo(const engine::Any& = {});
    void _OnSecondUpdate();
    void _ShowBonus();
    void _HideThing();
    void _OnNotifyBeKickOut();

    std::array<UIThingClickTips*, 3> _lst_pve_things{}, _lst_pvp_things{};
};

class CountryWarDailyTimeUIDialog : public UICodeGenerate::CountryWarDailyTimeUIDialogGen {
  public:
    void OnAwake() override;
};

class CountryWarPreheatUIScene : public UICodeGenerate::CountryWarPreheatUISceneGen {
  public:
    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

  protected:
    void _OnClickButton_guild_rank() override;
    void _OnClickButton_help() override;
    void _OnClickButton_ok() override;
    void _OnClickButton_return() override;

  private:
    void _UpdateInfo(const engine::Any& = {});
    void _OnNotifyBeKickOut();
};

// A scene with nothing of its own.
class CountryWarActivityUIScene : public UICodeGenerate::CountryWarActivityUISceneGen {};
