#pragma once
// The outland's map: five resource buildings that make, are unlocked, upgraded and collected; three hub
// buildings leading to the animals, the adventure portal and the heart; and either the own panel (level, spar,
// speed-up, collect-all) or, while a visit is held, the visited player's panel with like, assist and add-friend.
// The mode follows the visit state at every refresh, so leaving a visit by the back key keeps it for next time.
//
//   Tavrel::openScreen(OutlandMainScreen{});

#include <array>
#include <string>

#include "FriendProtocol.pb.h"
#include "Game/Outland/OutlandVisitProxy.h"
#include "OutlandFriendInfoUITplGen.h"
#include "OutlandFriendsUITplGen.h"
#include "OutlandMainUISceneGen.h"
#include "OutlandMapResBuildingUITplGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

// One resource building on the map.
class OutlandMapResBuildingUITpl : public UICodeGenerate::OutlandMapResBuildingUITplGen {
  public:
    // Seconds between two redraws of the amount, shared by the markers.
    static inline float _interval = 3;

    // The building shown and the visited outland it belongs to, null for the own.
    void SetInfo(int32_t building_id, const OtherOutlandInfo* other);
    void OnShow() override;
    void OnHide() override;
    bool CanCollect() const { return _building_res >= 1 && _interval_enough; }
    int32_t building_res() const { return _building_res; }

  protected:
    void _OnClickbuilding_icon() override;
    void _OnClickproduct_image() override;

  private:
    OutlandResBuildingInfo* _GetBuildingInfo(int32_t building_id) const;
    void _RefreshView(const engine::Any& = {});
    void _RefreshProcessBar();
    void _OnUpdate();

    float _time_counter = 0;
    int32_t _building_id = 0;
    int32_t _building_res = 0;
    bool _interval_enough = false;
    // Shown for a visited outland: read from the visit state when needed, never kept, since a visit that
    // switches outland replaces it.
    bool _visit = false;
    const OtherOutlandInfo* _other() const;
};

// A friend in the friends' outlands list.
class OutlandFriendInfoUITpl
    : public engine::FreshCloneable<OutlandFriendInfoUITpl, UICodeGenerate::OutlandFriendInfoUITplGen> {
  public:
    void SetInfo(const ProtoMessage::MsgFriendModel& friend_info);
    void OnShow() override;
    void OnHide() override;

  protected:
    void _OnClickButton_enter() override;

  private:
    void _RefreshVisitStatus(const engine::Any& = {});
    ProtoMessage::MsgFriendModel _friend_info;
};

// The friends' outlands, best outland first, in a list that slides out to the right.
class OutlandFriendsUITpl : public UICodeGenerate::OutlandFriendsUITplGen {
  public:
    static constexpr float kSlide = 265;
    static constexpr float kSlideSeconds = 0.5f;

    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;

  protected:
    void _OnClickButton_pack_up_friends() override;
    void _OnClickButton_show_firends() override;

  private:
    void _InitPage();
    Tavrel::SceneObjectPool<OutlandFriendInfoUITpl> _pool;
    bool _pool_ready = false;
};

class OutlandMainUIScene : public UICodeGenerate::OutlandMainUISceneGen {
  public:
    static constexpr int kFaqId = 196900;
    static constexpr float kChangeDelay = 1;
    static constexpr float kSparDelay = 0.1f;

    static void Open();

    void OnAwake() override;
    void OnShow() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHide() override;
    bool _is_other_outland() const { return OutlandVisitProxy::getInstance().last_other_outland != nullptr; }
    const std::array<OutlandMapResBuildingUITpl*, 5>& markers() const { return _list_res_building; }

  protected:
    void _OnClickButton_close() override;
    void _OnClickBuilding_qjzd() override;
    void _OnClickBuilding_mszy() override;
    void _OnClickBuilding_syzx() override;
    void _OnClickButton_collect_all() override;
    void _OnClickButton_faq() override;
    void _OnClickButton_be_visited_logs() override;
    void _OnClickButton_back_self() override;
    void _OnClickButton_like() override;
    void _OnClickButton_assist() override;
    void _OnClickButton_add_friend() override;

  private:
    void _Refresh(const engine::Any& = {});
    void _RefreshOtherUIInfo(const OtherOutlandInfo* other);
    void _RefreshSelfInfo(const engine::Any& = {});
    void _ShowSpar();
    void _OnMoney(const engine::Any&) { _ShowSpar(); }
    void _ChangeOutlandInScene(const engine::Any& same);
    void _RefreshLater();

    std::array<OutlandMapResBuildingUITpl*, 5> _list_res_building{};
    bool _shown = false;
};
