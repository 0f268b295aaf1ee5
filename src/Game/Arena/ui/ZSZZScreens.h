/*
 * Widgets and their data meet in a fixed pattern here. Rows are separate Tpl classes that receive
 * a record through SetInfo, and the scene or dialog showing them holds raw pointers to single rows
 * or a SceneObjectPool of repeated ones. Dialogs are reached through static Open functions, some
 * of which take the rank or arena id to show. The overridden hooks come from generated bases in
 * UICodeGenerate, so their names and signatures have to match those bases.
 */
#pragma once
// The war of the gods' screens: the sign-up scene (signing up and waiting for the fights), the war scene with
// its ladder, the fight dialog, and the reward, final-rank, report and rank-reward dialogs. Each scene leaves
// itself and routes again when its stage's time passes.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroInfo.h"
#include "ItemZSZZRankRewardUITplGen.h"
#include "ItemZSZZRankUITplGen.h"
#include "ItemZSZZReportUITplGen.h"
#include "ItemZSZZUserInfoUITplGen.h"
#include "ZSZZFightUIDialogGen.h"
#include "ZSZZGetRewardUIDialogGen.h"
#include "ZSZZProtocol.pb.h"
#include "ZSZZRankUIDialogGen.h"
#include "ZSZZReportUIDialogGen.h"
#include "ZSZZRewardUIDialogGen.h"
#include "ZSZZSignUpUISceneGen.h"
#include "ZSZZUISceneGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

// Forward declarations are enough because this header names these types only in pointers,
// references and engine::Ref. A source file that calls into them needs their full headers.
class RankValueUITpl;
class UIThingClickTips;
class IconHero02UITpl;
struct ZszzRankRewardConfig;

// The class names itself as the first argument of FreshCloneable, which is how the base learns the
// concrete type. A scene copied from this one has to change the name in both places.
class ZSZZSignUpUIScene : public engine::FreshCloneable<ZSZZSignUpUIScene, UICodeGenerate::ZSZZSignUpUISceneGen> {
  public:
    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

  protected:
    void _OnClickButton_sign_up() override;
    void _OnClickButton_report() override;
    void _OnClickButton_help() override;
    void _OnClickButton_close() override;

  private:
    // False when the scene has left: the stage is over.
    bool _redraw();
    // The defaulted payload lets one method serve both as an observer callback and as a direct
    // call without arguments.
    void _onInfo(const engine::Any& = {});
    void _tick();
    void _leave();
    std::vector<engine::Ref<UIThingClickTips>> _lst_reward;
};

class ItemZSZZUserInfoUITpl
    : public engine::FreshCloneable<ItemZSZZUserInfoUITpl, UICodeGenerate::ItemZSZZUserInfoUITplGen> {
  public:
    // The record is optional because a row can stand for a rank that has no record. Code reading
    // user_info() has to test it before use.
    void SetInfo(const std::optional<ProtoMessage::MsgZSZZUserRankInfo>& record);
    // Kept apart from the record, so a row can know its place while the record is empty; 0 means
    // that no rank has been assigned.
    int32_t rank = 0;
    // Returns a reference into the row. Copy the record if it has to outlive the row or the next
    // SetInfo.
    const std::optional<ProtoMessage::MsgZSZZUserRankInfo>& user_info() const { return _user_info; }
    // Whether the player may fight the row's rank: five above down to one below, and rank 1 also rank 3.
    static bool CheckCanFight(int32_t rank_self, int32_t rank);

  protected:
    void _OnClickButton_fight() override;
    void _OnClickButton_head() override;

  private:
    std::optional<ProtoMessage::MsgZSZZUserRankInfo> _user_info;
};

class ZSZZUIScene : public engine::FreshCloneable<ZSZZUIScene, UICodeGenerate::ZSZZUISceneGen> {
  public:
    // Constructor and destructor have no body here, so the code that destroys _pool is not
    // generated in each source that includes this header.
    ZSZZUIScene();
    ~ZSZZUIScene() override;
    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    void OnDestroyed() override;
    std::vector<ItemZSZZUserInfoUITpl*> rows() const;
    // Null until the scene has set its own row, so callers have to test it.
    ItemZSZZUserInfoUITpl* selfRow() const { return _item_self; }

  protected:
    void _OnClickButton_reward() override;
    void _OnClickButton_buy_fight_count() override;
    void _OnClickButton_help() override;
    void _OnClickButton_close() override;
    void _OnClickButton_report() override;
    void _OnClickButton_rank_self() override;
    void _OnClickButton_array() override;

  private:
    void _redraw(const engine::Any& = {});
    void _tick();
    void _JumpToSelf();
    // The scroll to the player's row, one at a time per scene.
    std::string _scrollTweenId() const;
    // Time grows with distance, which keeps the speed constant: 5000 units take 5000 x 0.0002 = 1
    // second, 500 units a tenth of that.
    static constexpr float DURATION_HEIGHT = 0.0002f;  // seconds of scrolling per unit
    void _fill(ItemZSZZUserInfoUITpl* row, int32_t rank);

    // The empty braces start all three pointers at null; without them the array would hold
    // indeterminate values.
    std::array<ItemZSZZUserInfoUITpl*, 3> _lst_item_rank_top{};
    ItemZSZZUserInfoUITpl* _item_self = nullptr;
    bool _if_need_jump_to_self = false;
    std::unique_ptr<Tavrel::SceneObjectPool<ItemZSZZUserInfoUITpl>> _pool;
};

// Shared by two dialogs: the fight dialog holds one, and the rank dialog holds one for the player
// plus a pool of them. A change to its SetInfo shows in both.
class ItemZSZZRankUITpl : public engine::FreshCloneable<ItemZSZZRankUITpl, UICodeGenerate::ItemZSZZRankUITplGen> {
  public:
    void OnAwake() override;
    void SetInfo(const std::optional<ProtoMessage::MsgZSZZUserRankInfo>& record);
    // Separate from SetInfo, so the figure can be replaced without handing over a new record.
    void SetFightValue(int64_t value);

  protected:
    void _OnClickButton_head() override;

  private:
    std::optional<ProtoMessage::MsgZSZZUserRankInfo> _user_info;
    RankValueUITpl* _rank_value = nullptr;
};

// The dialogs derive straight from their generated bases, while the scenes and rows in this header
// go through FreshCloneable.
class ZSZZFightUIDialog : public UICodeGenerate::ZSZZFightUIDialogGen {
  public:
    static void Open(int32_t rank);
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    // Reads 0 until a rank has been stored.
    int32_t shownRank() const { return _rank_show; }

  protected:
    void _OnClickButton_fight() override;
    void _OnClickButton_array() override;

  private:
    // Unlike the redraw handlers, this one has no default argument: it depends on what the payload
    // carries.
    void _onDefendInfo(const engine::Any& payload);
    void _showRobotTeam();
    void _onHero(const HeroRef& hero);

    int32_t _rank_show = 0;
    std::optional<ProtoMessage::MsgZSZZUserRankInfo> _rank_info;
    ItemZSZZRankUITpl* _item_rank_info = nullptr;
    std::vector<IconHero02UITpl*> _lst_hero_icon;
};

class ZSZZGetRewardUIDialog : public UICodeGenerate::ZSZZGetRewardUIDialogGen {
  public:
    static void Open();
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;

  protected:
    void _OnClickButton_get() override;
    void _OnClickButton_rank() override;

  private:
    std::vector<engine::Ref<UIThingClickTips>> _lst_reward;
};

class ZSZZRankUIDialog : public UICodeGenerate::ZSZZRankUIDialogGen {
  public:
    static void Open();
    ZSZZRankUIDialog();
    ~ZSZZRankUIDialog() override;
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;

  private:
    ItemZSZZRankUITpl* _item_self = nullptr;
    std::unique_ptr<Tavrel::SceneObjectPool<ItemZSZZRankUITpl>> _pool;
};

class ItemZSZZReportUITpl : public engine::FreshCloneable<ItemZSZZReportUITpl, UICodeGenerate::ItemZSZZReportUITplGen> {
  public:
    void SetInfo(const ProtoMessage::MsgZSZZUserReportBase& report);
    // Static and fed by the report alone, so the text can be produced without a row.
    static std::string RankChange(const ProtoMessage::MsgZSZZUserReportBase& report);
    std::string rid;
    // Held by value, so the row does not depend on the lifetime of the message it was filled from.
    ProtoMessage::MsgZSZZUserReportBase report;
    engine::Callback<void()> act_view_fight;

  protected:
    void _OnClickbtn_view_fight() override;
};

class ZSZZReportUIDialog : public UICodeGenerate::ZSZZReportUIDialogGen {
  public:
    static constexpr int kShownReports = 30;
    static void Open(int32_t arena_id);
    ZSZZReportUIDialog();
    ~ZSZZReportUIDialog() override;
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    // The returned vector is a snapshot; the row objects themselves still belong to the dialog.
    std::vector<ItemZSZZReportUITpl*> rows() const;

  private:
    void _rebuild(const engine::Any& = {});
    void _close();
    std::unique_ptr<Tavrel::SceneObjectPool<ItemZSZZReportUITpl>> _pool;
};

class ItemZSZZRankRewardUITpl
    : public engine::FreshCloneable<ItemZSZZRankRewardUITpl, UICodeGenerate::ItemZSZZRankRewardUITplGen> {
  public:
    void OnAwake() override;
    void SetInfo(const ZszzRankRewardConfig& row);

  private:
    std::vector<engine::Ref<UIThingClickTips>> _lst_reward;
};

class ZSZZRewardUIDialog : public UICodeGenerate::ZSZZRewardUIDialogGen {
  public:
    static void Open();
    ZSZZRewardUIDialog();
    ~ZSZZRewardUIDialog() override;
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;

  protected:
    void _OnClickButton_ok() override;

  private:
    std::unique_ptr<Tavrel::SceneObjectPool<ItemZSZZRankRewardUITpl>> _pool;
};
