// The login tab: one row per login day, claimable days first; and the login poster the lobby shows.
#include <algorithm>

#include "Game/Common/TextUtils.h"
#include "Game/Holiday/ui/HolidayDialogs.h"
#include "Game/Holiday/ui/HolidayLoginFace.h"
#include "Game/Holiday/ui/HolidayPanel.h"
#include "Game/Holiday/ui/HolidayScene.h"
#include "Game/Holiday/ui/HolidayTabWidgets.h"
#include "Game/Holiday/ui/HolidayWidgets.h"
#include "ItemHolidayLoginCopyUITplGen.h"
#include "ItemHolidayLoginUITplGen.h"
#include "PanelHolidayCopyLoginUITplGen.h"
#include "PanelHolidayLoginUITplGen.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

// One login day.
template <class Gen>
class LoginDayRow : public engine::FreshCloneable<LoginDayRow<Gen>, Gen> {
  public:
    // Fills a pooled row for one day. Whatever depends on the day or its state is set again here,
    // so nothing of an earlier day is left showing.
    void Show(HolidayEvent& event, const HolidayLoginRow& config) {
        _event = &event;
        day = config->login_day();
        const HolidayProxy& proxy = event.proxy;
        if (this->c_text_task_name)
            this->c_text_task_name->setText(Lang::format("ACTIVITY_HOLIDAY_LOGIN_TASK_NAME", day));
        // The days logged in over the day asked for: three days in, day 2 reads "3/2".
        const std::string record = std::to_string(proxy.login_count) + "/" + std::to_string(day);
        if (this->c_text_day) this->c_text_day->setText(Utils::GetDayRecordText(record, proxy.login_count >= day));
        // The state picks which of the three buttons shows; a state other than these three hides
        // them all.
        const ServerShared::TaskState state = proxy.getLoginTaskState(day);
        holidayShow(this->c_button_receive, state == ServerShared::TaskState::COMPLETE);
        holidayShow(this->c_button_cant_receive, state == ServerShared::TaskState::ACCEPT);
        holidayShow(this->c_button_received, state == ServerShared::TaskState::GET_REWARD);
        // The row's id groups its reward cells, and OnDestroyed returns them under the same id.
        holidayShowRewards(this->c_layout_reward ? this->c_layout_reward->node() : nullptr, config->reward(),
                           static_cast<int>(this->id()));
    }

    int32_t day = 0;

  protected:
    void _OnClickButton_receive() override {
        Gen::_OnClickButton_receive();
        // The event is null until the first Show, so a click before that sends nothing. The row
        // does not change its own buttons here; they follow the state read at the next Show.
        if (_event) _event->command.requestGetLoginReward(day);
    }
    void OnDestroyed() override {
        holidayReturnRewards(static_cast<int>(this->id()));
        Gen::OnDestroyed();
    }

  private:
    HolidayEvent* _event = nullptr;
};

struct FirstLoginKeys {
    // The binder key under which the panel finds its row template; it must match the name bound in
    // the prefab.
    static constexpr const char* row = "ItemHolidayLoginUITpl";
};
struct CopyLoginKeys {
    static constexpr const char* row = "ItemHolidayLoginCopyUITpl";
};

// The login list shared by both events: Gen brings the panel's widgets, RowGen the row's and Keys
// the row template's name, so the three must be chosen for the same event.
template <class Gen, class RowGen, class Keys>
class HolidayLoginPanel : public HolidayPanel<Gen> {
    using Row = LoginDayRow<RowGen>;

  protected:
    void OnAwake() override {
        HolidayPanel<Gen>::OnAwake();
        holidaytabs::useRowTemplate(_rows, this->_ui_binder, Keys::row);
    }
    void OnShow() override {
        // Reset on show and not in Redraw, so that a redraw after a claim does not itself move the
        // player's place in the list.
        if (this->c_scrollview_task) this->c_scrollview_task->setNormalizedPosition({0, 1});
        HolidayPanel<Gen>::OnShow();
    }
    void OnHide() override {
        HolidayPanel<Gen>::OnHide();
        _rows.DespawnAllToHideLayer();
    }
    engine::Text* CountDownLabel() override { return this->c_text_time_left.get(); }

    void Redraw() override {
        HolidayEvent& event = this->event();
        event.proxy.SetBanner(this->c_image_banner.get(), this->tab());
        // Claimable days first, then days still to come, then claimed days; each by day. The store's list itself
        // is sorted, as the other readers do not depend on its order.
        auto& days = event.config.lst_login_config;
        const HolidayProxy& proxy = event.proxy;
        // Leans on the numeric order of TaskState, so renumbering that enum would reorder the
        // rows. With day 1 claimed, days 2 and 3 claimable and day 4 still to come, the rows read
        // 2, 3, 4, 1.
        std::stable_sort(days.begin(), days.end(), [&proxy](const auto& a, const auto& b) {
            const auto x = proxy.getLoginTaskState(a->login_day());
            const auto y = proxy.getLoginTaskState(b->login_day());
            if (x != y) return x < y;
            return a->login_day() < b->login_day();
        });
        _rows.DespawnAllToHideLayer();
        engine::Node* content = this->c_scrollview_task ? this->c_scrollview_task->content() : nullptr;
        if (!content) return;
        for (const auto& config : days)
            if (Row* row = _rows.Spawn(content)) {
                // A pooled row may keep its old place among its siblings, so it is moved to the
                // end to follow the sorted order.
                row->node()->setAsLastSibling();
                row->Show(event, config);
            }
    }

  private:
    Tavrel::SceneObjectPool<Row> _rows;
};

class PanelHolidayLoginUITpl : public HolidayLoginPanel<UICodeGenerate::PanelHolidayLoginUITplGen,
                                                        UICodeGenerate::ItemHolidayLoginUITplGen, FirstLoginKeys> {};
class PanelHolidayCopyLoginUITpl
    : public HolidayLoginPanel<UICodeGenerate::PanelHolidayCopyLoginUITplGen,
                               UICodeGenerate::ItemHolidayLoginCopyUITplGen, CopyLoginKeys> {};

// These constants tie the panel classes, which other source files cannot name, to their event and
// the login tab.
const HolidayPanelClass<PanelHolidayLoginUITpl> kLogin{HolidayEventId::HOLIDAY, ActivityHolidayTab::LOGIN};
const HolidayPanelClass<PanelHolidayCopyLoginUITpl> kCopyLogin{HolidayEventId::COPY, ActivityHolidayTab::LOGIN};

const Tavrel::ScreenClass<HolidayLoginFaceUIDialog> kFace{HolidayLoginFaceUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<HolidayCopyLoginFaceUIDialog> kCopyFace{HolidayCopyLoginFaceUIDialog::PREFAB_PATH};

}  // namespace

// The poster.

template <class Gen>
void HolidayLoginFace<Gen>::OnShow() {
    Gen::OnShow();
    // Registered before the first update, because that update may already close the pop-ups; a
    // tick registered afterwards could outlive the poster.
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &HolidayLoginFace::OnSecondsUpdate});
    // Fills the label at once instead of leaving the prefab's text for the first second.
    OnSecondsUpdate();
}

template <class Gen>
void HolidayLoginFace<Gen>::OnHide() {
    Gen::OnHide();
    // Names the same object and method as OnShow, so the tick that was registered is the one
    // removed.
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &HolidayLoginFace::OnSecondsUpdate});
}

template <class Gen>
void HolidayLoginFace<Gen>::OnSecondsUpdate() {
    // Read afresh on each tick, so a changed end time shows without reopening. A time already past
    // is held at 0, which then shows the notice and closes the poster.
    const int32_t left = std::max(0, HolidayEvent::get(eventId()).config.end_time_exchange - Tavrel::TimeUtil::now());
    if (this->c_text_left_time) this->c_text_left_time->setText(HolidayUtils::TimeText(left));
    if (left > 0) return;
    Prompt::autoAlert(Lang::get("ACTIVITY_TIME_END"));
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
}

template <class Gen>
void HolidayLoginFace<Gen>::_OnClickButton_buy() {
    Gen::_OnClickButton_buy();
    // The scene is asked for before the pop-ups are removed, since this dialog is among them and
    // its eventId is still needed.
    openHolidayScene(eventId(), static_cast<int>(ActivityHolidayTab::LOGIN));
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
}

template <class Gen>
void HolidayLoginFace<Gen>::_OnClickButton_close() {
    Gen::_OnClickButton_close();
    // Clears the whole pop-up list, not just this poster.
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
}

// The member bodies are in this source file, so a further generated base would need its own line
// here.
template class HolidayLoginFace<UICodeGenerate::HolidayLoginFaceUIDialogGen>;
template class HolidayLoginFace<UICodeGenerate::HolidayCopyLoginFaceUIDialogGen>;

// Both posters share the mask options; an event other than HOLIDAY gets the copy poster.
void openHolidayLoginFace(HolidayEventId event) {
    Tavrel::PopUpOptions options{.show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f};
    if (event == HolidayEventId::HOLIDAY)
        return Tavrel::PopUpManager::instance().AddPopUp<HolidayLoginFaceUIDialog>(options);
    Tavrel::PopUpManager::instance().AddPopUp<HolidayCopyLoginFaceUIDialog>(options);
}
