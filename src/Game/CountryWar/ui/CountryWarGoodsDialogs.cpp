/*
 * Shows the war goods a guild can place on a city and the log of goods it used. The use dialog
 * clears and refills its pool with a line for each config row whenever the goods update event
 * arrives, so a line's label reflects the stock at that moment. A click on a line works the stock
 * out again, asks for one or two confirmations and then sends a use request, with a purchase
 * before it when nothing is left. The log dialog asks for messages when it opens and fills itself
 * when the new message event comes back. Both dialogs attach on show and detach on hide.
 */
#include "Game/CountryWar/ui/CountryWarGoodsDialogs.h"

#include "Game/CountryWar/CountryWarCommand.h"
#include "Game/CountryWar/CountryWarProxy.h"
#include "Game/CountryWar/CountryWarUtils.h"
#include "Game/CountryWar/ui/CountryWarWidgets.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Guild/GuildUtils.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "engine/util/Format.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

const Tavrel::ScreenClass<CountryWarUseGoodsUIDialog> kUseGoods{"CountryWar/CountryWarUseGoodsUIDialog"};
const Tavrel::ScreenClass<ItemCWUseGoodsUITpl> kGoodsLine{"CountryWar/Tpl/ItemCWUseGoodsUITpl"};
const Tavrel::ScreenClass<CountryWarHornUsageInfoUIDialog> kHorn{"CountryWar/CountryWarHornUsageInfoUIDialog"};
const Tavrel::ScreenClass<ItemCWHornUsageInfoUITpl> kHornLine{"CountryWar/Tpl/ItemCWHornUsageInfoUITpl"};

CountryWarProxy& war() { return CountryWarProxy::getInstance(); }

// The numbers behind one goods row: times already used, pieces owned and the free allowance.
// Something is usable when a piece is owned or the allowance is not yet spent: used 3, free 3 and
// stock 2 is usable from stock, the same with stock 0 has to be bought.
struct Stock {
    int32_t used = 0, stock = 0, free = 0;
    bool usable() const { return stock > 0 || free - used > 0; }
};

Stock stockOf(const CountryWarGoodsConfig& row) {
    return {war().GetAlreadyUseCount(row.goods_id), war().GetGoodsCount(row.goods_id), row.free_count};
}

// Only the OK callback is set, so cancelling runs nothing from here and ends the chain of
// confirmations.
void confirm(const std::string& text, engine::Callback<void()> ok) {
    Prompt::OKCancel options;
    options.ok_click_callback = std::move(ok);
    Prompt::alertOKCancel(text, options);
}

}  // namespace

// ---- one kind of goods ----

void ItemCWUseGoodsUITpl::OnAwake() {
    ItemCWUseGoodsUITplGen::OnAwake();
    if (c_uithinguitpl) _thing = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>(c_uithinguitpl->node());
}

void ItemCWUseGoodsUITpl::UpdateInfo(int32_t city_id, const engine::Ptr<CountryWarGoodsConfig>& config) {
    _city_id = city_id;
    _config = config;
    // A null row is stored before this return, so the widgets keep their last content while the
    // use button does nothing.
    if (!config) return;
    cw::setText(c_text_name, config->name());
    cw::setText(c_text_desc, config->desc());
    if (_thing) cw::showWarGoods(*_thing, config->goods_id);
    const Stock s = stockOf(*config);
    // Both optional parts are hidden first because a pooled line may still show them from the row
    // it held before.
    cw::show(c_text_free_use, false);
    cw::show(c_sceneobject_money, false);
    if (s.usable()) {
        // Free uses go before stock. With free 3 and used 1 the label offers a free use and the
        // count shows 2; with used 3 and a piece in stock it is a plain use without a count.
        if (s.used < s.free) {
            cw::setText(c_text_set, Lang::get("免费使用"));
            cw::setText(c_text_free_use, Lang::format("COUNTRY_WAR_DESC_18", s.free - s.used));
            cw::show(c_text_free_use, true);
        } else {
            cw::setText(c_text_set, Lang::get("使用"));
        }
    } else {
        cw::setText(c_text_set, Lang::get("购买并使用"));
        cw::show(c_sceneobject_money, true);
        cw::setText(c_text_money, std::to_string(config->money));
    }
}

void ItemCWUseGoodsUITpl::_OnClickButton_use() {
    ItemCWUseGoodsUITplGen::_OnClickButton_use();
    if (!_config) return;
    if (!GuildProxy::getInstance().IsLeaderOrViceLeader())
        return Prompt::autoAlert(Lang::get("COUNTRY_WAR_USE_GOODS_POWER_TIPS"));
    // Counted afresh at the click, since the numbers may have moved since the line was drawn.
    const Stock s = stockOf(*_config);
    int32_t placed = 0;
    // Looks for goods the player's own guild already has on this city. The first entry with a
    // nonzero goods id decides, and 0 means nothing is placed.
    for (const auto& embattle : war().GetEmbattleInfoList(_city_id))
        if (embattle && GuildUtils::IsGidMine(embattle->gid()) && embattle->goods_id() != 0) {
            placed = embattle->goods_id();
            break;
        }
    // City and goods are copied so that the callbacks hold plain numbers. A goods update can
    // refill the pool while a prompt is open, and this line may then stand for another row.
    const int32_t city = _city_id;
    const int32_t goods = _config->goods_id;
    engine::Callback<void()> act;
    if (s.usable()) {
        // Nothing is sent yet: act only opens the confirmation, and the request leaves from its OK
        // callback.
        act = {this, [city, goods] {
                   confirm(Lang::get("COUNTRY_WAR_DESC_14"),
                           {&war(), [city, goods] { CountryWarCommand::RequestUseGoods(city, goods); }});
               }};
    } else {
        // The text is built now, with the price and name of the row that was clicked, and travels
        // with the callback.
        const std::string text = Lang::format("COUNTRY_WAR_DESC_15", _config->money, _config->name());
        act = {this, [city, goods, text] {
                   confirm(text, {&war(), [city, goods] {
                                      // The goods are used only once the purchase went through.
                                      CountryWarCommand::RequestBuyGoods(
                                          goods, 1,
                                          {&war(), [city, goods] { CountryWarCommand::RequestUseGoods(city, goods); }});
                                  }});
               }};
    }
    // Goods already on the city put one more question in front, naming them. Its OK runs act,
    // which then asks its own question, so replacing goods takes two confirmations and a first
    // placement takes one.
    if (placed != 0)
        confirm(Lang::format("COUNTRY_WAR_USE_GOODS_TIPS", CountryWarProxy::GoodsName(placed).value_or(std::string())),
                act);
    else
        act();
}

void CountryWarUseGoodsUIDialog::OnAwake() {
    CountryWarUseGoodsUIDialogGen::OnAwake();
    if (c_itemcwusegoodsuitpl) _pool.SetTemplateObjectTemplate(c_itemcwusegoodsuitpl->node());
}

void CountryWarUseGoodsUIDialog::OnShowDialog(const engine::Any& param) {
    CountryWarUseGoodsUIDialogGen::OnShowDialog(param);
    // The city is taken before attaching because _UpdateInfo hands it to the lines. Without an
    // int32_t parameter the previous city stays.
    if (const auto* id = param.tryGet<int32_t>()) _city_id = *id;
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_GOODS_UPDATE,
                                   {this, &CountryWarUseGoodsUIDialog::_UpdateInfo});
}

void CountryWarUseGoodsUIDialog::OnHideDialog() {
    CountryWarUseGoodsUIDialogGen::OnHideDialog();
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_GOODS_UPDATE,
                                   {this, &CountryWarUseGoodsUIDialog::_UpdateInfo});
}

std::vector<ItemCWUseGoodsUITpl*> CountryWarUseGoodsUIDialog::items() const {
    return _pool.GetActive(static_cast<int>(ownerKey()));
}

void CountryWarUseGoodsUIDialog::_UpdateInfo(const engine::Any&) {
    // The old lines go back to the pool first, otherwise each update would add a second set below
    // them.
    _pool.Despawn(static_cast<int>(ownerKey()));
    for (const auto& [id, row] : CountryWarGoodsConfig::ConfigMap()) {
        if (auto* item =
                _pool.Spawn(c_content_haojiao ? c_content_haojiao->node() : node(), static_cast<int>(ownerKey()))) {
            item->node()->setName("Scene_CountryWar_Goods_" + std::to_string(id));
            item->UpdateInfo(_city_id, row.get());
            // Reused lines can sit anywhere among the siblings. Moving each to the end as it is
            // filled leaves them in the order of the config map.
            item->node()->setAsLastSibling();
        }
    }
}

// ---- the goods log ----

void ItemCWHornUsageInfoUITpl::SetInfo(const ProtoMessage::MsgCountryWarMessageInfo& message) {
    // The shared helper fills the widgets and returns the message's city, which is kept for the go
    // button.
    _city_id = cw::showMessage(message, c_image_city, c_text_city_name, c_text_info, ownerKey());
}

void ItemCWHornUsageInfoUITpl::_OnClickButton_go() {
    ItemCWHornUsageInfoUITplGen::_OnClickButton_go();
    // Copied before the dialog is removed, because this line belongs to that dialog and its fields
    // should not be read afterwards.
    const int32_t city = _city_id;
    Tavrel::PopUpManager::instance().RemovePopUp<CountryWarHornUsageInfoUIDialog>();
    CountryWarUtils::MoveTo(city);
}

void CountryWarHornUsageInfoUIDialog::OnAwake() {
    CountryWarHornUsageInfoUIDialogGen::OnAwake();
    if (c_itemcwhornusageinfouitpl) _pool.SetTemplateObjectTemplate(c_itemcwhornusageinfouitpl->node());
}

void CountryWarHornUsageInfoUIDialog::OnShowDialog(const engine::Any& param) {
    CountryWarHornUsageInfoUIDialogGen::OnShowDialog(param);
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_UPDATE_NEW_MESSAGE,
                                   {this, &CountryWarHornUsageInfoUIDialog::_UpdateInfo}, false);
    // Sent after attaching, so the observer is in place when the reply raises the event that fills
    // the list.
    CountryWarCommand::RequestGetMessage();
}

void CountryWarHornUsageInfoUIDialog::OnHideDialog() {
    CountryWarHornUsageInfoUIDialogGen::OnHideDialog();
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_UPDATE_NEW_MESSAGE,
                                   {this, &CountryWarHornUsageInfoUIDialog::_UpdateInfo});
    _pool.DespawnToHideLayer(static_cast<int>(ownerKey()));
}

std::vector<ItemCWHornUsageInfoUITpl*> CountryWarHornUsageInfoUIDialog::items() const {
    return _pool.GetActive(static_cast<int>(ownerKey()));
}

void CountryWarHornUsageInfoUIDialog::_UpdateInfo(const engine::Any&) {
    // The predicate keeps only messages of type 3; the lines go under the node itself when the
    // content node is not bound.
    cw::showMessages(_pool, c_content_info ? c_content_info->node() : node(), ownerKey(),
                     [](const auto& message) { return message.message_type() == 3; });
}
