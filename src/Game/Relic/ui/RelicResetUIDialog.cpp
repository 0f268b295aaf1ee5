/*
 * Runs two dialogs: one rerolls a relic's random attributes, the other picks a single replacement
 * from the attribute table. Reset and both saves send requests through RelicCommand, and the
 * screen changes when an event arrives: RESET_OPERATE_SUCCESS carries the rolled ids to
 * _OnResetOperate, SET_OPTIONAL_ATTR_SUCCESS replays a row's effect, and RELIC_UPDATE redraws the
 * first dialog and closes the second. Points are read afresh from RelicProxy's
 * user_relic_reset_info at each refresh. The slot index of a row links the two dialogs, from the
 * button in OnAwake through _OpenOptional and SetInfo to the save request.
 */
#include "Game/Relic/ui/RelicResetUIDialog.h"

#include <algorithm>

#include "Game/Common/TextUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/AttrTextUtils.h"
#include "Game/Hero/HeroEnums.h"
#include "Game/Hero/widgets/AttributeWidgets.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Relic/RelicCommand.h"
#include "Game/Relic/RelicProxy.h"
#include "Game/Relic/widgets/UIThingRelic.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Number.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Observer.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<RelicResetUIDialog> kReset{"Relic/RelicResetUIDialog"};
const Tavrel::ScreenClass<RelicOptionalAttrUIDialog> kOptional{"Relic/RelicOptionalAttrUIDialog"};
const Tavrel::ScreenClass<RelicOptionalAttrUITpl> kOptionalRow{"Relic/Tpl/RelicOptionalAttrUITpl"};

constexpr float kFullOpacity = 1.0f;

engine::Ref<ItemAttributeUITpl> rowOn(const engine::Ref<Tavrel::UIBinder>& nested) {
    if (!nested) return nullptr;
    return nested->node()->getOrAddComponent<ItemAttributeUITpl>();
}

// The relic scales the table value, so the same row can show different numbers on different
// relics; sharing this helper keeps the current, rolled and optional rows on the same scale.
void showRandom(ItemAttributeUITpl& row, const RelicAttrRandomConfig& config, const RelicInfo& relic) {
    row.SetAttribute(config.attr_type_type, config.attr_type, relic.ScaledValue(config.attr_value), false);
}

int32_t optionalPrice() { return Tavrel::CommonGlobalConfig::Instance().RELIC_SET_OPTIONAL_ATTR_CONSUME; }
}  // namespace

void RelicResetUIDialog::Open(const RelicInfoPtr& relic) {
    Tavrel::PopUpOptions options;
    options.param = relic;
    Tavrel::PopUpManager::instance().AddPopUp<RelicResetUIDialog>(options);
}

void RelicResetUIDialog::OnAwake() {
    RelicResetUIDialogGen::OnAwake();
    if (c_uithinguitpl) _icon_relic = c_uithinguitpl->node()->getOrAddComponent<UIThingRelic>();
    const std::array<engine::Ref<Tavrel::UIBinder>, kRows> before{c_attr_before_1, c_attr_before_2, c_attr_before_3};
    const std::array<engine::Ref<Tavrel::UIBinder>, kRows> after{c_attr_after_1, c_attr_after_2, c_attr_after_3};
    for (std::size_t i = 0; i < kRows; ++i) {
        _list_attr_before[i] = rowOn(before[i]);
        _list_attr_after[i] = rowOn(after[i]);
        if (!before[i]) continue;
        if (auto* button = before[i]->GetUIComponent<engine::Button>("BtnOptional", false)) {
            _list_btn_optional[i] = button;
            // The index is captured by value, because the loop variable is gone by the time the
            // button is clicked.
            button->onClick.add({this, [this, i] { _OpenOptional(i); }});
        }
        if (engine::Node* effect = before[i]->node()->findDeep("Effect")) _list_effect_attr_before[i] = effect;
    }
}

void RelicResetUIDialog::OnShowDialog(const engine::Any& param) {
    RelicResetUIDialogGen::OnShowDialog(param);
    for (const auto& effect : _list_effect_attr_before)
        if (effect) effect->setActive(false);
    show(c_effect_reset, false);
    // Roll and replacement results arrive on the proxy's own observer, relic changes on the global
    // one; OnHideDialog must detach each handler from the same bus it was attached to.
    auto& bus = RelicProxy::getInstance().observer;
    bus.attach(RelicProxy::RESET_OPERATE_SUCCESS, {this, &RelicResetUIDialog::_OnResetOperate}, false);
    bus.attach(RelicProxy::SET_OPTIONAL_ATTR_SUCCESS, {this, &RelicResetUIDialog::_OnSetOptionalAttr}, false);
    Observer::getInstance().attach(ObserverCode::RELIC_UPDATE, {this, &RelicResetUIDialog::_RefreshRelic}, false);
    const RelicInfoPtr* given = param.tryGet<RelicInfoPtr>();
    if (!given || !*given) return;
    _relic_info = *given;
    const RelicInfo& relic = *_relic_info;
    if (_icon_relic) _icon_relic->SetRelic(_relic_info, kFullOpacity);
    c_text_quality->setText(ServerShared::HeroQualityLevelExtensions::parseQualityLevel(relic.quality_level));
    c_text_name->setText(relic.name());
    const bool exclusive = static_cast<bool>(relic.config_attr_exclusive);
    show(c_text_attr_exclusive, exclusive);
    show(c_text_attr_fix, exclusive);
    if (exclusive) {
        auto& row = *relic.config_attr_exclusive;
        c_text_attr_exclusive->setText(row.desc());
        c_text_attr_fix->setText(
            Utils::GetStrAttrShow(row.attr_type_type, row.attr_type, relic.ScaledValue(row.attr_value), true));
    }
    _RefreshRelic();
}

void RelicResetUIDialog::OnHideDialog() {
    auto& bus = RelicProxy::getInstance().observer;
    bus.detach(RelicProxy::RESET_OPERATE_SUCCESS, {this, &RelicResetUIDialog::_OnResetOperate});
    bus.detach(RelicProxy::SET_OPTIONAL_ATTR_SUCCESS, {this, &RelicResetUIDialog::_OnSetOptionalAttr});
    Observer::getInstance().detach(ObserverCode::RELIC_UPDATE, {this, &RelicResetUIDialog::_RefreshRelic});
    RelicResetUIDialogGen::OnHideDialog();
}

bool RelicResetUIDialog::_PointsReachPrice() const {
    return RelicProxy::getInstance().user_relic_reset_info.optional_value >= optionalPrice();
}

// Draws the relic's current attributes and ends in _NormalState, so a relic change also takes a
// pending roll off the screen. Rows past the end of lst_config_random are hidden: with two
// entries, the third row disappears.
void RelicResetUIDialog::_RefreshRelic(const engine::Any&) {
    if (!_relic_info) return;
    const auto& randoms = _relic_info->lst_config_random;
    for (std::size_t i = 0; i < kRows; ++i) {
        const bool shown = i < randoms.size();
        show(_list_attr_before[i], shown);
        if (!shown) continue;
        if (randoms[i] && _list_attr_before[i]) showRandom(*_list_attr_before[i], *randoms[i], *_relic_info);
        if (_list_btn_optional[i]) _list_btn_optional[i]->setInteractable(_PointsReachPrice());
    }
    _RefreshPoints();
    _NormalState();
}

void RelicResetUIDialog::_RefreshPoints() {
    const int32_t points = RelicProxy::getInstance().user_relic_reset_info.optional_value;
    const int32_t price = optionalPrice();
    c_text_optional->setText(std::to_string(points) + "/" + std::to_string(price));
    if (c_optional_progress) {
        // The fill is capped at full, and a price of zero counts as reached, which also avoids
        // dividing by zero. With a price of 100, 30 points give 0.3 and 150 give 1.0, while the
        // text still reads 150/100.
        const float target = price > 0 ? static_cast<float>(std::min(points, price)) / static_cast<float>(price) : 1.0f;
        engine::Image* bar = c_optional_progress.get();
        // Growth is animated and a drop is applied at once: going from 0.3 to 0.5 slides over
        // kProgressSeconds, going from 0.5 to 0.1 jumps.
        if (bar->fillAmount() < target) {
            engine::tween::floatFromTo(bar->fillAmount(), target, kProgressSeconds,
                                       {this,
                                        [this](float value) {
                                            // The tween calls back on later frames, so the bar is
                                            // tested again here instead of relying on the check
                                            // made above.
                                            if (c_optional_progress) c_optional_progress->setFillAmount(value);
                                        }})
                .setEase(engine::Ease::Linear);
        } else {
            bar->setFillAmount(target);
        }
    }
    const int64_t tickets =
        GoodsManager::getInstance().getGoodsCount(Tavrel::CommonGlobalConfig::Instance().GOODS_RELIC_RESET_TICKET);
    c_text_ticket_current->setText(Tavrel::ColorUtil::makeRichTextColor(
        std::to_string(tickets), tickets < 1 ? Tavrel::ColorUtil::RED : Tavrel::ColorUtil::GREEN));
}

// Switches widgets and nothing else, so cancelling a roll through it sends no request and leaves
// _relic_info untouched.
void RelicResetUIDialog::_NormalState() {
    show(c_button_reset, true);
    show(c_obj_empty, true);
    show(c_button_save, false);
    show(c_button_cancel, false);
    for (const auto& row : _list_attr_after) show(row, false);
}

// The payload is the rolled row ids joined by '|'. For "12|7" the first two candidate rows show
// and the third is hidden; a payload that is not text, or is empty, leaves the screen as it is.
void RelicResetUIDialog::_OnResetOperate(const engine::Any& rolled) {
    const std::string* text = rolled.tryGet<std::string>();
    if (!text || text->empty() || !_relic_info) return;
    show(c_button_reset, false);
    show(c_obj_empty, false);
    show(c_button_save, true);
    show(c_button_cancel, true);
    auto ids = Utils::splitPieces(*text, '|');
    for (std::size_t i = 0; i < kRows; ++i) {
        const bool shown = i < ids.size();
        show(_list_attr_after[i], shown);
        if (!shown || !_list_attr_after[i]) continue;
        auto id = engine::tryParseNumber<int32_t>(ids[i]);
        if (auto row = id ? RelicAttrRandomConfig::Get(*id) : nullptr)
            showRandom(*_list_attr_after[i], *row, *_relic_info);
    }
    _RefreshPoints();
    // _RefreshRelic is not called for a roll, so the optional buttons are re-evaluated here
    // against the current points, for the rows in use.
    for (std::size_t i = 0; i < kRows && i < _relic_info->lst_config_random.size(); ++i)
        if (_list_btn_optional[i]) _list_btn_optional[i]->setInteractable(_PointsReachPrice());
    // Switching off first makes the effect start from an inactive node on each roll; activating a
    // node that is already active would change nothing.
    show(c_effect_reset, false);
    show(c_effect_reset, true);
}

void RelicResetUIDialog::_OnSetOptionalAttr(const engine::Any& index) {
    const int32_t* at = index.tryGet<int32_t>();
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned one;
    // with three rows, 0 to 2 pass.
    if (!at || *at < 0 || static_cast<std::size_t>(*at) >= kRows) return;
    if (const auto& effect = _list_effect_attr_before[static_cast<std::size_t>(*at)]) {
        effect->setActive(false);
        effect->setActive(true);
    }
}

void RelicResetUIDialog::_OnClickButton_reset() {
    RelicResetUIDialogGen::_OnClickButton_reset();
    if (_relic_info) RelicCommand::RequestRelicResetOperate(_relic_info->relic_id);
}

void RelicResetUIDialog::_OnClickButton_save() {
    RelicResetUIDialogGen::_OnClickButton_save();
    if (!_relic_info) return;
    // The id is copied into the callback, so confirming acts on the relic for which the question
    // was asked even if _relic_info changes in the meantime.
    const std::string relic_id = _relic_info->relic_id;
    Prompt::OKCancel options;
    options.ok_text = Lang::get("确定");
    options.cancel_text = Lang::get("取消");
    options.ok_click_callback = {this, [relic_id] { RelicCommand::RequestRelicResetSave(relic_id); }};
    Prompt::alertOKCancel(Lang::get("是否确认重铸该圣物属性，点击确认后属性将被重置且无法还原"), std::move(options));
}

void RelicResetUIDialog::_OnClickButton_cancel() {
    RelicResetUIDialogGen::_OnClickButton_cancel();
    _NormalState();
}

void RelicResetUIDialog::_OnClickButton_faq() {
    RelicResetUIDialogGen::_OnClickButton_faq();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

void RelicResetUIDialog::_OpenOptional(std::size_t index) {
    postSound("btn_click");
    if (!_relic_info) return;
    // The pop-up is added without a parameter, then looked up and filled through SetInfo. SetInfo
    // spawns rows from the template that the dialog's OnAwake gives to the pool, so it has to come
    // after the dialog exists.
    Tavrel::PopUpManager::instance().AddPopUp<RelicOptionalAttrUIDialog>();
    if (auto* dialog = Tavrel::UIManager::instance().GetUI<RelicOptionalAttrUIDialog>())
        dialog->SetInfo(_relic_info, static_cast<int32_t>(index));
}

void RelicOptionalAttrUITpl::OnAwake() {
    RelicOptionalAttrUITplGen::OnAwake();
    _attr_ui_tpl = rowOn(c_attruitpl);
}

void RelicOptionalAttrUITpl::SetInfo(const RelicAttrRandomConfig& row, const RelicInfo& relic,
                                     engine::Callback<void()> click_cb) {
    _click_cb = std::move(click_cb);
    // Rows come from a pool, so a mark left from an earlier use is cleared before the row is
    // filled.
    show(c_image_select, false);
    if (!_attr_ui_tpl) return;
    show(_attr_ui_tpl, true);
    showRandom(*_attr_ui_tpl, row, relic);
}

void RelicOptionalAttrUITpl::SetSelected(bool selected) { show(c_image_select, selected); }

void RelicOptionalAttrUITpl::_OnClickbutton_select() {
    RelicOptionalAttrUITplGen::_OnClickbutton_select();
    _click_cb();
}

void RelicOptionalAttrUIDialog::OnAwake() {
    RelicOptionalAttrUIDialogGen::OnAwake();
    if (c_relicoptionalattruitpl) _pool_optional_attrs.SetTemplateObjectTemplate(c_relicoptionalattruitpl->node());
    _attr_before = rowOn(c_attr_before);
}

void RelicOptionalAttrUIDialog::OnShowDialog(const engine::Any& param) {
    RelicOptionalAttrUIDialogGen::OnShowDialog(param);
    // Save sends a request and leaves the dialog open; a relic update closes it, whatever caused
    // the update.
    Observer::getInstance().attach(ObserverCode::RELIC_UPDATE, {this, &RelicOptionalAttrUIDialog::_Close}, false);
}

void RelicOptionalAttrUIDialog::OnHideDialog() {
    Observer::getInstance().detach(ObserverCode::RELIC_UPDATE, {this, &RelicOptionalAttrUIDialog::_Close});
    _pool_optional_attrs.DespawnAllToHideLayer();
    _dic_attr_id_to_tpl.clear();
    RelicOptionalAttrUIDialogGen::OnHideDialog();
}

void RelicOptionalAttrUIDialog::OnDestroyed() {
    _pool_optional_attrs.UnloadAllAsset();
    RelicOptionalAttrUIDialogGen::OnDestroyed();
}

void RelicOptionalAttrUIDialog::SetInfo(const RelicInfoPtr& relic, int32_t change_attr_index) {
    _relic_info = relic;
    _change_attr_index = change_attr_index;
    // Zero stands for no choice, and _OnClickButton_save refuses to send while it holds.
    _selected_attr_id = 0;
    _pool_optional_attrs.DespawnAllToHideLayer();
    _dic_attr_id_to_tpl.clear();
    if (!relic) return;
    auto pieces = Utils::splitPieces(relic->attr_random_ids, '|');
    // With ids "12|7|30" and index 1 this is "7". An index outside the list gives an empty view,
    // which matches no id, so every table row is then offered.
    const std::string_view replaced =
        change_attr_index >= 0 && static_cast<std::size_t>(change_attr_index) < pieces.size()
            ? pieces[static_cast<std::size_t>(change_attr_index)]
            : std::string_view();
    engine::Node* parent = c_relicoptionalattruitpl ? c_relicoptionalattruitpl->node()->parent() : nullptr;
    for (const auto& [id, row] : RelicAttrRandomConfig::Manager().ConfigMap()) {
        if (std::to_string(id) == replaced) {
            if (_attr_before) showRandom(*_attr_before, *row, *relic);
            continue;
        }
        RelicOptionalAttrUITpl* item = _pool_optional_attrs.Spawn(parent);
        if (!item) continue;
        // A reused row may keep its old place among the siblings; moving it last makes the display
        // follow the order of the table.
        item->node()->setAsLastSibling();
        _dic_attr_id_to_tpl[id] = item;
        // A plain copy, since a structured binding cannot be captured by a lambda before C++20,
        // and each row's callback needs its own id.
        const int32_t attr_id = id;
        item->SetInfo(*row, *relic, {this, [this, attr_id] { Select(attr_id); }});
    }
}

void RelicOptionalAttrUIDialog::Select(int32_t attr_id) {
    // The old mark is removed before the new one is set, so picking the same row twice leaves it
    // marked. An id without a row is passed over in either step.
    if (auto found = _dic_attr_id_to_tpl.find(_selected_attr_id); found != _dic_attr_id_to_tpl.end() && found->second)
        found->second->SetSelected(false);
    _selected_attr_id = attr_id;
    if (auto found = _dic_attr_id_to_tpl.find(attr_id); found != _dic_attr_id_to_tpl.end() && found->second)
        found->second->SetSelected(true);
}

void RelicOptionalAttrUIDialog::_OnClickButton_save() {
    RelicOptionalAttrUIDialogGen::_OnClickButton_save();
    if (!_relic_info || _selected_attr_id == 0) return;
    RelicCommand::RequestRelicSetOptionalAttr(_relic_info->relic_id, _change_attr_index, _selected_attr_id);
}

void RelicOptionalAttrUIDialog::_OnClickButton_cancel() {
    RelicOptionalAttrUIDialogGen::_OnClickButton_cancel();
    _Close();
}

void RelicOptionalAttrUIDialog::_Close(const engine::Any&) { Tavrel::PopUpManager::instance().RemovePopUp(this); }
