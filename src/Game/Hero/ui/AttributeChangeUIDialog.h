#pragma once
// The floating display of attribute gains and newly active bonds. Reports made in the same frame form a group;
// a group's lines start one per frame, each lower than the one before, and rise and vanish; groups start at
// least GROUP_INTERVAL_TIME frames apart; a report is dropped when too many groups already wait. The dialog
// shows itself with the first report and closes when everything has played. Losses are never shown.
//
//   AttributeChangeUIDialog::alertAttribute(ServerShared::AttributeType::FIGHT, 1, 250);

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "AttributeChangeUIDialogGen.h"
#include "AttributeChangeUITplGen.h"
#include "Game/Hero/HeroEnums.h"
#include "framework/core/SceneObjectPool.h"

struct HeroGroupConfig;

class AttributeChangeUITpl
    : public engine::FreshCloneable<AttributeChangeUITpl, UICodeGenerate::AttributeChangeUITplGen> {
  public:
    static constexpr float kRise = 100;
    static constexpr float kRiseSeconds = 1;
    void Begin(float start, engine::Callback<void()> done);
    void setInfo(const std::string& name_key, int32_t change);
    void setInfo(ServerShared::AttributeType kind, int32_t type, int32_t change);
    void setInfo(HeroGroupConfig& group);
    std::string name() const;
};

class AttributeChangeUIDialog
    : public engine::FreshCloneable<AttributeChangeUIDialog, UICodeGenerate::AttributeChangeUIDialogGen> {
  public:
    static constexpr int WAIT_BATCH_COUNT = 5;
    static constexpr int INIT_START_POSITION = 400;
    static constexpr int ITEM_DISTANCE = 50;
    static constexpr int GROUP_INTERVAL_TIME = 30;

    static void alertAttribute(ServerShared::AttributeType kind, int32_t attr_type, int32_t change);
    static void alertHeroGroup(const HeroGroupConfig& group);

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    void Clear();
    int waitingGroups() const { return static_cast<int>(_lst_tpl_waiting.size()); }
    const std::list<engine::Ref<AttributeChangeUITpl>>& rising() const { return _lst_tpl_updating; }

  private:
    using Pending = std::function<void(AttributeChangeUITpl&)>;
    static AttributeChangeUIDialog* shown();
    void add(Pending fill);
    void onFrame();
    void onLineDone(const engine::Ref<AttributeChangeUITpl>& line);

    std::list<engine::Ref<AttributeChangeUITpl>> _lst_tpl_updating;
    std::map<uint64_t, std::deque<Pending>> _lst_tpl_waiting;
    Tavrel::SceneObjectPool<AttributeChangeUITpl> _pool;
    int _cur_start_position = INIT_START_POSITION;
    uint64_t _group = 0;
    uint64_t _group_frame = 0;
    int64_t _cd = 0;
};
