/*
 * Fills a drop-down with pooled rows and carries a pick from a row to the owner. InitInOrder
 * stores the options and gives each spawned row a callback into _CallBack, which runs SetSelectId
 * before the owner's callback, so the owner already reads the new id from SelectId. OnAwake has to
 * come first, because without its row template no rows are made.
 */
#include "framework/ui/widgets/SelectUITpl.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace Tavrel {

namespace {
const ScreenClass<SelectUITpl> kSelect{"TplCommon/SelectUITpl"};
}

void SelectItemUITpl::SetInfo(const std::string& text, int select_id, std::function<void(int)> call_back) {
    if (c_text_content) c_text_content->setText(text);
    _select_id = select_id;
    _call_back = std::move(call_back);
}

void SelectItemUITpl::Select(int select_id) {
    if (c_flag_select) c_flag_select->node()->setActive(select_id == _select_id);
}

// The callback reaches Select on the drop-down's rows, which sets the flags by id; the last line
// marks this row even when no callback was given.
void SelectItemUITpl::_OnClickButton_select() {
    SelectItemUITplGen::_OnClickButton_select();
    if (_call_back) _call_back(_select_id);
    if (c_flag_select) c_flag_select->node()->setActive(true);
}

void SelectUITpl::OnAwake() {
    SelectUITplGen::OnAwake();
    if (!c_selectitemuitpl) return;
    _row_template = c_selectitemuitpl->node();
    _list_pool.SetTemplateObjectTemplate(_row_template.get());
}

void SelectUITpl::releaseRows() {
    _list_pool.DespawnToHideLayer(kRowGroup);
    _list.clear();
}

void SelectUITpl::Init(const std::map<int, std::string>& maps, std::function<void(int)> call_back) {
    InitInOrder(Options(maps.begin(), maps.end()), std::move(call_back));
}

void SelectUITpl::InitInOrder(Options options, std::function<void(int)> call_back) {
    releaseRows();
    _call_back = std::move(call_back);
    _options.clear();
    // The first text of an id wins: 2 "A", 1 "B", 2 "C" leaves 2 "A" and 1 "B", in that order.
    for (auto& option : options)
        if (std::ranges::find(_options, option.first, &Options::value_type::first) == _options.end())
            _options.push_back(std::move(option));
    if (c_select_area) c_select_area->node()->setActive(false);
    if (!_row_template) return;
    for (auto& [id, text] : _options) {
        SelectItemUITpl* row = _list_pool.Spawn(_row_template->parent(), kRowGroup);
        // An option whose row could not be spawned stays in _options, so SetSelectId still accepts
        // its id.
        if (!row) continue;
        row->SetInfo(text, id, [this](int picked) { _CallBack(picked); });
        _list.push_back(row);
    }
    if (c_text_select) c_text_select->setText(Lang::get("请选择"));
}

void SelectUITpl::SetSelectId(int select_id) {
    _select_id = select_id;
    for (auto& row : _list)
        if (row) row->Select(select_id);
    auto it = std::ranges::find(_options, select_id, &Options::value_type::first);
    // By now _select_id holds the unknown id and the rows are unmarked, while the header keeps its
    // former text.
    if (it == _options.end()) throw engine::MissingError("option " + std::to_string(select_id));
    if (c_text_select) c_text_select->setText(it->second);
}

void SelectUITpl::_CallBack(int id) {
    SetSelectId(id);
    if (_call_back) _call_back(id);
}

void SelectUITpl::_OnClickButton_select() {
    SelectUITplGen::_OnClickButton_select();
    if (c_select_area) c_select_area->node()->setActive(!c_select_area->node()->activeSelf());
}

void SelectUITpl::OnDestroyed() {
    releaseRows();
    _options.clear();
    SelectUITplGen::OnDestroyed();
}

}  // namespace Tavrel
