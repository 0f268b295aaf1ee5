/*
 * Shows the reward steps held by ActivitySummonScoreManager as pooled rows and keeps the time left
 * current. OnAwake creates the pool, OnShowPanel attaches RefreshUI to the manager's update event
 * and starts the one-second tick, and OnHidePanel undoes both and returns the rows. Each row draws
 * its step from the manager's score and received state, and takes its reward icons from a pool
 * shared with other screens. A claim goes back through the manager, and the row looks the same
 * until it is drawn again.
 */
#include "Game/Activity/ui/SummonScorePanel.h"

#include <algorithm>

#include "Game/Activity/ActivitySummonScoreManager.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "engine/text/Text.h"
#include "engine/util/Number.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<SummonScoreItemUITpl> kRow{"Event/Tpl/SummonScoreItemUITpl"};
const Tavrel::ScreenClass<PanelSummonScoreUITpl> kPanel{"Event/Tpl/PanelSummonScoreUITpl"};

ActivitySummonScoreManager& manager() { return ActivitySummonScoreManager::getInstance(); }

// Progress from 0 up to a cap of 100: 50 of 200 gives 25, and 250 of 200 gives 125, cut to 100. A
// need of 0 gives 0 and avoids the division.
int percent(int32_t score, int32_t need) {
    if (need == 0) return 0;
    // The product is taken in 64 bits, since a score of 30,000,000 times 100 no longer fits in 32.
    return static_cast<int>(std::min<int64_t>(100, int64_t{score} * 100 / need));
}
}  // namespace

// ---- a row ----

void SummonScoreItemUITpl::SetInfo(const ProtoMessage::MsgActivitySummonScoreConfig& config) {
    _config = config;
    auto& icons = UIThingClickTipsPool::getInstance();
    const int group = static_cast<int>(id());
    // The icon pool is shared, so the row's id serves as its group and only this row's icons go
    // back. Without this a second call would append to the first call's icons.
    icons.DespawnToHideLayer(group);
    const auto& holder = manager();
    c_button_cant_receive->node()->setActive(false);
    c_button_receive->node()->setActive(false);
    c_button_received->node()->setActive(false);
    // One button is shown, and the score is tested first, so a step that is short of its score
    // never shows as received. A score equal to the need already counts as reached.
    if (holder.Score < config.score_need())
        c_button_cant_receive->node()->setActive(true);
    else if (holder.Received(config.id()))
        c_button_received->node()->setActive(true);
    else
        c_button_receive->node()->setActive(true);
    c_text_progress->setText(Lang::get("进度：") + std::to_string(percent(holder.Score, config.score_need())) + "%");
    for (const auto& piece : Tavrel::splitText(config.reward_str(), '|')) {
        if (piece.empty()) continue;
        auto thing = ThingFactory::ReadThing(piece, "summon score config reply, reward_str");
        if (!thing) continue;
        UIThing* icon = icons.Spawn(c_scroll_view_content->node(), group);
        if (!icon) continue;
        icon->showThing(thing, false, false, false, false, true);
        icon->node()->setAsLastSibling();
    }
    c_text_need_condtion->setText(Lang::format("ACTIVITY_SUMMON_SCORE_UI_NAME", config.score_need()));
}

// The shared pool outlives the row, so the icons have to be handed back here.
void SummonScoreItemUITpl::OnHide() {
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    SummonScoreItemUITplGen::OnHide();
}

void SummonScoreItemUITpl::_OnClickButton_cant_receive() {
    SummonScoreItemUITplGen::_OnClickButton_cant_receive();
    // The link reads as type, then target: "12|5" starts type 12 with "5", and "12" alone passes
    // an empty target. The pieces are views into the stored _config, which keeps them valid
    // through the call.
    auto pieces = Tavrel::splitViews(_config.link(), '|');
    // A type that is not a number leads nowhere.
    auto type = engine::tryParseNumber<int>(pieces.empty() ? std::string_view{} : pieces[0]);
    if (!type) return;
    LinkUtils::linkStart(*type, pieces.size() > 1 ? pieces[1] : std::string_view{});
}

void SummonScoreItemUITpl::_OnClickButton_receive() {
    SummonScoreItemUITplGen::_OnClickButton_receive();
    manager().RequestReceive(_config.id());
}

void SummonScoreItemUITpl::_OnClickButton_received() { SummonScoreItemUITplGen::_OnClickButton_received(); }

// ---- the page ----

PanelSummonScoreUITpl::PanelSummonScoreUITpl() = default;
PanelSummonScoreUITpl::~PanelSummonScoreUITpl() = default;

void PanelSummonScoreUITpl::OnAwake() {
    PanelSummonScoreUITplGen::OnAwake();
    // The row's path is looked up by its class name inside the factory, when the pool asks for a
    // template.
    _pool = std::make_unique<Tavrel::SceneObjectPoolAutoSetTemplate<SummonScoreItemUITpl>>(
        [] {
            auto path = Tavrel::UIManager::instance().GetUIPath(Tavrel::screenClassName<SummonScoreItemUITpl>());
            return Tavrel::uiHost().instantiateTemplate(path);
        },
        Tavrel::SceneObjectPoolAutoSetTemplate<SummonScoreItemUITpl>::Unload{});
}

void PanelSummonScoreUITpl::OnDestroyed() {
    if (_pool) _pool->UnloadAllAsset();
    PanelSummonScoreUITplGen::OnDestroyed();
}

void PanelSummonScoreUITpl::OnShowPanel(const engine::Any&) {
    manager().observer.attach(ActivitySummonScoreManager::UPDATE_ACTIVITY_SUMMON_SCORE_INFO,
                              {this, &PanelSummonScoreUITpl::RefreshUI});
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelSummonScoreUITpl::OnSecondUpdate});
    OnSecondUpdate();
}

void PanelSummonScoreUITpl::OnHidePanel() {
    manager().observer.detach(ActivitySummonScoreManager::UPDATE_ACTIVITY_SUMMON_SCORE_INFO,
                              {this, &PanelSummonScoreUITpl::RefreshUI});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelSummonScoreUITpl::OnSecondUpdate});
    if (_pool) _pool->DespawnToHideLayer(static_cast<int>(id()));
}

void PanelSummonScoreUITpl::RefreshUI(const engine::Any&) {
    // There is no pool before OnAwake or if it never ran, and then there is nothing to draw into.
    if (!_pool) return;
    const int group = static_cast<int>(id());
    _pool->DespawnToHideLayer(group);
    auto& holder = manager();
    c_text_info->setText(Lang::get("ACTIVITY_SUMMON_TEXT_DESC"));
    c_text_score->setText(Lang::format("ACTIVITY_SUMMON_MY_SCORE", holder.Score));
    // Sorts the manager's own list in place: open steps first, then received ones, each part by
    // id. With steps 1, 2 and 3 and step 1 received, the order is 2, 3, 1, so a claimed step sinks
    // to the bottom on the next refresh.
    std::stable_sort(holder.Configs.begin(), holder.Configs.end(), [&holder](const auto& a, const auto& b) {
        bool ra = holder.Received(a.id()), rb = holder.Received(b.id());
        if (ra != rb) return rb;
        return a.id() < b.id();
    });
    for (const auto& step : holder.Configs) {
        SummonScoreItemUITpl* row = _pool->Spawn(c_scroll_view_content->node(), group);
        if (!row) continue;
        row->SetInfo(step);
        // Pooled rows keep their old sibling place, so each is moved to the end to follow the
        // sorted order.
        row->node()->setAsLastSibling();
    }
}

void PanelSummonScoreUITpl::OnSecondUpdate() {
    // Recomputed from the fixed end time on each tick, so a missed tick does not make the
    // countdown drift.
    int32_t left = manager().EndTime - Tavrel::TimeUtil::now();
    c_text_count_down->setText(Utils::GetActivityTimeLeftText(left));
}

std::vector<SummonScoreItemUITpl*> PanelSummonScoreUITpl::rows() const {
    return _pool ? _pool->GetActive(static_cast<int>(id())) : std::vector<SummonScoreItemUITpl*>{};
}
