/*
 * Fills a paged banner from the lobby's list of open events. UpdateInfo gives what was shown back
 * to two pools, takes a page and a dot per event, and starts the slider control when there is more
 * than one. The pages in use are also kept in _list, so an observer's notice can renew their red
 * dots without a rebuild. OnAwake makes the control and the pools UpdateInfo relies on, so it has
 * to run first.
 */
#include "Game/Lobby/ui/SlidingAdUITpl.h"

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/PromptUtils.h"
#include "Game/Common/RedPointUtils.h"
#include "Game/Item/GoodsManager.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Observer.h"
#include "framework/net/LogService.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/widgets/InputControls.h"

namespace {
const Tavrel::ScreenClass<SlidingAdUITpl> kBanner{"Common/Tpl/SlidingAdUITpl"};
const Tavrel::ScreenClass<SlidingAdItemUITpl> kPage{"Common/Tpl/SlidingAdItemUITpl"};
const Tavrel::ScreenClass<SlidingAdToggleUITpl> kDot{"Common/Tpl/SlidingAdToggleUITpl"};

// The path is looked up from the class name inside the factory, so a pooled type needs its
// ScreenClass entry above.
template <class T>
std::unique_ptr<Tavrel::SceneObjectPoolAutoSetTemplate<T>> poolOf() {
    return std::make_unique<Tavrel::SceneObjectPoolAutoSetTemplate<T>>(
        [] {
            auto path = Tavrel::UIManager::instance().GetUIPath(Tavrel::screenClassName<T>());
            return Tavrel::uiHost().instantiateTemplate(path);
        },
        typename Tavrel::SceneObjectPoolAutoSetTemplate<T>::Unload{});
}
}  // namespace

void SlidingAdItemUITpl::UpdateInfo(const lobby::OpenEvent& event) {
    // Keeps the whole event, because UpdateRedDot runs again later with no event passed in and
    // needs its id.
    _event = event;
    c_text_title->setText(event.name);
    if (auto sprite = Utils::loadSprite(kPictureFolder + event.picture, ownerKey())) c_image_bg->setSprite(sprite);
    UpdateRedDot();
}

void SlidingAdItemUITpl::UpdateRedDot() { Utils::SetRedPointVisible(node(), lobby::eventRed(_event.id)); }

// A dot is reused by the pool, so its toggle is found or added on the first fill and kept, while
// group and state are set on every fill.
void SlidingAdToggleUITpl::UpdateInfo(bool on, engine::ToggleGroup* group) {
    if (!_toggle) {
        auto found = node()->getComponent<engine::Toggle>();
        _toggle = found ? found.get() : node()->addComponent<engine::Toggle>();
        if (c_image_on) _toggle->setGraphic(c_image_on.get());
    }
    _toggle->setGroup(group);
    _toggle->setIsOn(on);
}

SlidingAdUITpl::SlidingAdUITpl() = default;
SlidingAdUITpl::~SlidingAdUITpl() = default;

void SlidingAdUITpl::OnAwake() {
    SlidingAdUITplGen::OnAwake();
    engine::Node* view = c_content_view->node();
    auto found = view->getComponent<Tavrel::SliderControl>();
    _control = found ? found.get() : view->addComponent<Tavrel::SliderControl>();
    _control->m_content = c_content_items ? c_content_items->node() : nullptr;
    _control->m_togglegroup = c_toggle_group_tabs ? c_toggle_group_tabs->node() : nullptr;
    if (c_scrollbar_pages) {
        c_content_view->setHorizontalScrollbar(c_scrollbar_pages.get());
        _control->m_scrollbar = c_scrollbar_pages.get();
    }
    _group = c_toggle_group_tabs.get();
    _ad_toggle_pool = poolOf<SlidingAdToggleUITpl>();
    _ad_item_pool = poolOf<SlidingAdItemUITpl>();
}

void SlidingAdUITpl::OnDestroyed() {
    if (_ad_toggle_pool) _ad_toggle_pool->UnloadAllAsset();
    SlidingAdUITplGen::OnDestroyed();
}

void SlidingAdUITpl::OnShow() {
    SlidingAdUITplGen::OnShow();
    // The three codes lead to the same light handler, which asks the pages' red dots again and
    // leaves the list of pages alone. OnHide detaches the same pairs.
    Observer::getInstance().attach(ObserverCode::TASK_UPDATE, {this, &SlidingAdUITpl::_UpdateRedDot}, false);
    Observer::getInstance().attach(ObserverCode::ACTIVITY_HOLIDAY_INFO, {this, &SlidingAdUITpl::_UpdateRedDot}, false);
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &SlidingAdUITpl::_UpdateRedDot}, false);
}

void SlidingAdUITpl::OnHide() {
    SlidingAdUITplGen::OnHide();
    // The slider stops first, since it works on the content node whose pages clear() takes away.
    if (_control) _control->StopSlider();
    clear();
    Observer::getInstance().detach(ObserverCode::TASK_UPDATE, {this, &SlidingAdUITpl::_UpdateRedDot});
    Observer::getInstance().detach(ObserverCode::ACTIVITY_HOLIDAY_INFO, {this, &SlidingAdUITpl::_UpdateRedDot});
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &SlidingAdUITpl::_UpdateRedDot});
}

// Both pools are emptied under key 0, the key the Spawn calls in UpdateInfo use. The pools are
// null until OnAwake, hence the checks.
void SlidingAdUITpl::clear() {
    _list.clear();
    if (_ad_item_pool) _ad_item_pool->DespawnToHideLayer(0);
    if (_ad_toggle_pool) _ad_toggle_pool->DespawnToHideLayer(0);
}

// With no open event it switches the node off; with some it does not switch it on, which is left
// to the caller.
void SlidingAdUITpl::UpdateInfo() {
    clear();
    const auto events = lobby::openEvents();
    if (events.empty()) {
        node()->setActive(false);
        return;
    }
    bool first = true;
    for (const auto& event : events) {
        if (SlidingAdItemUITpl* page = _ad_item_pool->Spawn(c_content_items->node(), 0)) {
            page->UpdateInfo(event);
            // Reused objects may come from the pool in any order; moving each to the end puts the
            // children in event order.
            page->node()->setAsLastSibling();
            _list.emplace_back(page);
        }
        if (SlidingAdToggleUITpl* dot = _ad_toggle_pool->Spawn(c_toggle_group_tabs->node(), 0)) {
            dot->UpdateInfo(first, _group.get());
            dot->node()->setAsLastSibling();
        }
        first = false;
    }
    // Three events give three pages, three dots and StartSlider(3). A single event keeps its page,
    // but its dot goes back and the slider is not started.
    if (events.size() > 1)
        _control->StartSlider(static_cast<int>(events.size()));
    else
        _ad_toggle_pool->DespawnToHideLayer(0);
    _UpdateRedDot();
}

void SlidingAdUITpl::_UpdateRedDot(const engine::Any&) {
    for (auto& page : _list)
        if (page) page->UpdateRedDot();
}

void SlidingAdUITpl::_OnClickButton_click() {
    SlidingAdUITplGen::_OnClickButton_click();
    // A closed function ends the tap here, before the log entry.
    if (!Utils::CheckFunctionOpen(ServerShared::FunctionName::ACTIVITY_CENTER)) return;
    // Asked for anew, as the list may have changed since the banner was filled. One event opens
    // directly; several, or none left, go to showAllEvents.
    const auto events = lobby::openEvents();
    if (events.size() == 1)
        lobby::showEvent(events.front().id);
    else
        lobby::showAllEvents();
    Tavrel::LogService::LogButtonClick("main_event");
}
