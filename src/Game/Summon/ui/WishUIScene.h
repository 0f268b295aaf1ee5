#pragma once
// The wish screen: five wish places, the figure of the current one, the coin cost, the dress bag's fill and the
// refresh countdown. A wish covers the screen until its rewards show; one that climbs plays the effect first,
// and an auto run cycles the highlight along the places before it lands. The cover also lifts when the wish
// request fails. Pushed by Open() (the armor panel's dress button and the wish jump link).

#include <optional>
#include <vector>

#include "CommonProtocol.pb.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "WishUISceneGen.h"
#include "engine/core/Any.h"
#include "engine/core/Ref.h"
#include "framework/net/ResultCode.h"
#include "google/protobuf/repeated_ptr_field.h"

namespace Tavrel {
class ISpineHero;
}
struct WishConfig;

// One wish place: its face, its quality frame, grey unless it is the current place.
class IconHeroWishUITpl : public IconHero02UITpl {
  public:
    void SetInfo(engine::Ptr<WishConfig> config);
    void SetSelect(bool selected);
    engine::Ptr<WishConfig> config() const { return _config; }

  private:
    engine::Ptr<WishConfig> _config;
};

class WishUIScene : public UICodeGenerate::WishUISceneGen {
  public:
    static constexpr int EFFECT_SECOND = 1;
    static constexpr float kFigureScale = 2.0f;  // the place's hero fills the stage between the places and the cost
    static constexpr int ICON_CHANGE_FRAME = 10;
    static constexpr int ICON_CHANGE_FRAME_MAX = 100;
    static constexpr int kFaqId = 169229;
    static constexpr int kCoinType = 1, kCoinId = 1;

    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;

    int placeIndexNow() const { return _place_index_now; }
    int coinCost() const { return _coin_cost; }
    bool rewardsHeld() const { return _rewards.has_value(); }
    const std::vector<engine::Ref<IconHeroWishUITpl>>& icons() const { return _lst_icon; }

  protected:
    void _OnClickButton_show_reward() override;
    void _OnClickButton_jump() override;
    void _OnClickButton_dress_bag() override;
    void _OnClickButton_wish() override;
    void _OnClickButton_help() override;
    void _OnClickButton_close() override;
    void _OnClickToggle_auto(bool is_on) override;

  private:
    using Things = google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing>;
    void _OnWishInfo(const engine::Any& = {});
    void _DrawWishInfo(bool after_cycle);
    void _OnWishSuccess(const engine::Any& args);
    void _OnBagInfo(const engine::Any& = {});
    void _OnMoneyChange(const engine::Any& = {});
    void _OnSecond();
    // Writes the count-down to the refresh; false, writing nothing, once the refresh time has come.
    bool _ShowRefreshTime();
    void _OnUpdate();
    void _ShowEffect();
    void _OnEffectSecond();
    void _ChangeSpine(int delay);
    void _ChangeSpineOver();
    void _SendWish(int count);
    void _HideCover();
    void _ConfirmJump();
    bool _OnWishFailed(ServerShared::ResultCode code, const std::string& msg);

    std::vector<engine::Ref<IconHeroWishUITpl>> _lst_icon;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    std::string _spine_name;
    int _place_index_now = -1;
    int _coin_cost = 0;
    int _dress_left = 0;
    int _frame_now = 0;
    int _effect_second_now = 0;
    std::optional<Things> _rewards;
};
