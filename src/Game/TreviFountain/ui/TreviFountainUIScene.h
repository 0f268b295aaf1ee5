#pragma once
// The wishing fountain's page: the chosen big bonus with the wishes left until it is sure, the ordinary rewards
// of the season's summon place, the wish stones held and the one and ten wish buttons, the entries to the
// fountain's dialogs and the time left. A wish is a summon at the season's place; its result comes back as a
// give-things push, which PlayEffect plays and then shows. Without a current season the page closes itself.
//
//   TreviFountainUIScene::Open();

#include <array>
#include <string>

#include "ActivityProtocol.pb.h"
#include "CommonProtocol.pb.h"
#include "TreviFountainUISceneGen.h"
#include "engine/core/Any.h"

class UIThingClickTips;
namespace engine {
class ClipPlayer;
}

class TreviFountainUIScene : public UICodeGenerate::TreviFountainUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "TreviFountain/TreviFountainUIScene";
    static constexpr int kFaqId = 230847;
    static constexpr float kResultDelay = 2.6f;
    static constexpr int kWishOnce = 1;
    static constexpr int kWishTen = 10;
    static constexpr std::size_t kNormalBonusCount = 5;

    // The parameter is unused; the page shows the current season.
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    // Plays the wish effect of the best item, then shows the items.
    void PlayEffect(const google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing>& things);

  protected:
    void _OnClickButton_help() override;
    void _OnClickButton_close() override;
    void _OnClickButton_bonus_preview() override;
    void _OnClickButton_gift() override;
    void _OnClickButton_task() override;
    void _OnClickButton_set_big_bonus() override;
    void _OnClickButton_change_big_bonus() override;
    void _OnClickButton_stone() override;
    void _OnClickButton_feed_back() override;
    void _OnClickButton_wish_once() override;
    void _OnClickButton_wish_ten() override;

  private:
    void _UpdateInfo(const engine::Any& = {});
    void _UpdateCount();
    void _CheckBigBonusRedDot(const engine::Any& = {});
    void _CheckTaskRedDot(const engine::Any& = {});
    void _CheckGiftRedDot(const engine::Any& = {});
    void _CheckFeedBackRedDot(const engine::Any& = {});
    void _CheckWishRedDot(const engine::Any& = {});
    void _RequestSummon(int count);
    void _OpenChooseBigBonus();
    void OnSecondsUpdate();
    void _ShowResult();
    void _HideMask();
    void _PlayAnimation(const char* clip);
    void _Leave();

    ProtoMessage::MsgActivityTreviFountainGlobalConfig _active_config;
    engine::Ref<UIThingClickTips> _big_bonus;
    std::array<engine::Ref<UIThingClickTips>, kNormalBonusCount> _lst_normal_bonus;
    engine::Ref<engine::ClipPlayer> _animator;
    google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing> _result_things;
    int32_t _result_index = -1;
    // Between OnShow with a season and OnHide.
    bool _shown = false;
};
