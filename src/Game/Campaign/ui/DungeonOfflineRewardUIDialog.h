#pragma once
// What the server has gathered for the player since the last claim: the current rates, the gathered time counting
// up to 12:00:00, a hero figure and the gathered items. The claim button collects them; the items themselves
// reach the client through the server's pushes.
//
// Opened by the campaign's chest with the MsgDungeonOfflineAwardInfo reply as its parameter.

#include <vector>

#include "DungeonOfflineRewardUIDialogGen.h"
#include "DungeonProtocol.pb.h"
#include "framework/assets/SpineManager.h"

class UIThing;

class DungeonOfflineRewardUIDialog : public UICodeGenerate::DungeonOfflineRewardUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Dungeon/DungeonOfflineRewardUIDialog";
    static constexpr const char* kFigure = "ZRNZ_YS1";
    // The shown time stops at 12 hours.
    static constexpr int kMaxShownSeconds = 43199;

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHide() override;
    int shownSeconds() const { return _time; }

  protected:
    void _OnClickButton_close() override;
    void _OnClickButton_get() override;

  private:
    void _ShowTime();
    void _claim();
    void _onClaimed();
    void _goToFusion();
    void _returnIcons();

    bool _has_info = false;
    ProtoMessage::MsgDungeonOfflineAwardInfo _info;
    int _time = 0;
    Tavrel::ISpineHero* _spine_hero = nullptr;
};
