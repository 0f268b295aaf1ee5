/*
 * Decides which queued dialog stands over the current page. Create builds a request that created_
 * keeps alive until Show files it in _waiting, by dialog class, and in a heap for each page it may
 * appear on. _CheckShow then weighs the best unlimited request against the best one for the
 * current page. As one request can sit in several heaps, it is withdrawn by clearing its valid
 * flag, and leftover copies are thrown out when they reach the top of a heap.
 */
#include "framework/ui/ScenePopUpManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StartOverInstance.h"
#include "framework/ui/SceneManager.h"

namespace Tavrel {

ScenePopUpManager::ScenePopUpManager() = default;

ScenePopUpManager& ScenePopUpManager::instance() {
    // Made afresh after starting over, with an empty queue, listening to the pop-up layer made afresh too.
    auto& manager = engine::instanceUntilStartOver<ScenePopUpManager>([] { return new ScenePopUpManager; });
    manager.listenOnce();
    return manager;
}

void ScenePopUpManager::listenOnce() {
    // instance() comes through here on every access; without the flag each access would register
    // the callbacks again.
    if (listening_) return;
    listening_ = true;
    PopUpManager::instance().RegistDialogHideCallBack({this, &ScenePopUpManager::_CheckNextShowDialog});
    // Hiding comes first: a dialog that may not stay on the new page would otherwise still count
    // as shown and hold back requests of its own level or lower.
    SceneManager::instance().addSceneChanged({this, [this] {
                                                  _CheckHide();
                                                  _CheckShow();
                                              }});
}

ScenePopUpManager::Data& ScenePopUpManager::Create(std::string_view dialogClass, PopUpOptions options,
                                                   int exclusive_level) {
    auto request = std::make_shared<Data>();
    request->type = bareClassName(dialogClass);
    request->options = std::move(options);
    request->exclusive_level = exclusive_level;
    // A weak pointer, so the request does not keep itself alive; Show needs it to get back from a
    // plain reference to the shared request.
    request->self = request;
    auto& manager = instance();
    // Requests being built are kept until shown; the queue holds them afterwards.
    manager.created_.push_back(request);
    return *request;
}

void ScenePopUpManager::Data::Show() {
    auto& manager = instance();
    // Locked before the erase, which drops the reference held by created_ and could otherwise
    // destroy the request in the middle of this call.
    Request request = self.lock();
    std::erase(manager.created_, request);
    if (!request) return;
    manager.queue(request);
    manager._CheckShow();
}

void ScenePopUpManager::queue(const Request& request) {
    _waiting[request->type].push_back(request);
    // A displaced request comes back through here with the flag cleared by _CheckShow, and would
    // be discarded if it were not set again.
    request->valid = true;
    if (request->scene_names.empty()) {
        _heaps[""].Add(request);
        return;
    }
    // A request limited to two pages stands in two heaps, both pointing to the same object.
    for (auto& name : request->scene_names) _heaps[name].Add(request);
}

void ScenePopUpManager::clear() {
    _cur_showed_dialog_data = nullptr;
    _waiting.clear();
    _heaps.clear();
    created_.clear();
}

void ScenePopUpManager::dropFromWaiting(const Request& request) {
    auto it = _waiting.find(request->type);
    if (it == _waiting.end()) return;
    auto& list = it->second;
    if (auto at = std::find(list.begin(), list.end(), request); at != list.end()) list.erase(at);
}

// Callers must make sure that a dialog is shown, since the request is used without a null test.
void ScenePopUpManager::displaceShown() {
    Request shown = std::move(_cur_showed_dialog_data);
    _cur_showed_dialog_data = nullptr;
    if (auto* ui = UIManager::instance().GetUI(shown->type); ui && ui->node()) {
        ui->node()->setActive(false);
        // Its dimming mask goes with it: a mask left over another page would take the next tap and show nothing.
        auto& popups = PopUpManager::instance().container();
        // Find's index is turned into a distance from the top: with three pop-ups, index 0 becomes
        // layer 2.
        if (const int at = popups.Find(dynamic_cast<UIDialog*>(ui)); at >= 0)
            if (const auto* entry = popups.GetTopLayerData(popups.getPopUpTplCount() - 1 - at);
                entry && entry->mask_gameobject)
                entry->mask_gameobject->setActive(false);
    }
    queue(shown);
}

void ScenePopUpManager::_CheckShow() {
    std::string page = SceneManager::instance().PeekSceneName();
    if (page.empty()) return;
    MaxHeap* heaps[2] = {&_heaps[""], &_heaps[page]};
    Request tops[2];
    for (int h = 0; h < 2; ++h) {
        // Requests already taken through another heap, or dropped when their class closed, are
        // cleared out here.
        while (!heaps[h]->empty() && !heaps[h]->Max()->valid) {
            dropFromWaiting(heaps[h]->Max());
            heaps[h]->Pop();
        }
        tops[h] = heaps[h]->Max();
    }
    auto& [any, own] = tops;
    if (!any && !own) return;
    // On equal levels the request limited to this page wins over the unlimited one.
    int pick = !own ? 0 : !any ? 1 : (any->exclusive_level > own->exclusive_level ? 0 : 1);
    Request candidate = tops[pick];
    if (_cur_showed_dialog_data) {
        // Only a strictly higher level displaces: with 5 on screen, another 5 waits and an 8 takes
        // over.
        if (_cur_showed_dialog_data->exclusive_level >= candidate->exclusive_level) return;
        // The displaced request is lower than the candidate, so queueing it cannot take the
        // candidate's place at the top before the Pop below. The heap pointers stay good, as a
        // std::map does not move its elements on insertion.
        displaceShown();
    }
    // Marks the copies in other pages' heaps as spent, so the request is not shown a second time
    // there.
    candidate->valid = false;
    heaps[pick]->Pop();
    dropFromWaiting(candidate);
    UIDialog* dialog = candidate->tpl();
    if (!dialog) {
        // Nothing to wait for: it would never close, and every request below it would wait behind it.
        engine::log::error("[ScenePopUp] {} could not be made; the next request shows instead", candidate->type);
        // The failed request has already left the queue, so each repeat has fewer to try and the
        // recursion ends.
        _CheckShow();
        return;
    }
    PopUpManager::instance().AddPopUp(dialog, candidate->options);
    _cur_showed_dialog_data = candidate;
}

void ScenePopUpManager::_CheckHide() {
    if (!_cur_showed_dialog_data) return;
    std::string page = SceneManager::instance().PeekSceneName();
    // With no page on the stack the dialog stays, and is judged when the next page arrives.
    if (page.empty()) return;
    auto& names = _cur_showed_dialog_data->scene_names;
    if (std::find(names.begin(), names.end(), page) != names.end()) return;
    displaceShown();
}

void ScenePopUpManager::_CheckNextShowDialog(const std::string& closed) {
    if (auto it = _waiting.find(closed); it != _waiting.end())
        for (auto& request : it->second) request->valid = false;
    // When some other pop-up closes while the queued dialog is still loaded, that dialog keeps its
    // turn and nothing new is shown.
    if (_cur_showed_dialog_data) {
        bool gone =
            !UIManager::instance().isLoaded(_cur_showed_dialog_data->type) || _cur_showed_dialog_data->type == closed;
        if (!gone) return;
        _cur_showed_dialog_data = nullptr;
    }
    _CheckShow();
}

}  // namespace Tavrel
