/*
 * Shows where a thing can be obtained and, if one of its sources names a gift, offers that gift
 * for sale. Requests by type and id are turned into a ThingPtr and end in Open; OnShowDialog hands
 * the thing to setInfo, which fills pooled source rows from the table and picks the layout with or
 * without the gift. While the dialog is up it listens for goods changes to refresh the count.
 * Hiding reports the close, returns the rows and detaches the listener, so attach and detach must
 * stay paired.
 */
#include "Game/Lobby/ui/HowToGetUIDialog.h"

#include <charconv>

#include "CommonProtocol.pb.h"
#include "Game/Common/LinkUtils.h"
#include "Game/GiftPack/CustomGiftCommand.h"
#include "Game/GiftPack/GiftPurchaseConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingHooks.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/HowToGetConfig.h"
#include "Game/Lobby/LobbyScreens.h"
#include "framework/core/TextSplit.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"

namespace {
const Tavrel::ScreenClass<HowToGetUIDialog> kDialog{"Common/HowToGetUIDialog"};
// Builds the thing from plain numbers, with the held count as its count. If the factory makes
// nothing of them, no dialog opens.
const Tavrel::ScreenEntry<HowToGetScreen> kEntry{[](const HowToGetScreen& s) {
    ProtoMessage::MsgThing item;
    item.set_thing_type(s.thing_type);
    item.set_thing_id(s.thing_id);
    item.set_count(static_cast<int32_t>(s.count_have));
    if (ThingPtr thing = ThingFactory::create(item)) HowToGetUIDialog::Open(thing);
}};
// A shortage of a thing opens here.
const HowToGetDialog kShortage{+[](int32_t thing_type, int32_t thing_id, int64_t count_have) {
    Tavrel::openScreen(HowToGetScreen{thing_type, thing_id, count_have});
}};
const Tavrel::ScreenClass<ItemHowToGetUITpl> kRow{"Common/Tpl/ItemHowToGetUITpl"};

constexpr int kGemUpgradeValue = 1;
constexpr int kHeroAwakeValue = 1;

// Finds the icon component on the bound node or adds one, so a second call adds no duplicate. A
// missing binder gives null, which is why the slots are tested before use.
template <class Icon, class Binder>
Icon* iconOn(const engine::Ref<Binder>& binder) {
    if (!binder) return nullptr;
    auto found = binder->node()->template getComponent<Icon>();
    return found ? found.get() : binder->node()->template addComponent<Icon>();
}

// Writes the shortest digits that give the same float back, so 4.99f becomes "$4.99" and 5 becomes
// "$5", without padding zeros.
std::string dollars(float price) {
    char digits[32];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, price);
    return "$" + std::string(digits, ec == std::errc() ? end : digits);
}
}  // namespace

// The base call comes first because it binds the fields; show then brings out whatever setInfo
// stored before the row woke.
void ItemHowToGetUITpl::OnAwake() {
    ItemHowToGetUITplGen::OnAwake();
    show();
}

// Keeps its own strings, so the row does not need the config entry afterwards.
void ItemHowToGetUITpl::setInfo(HowToGetConfig& config) {
    _content = config.content();
    _link_text = config.link_text();
    _link = config.link;
    show();
}

// Rows may be filled before they wake; what is set shows once they are bound.
void ItemHowToGetUITpl::show() {
    if (c_text_content) c_text_content->setText(_content);
    if (c_text_link) c_text_link->setText(_link_text);
    if (c_button_link) c_button_link->setInteractable(!_link.empty());
}

// A link is a number and an optional parameter: "12|3" gives type 12 with "3", and "12" gives type
// 12 with an empty parameter. Text that does not start with a number returns before any pop-up is
// closed.
void ItemHowToGetUITpl::_OnClickButton_link() {
    ItemHowToGetUITplGen::_OnClickButton_link();
    if (_link.empty()) return;
    auto parts = Tavrel::splitText(_link, '|');
    int type = 0;
    const std::string& head = parts[0];
    if (std::from_chars(head.data(), head.data() + head.size(), type).ec != std::errc()) return;
    std::string param = parts.size() > 1 ? parts[1] : std::string();
    // Closes this dialog too, which returns its rows to the pool. The type and parameter are
    // already local copies, so the jump does not depend on the row's state.
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    LinkUtils::linkStart(type, param);
}

void HowToGetUIDialog::Open(const ThingPtr& thing) {
    Tavrel::PopUpManager::instance().AddPopUp<HowToGetUIDialog>(
        {.param = thing, .show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
}

// Defined here and not in the header because the header only forward-declares the icon types that
// its members refer to.
HowToGetUIDialog::HowToGetUIDialog() = default;
HowToGetUIDialog::~HowToGetUIDialog() = default;

void HowToGetUIDialog::OnAwake() {
    HowToGetUIDialogGen::OnAwake();
    _ui_thing = iconOn<UIThing>(c_uithinguitpl_thing);
    _purchase_things = {iconOn<UIThingClickTips>(c_uithinguitpl_1), iconOn<UIThingClickTips>(c_uithinguitpl_2),
                        iconOn<UIThingClickTips>(c_uithinguitpl_3), iconOn<UIThingClickTips>(c_uithinguitpl_4)};
    // The pool makes a new row by looking up the template path under the row's class name, the one
    // that kRow pairs with its path above.
    _pool = std::make_unique<Tavrel::SceneObjectPoolAutoSetTemplate<ItemHowToGetUITpl>>(
        [] {
            auto path = Tavrel::UIManager::instance().GetUIPath(Tavrel::screenClassName<ItemHowToGetUITpl>());
            return Tavrel::uiHost().instantiateTemplate(path);
        },
        Tavrel::SceneObjectPoolAutoSetTemplate<ItemHowToGetUITpl>::Unload{});
}

void HowToGetUIDialog::OnDestroyed() {
    if (_pool) _pool->UnloadAllAsset();
    HowToGetUIDialogGen::OnDestroyed();
}

// Accepts only a non-null ThingPtr. With anything else it removes itself before it stores a thing
// or attaches to the goods changes.
void HowToGetUIDialog::OnShowDialog(const engine::Any& param) {
    HowToGetUIDialogGen::OnShowDialog(param);
    const ThingPtr* thing = param.tryGet<ThingPtr>();
    if (!thing || !*thing) {
        Tavrel::PopUpManager::instance().RemovePopUp(this);
        return;
    }
    _show_thing = *thing;
    setInfo(_show_thing);
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &HowToGetUIDialog::_RefreshCount}, false);
}

std::vector<ItemHowToGetUITpl*> HowToGetUIDialog::rows() const {
    return _pool ? _pool->GetActive(0) : std::vector<ItemHowToGetUITpl*>{};
}

// Can run again for another thing: the old rows go back to the pool and the old gift is forgotten
// before the table is read.
void HowToGetUIDialog::setInfo(const ThingPtr& thing) {
    if (!thing || !_pool) return;
    _pool->DespawnToHideLayer(0);
    _config = nullptr;
    int gift_id = 0;
    engine::Node* content = c_scroll_view_content ? c_scroll_view_content->node() : nullptr;
    for (const auto& [id, row] : HowToGetConfig::ConfigMap()) {
        if (row->thing_type != thing->thing_type() || row->thing_id != thing->thing_id()) continue;
        if (ItemHowToGetUITpl* item = _pool->Spawn(content, 0)) item->setInfo(*row);
        // The last source with a gift wins: sources with gifts 0, 7, 0 give 7, and 7 followed by 9
        // gives 9.
        if (row->gift_purchase_id != 0) gift_id = row->gift_purchase_id;
    }
    // The held count has to be written out before the thing's count is set to 0 below. That change
    // is made on the object behind the pointer, so _show_thing sees it as well.
    if (c_text_count) c_text_count->setText(Lang::format("HAVE_COUNT", thing->count()));
    if (c_text_desc) c_text_desc->setText(thing->description());
    if (c_text_name) c_text_name->setText(thing->name());
    if (c_text_title) c_text_title->setText(Lang::format("HOW_TO_GET_DIALOG_TITLE", thing->name()));
    thing->count(0);
    if (_ui_thing) _ui_thing->showThing(thing, false, false, false, false, true);
    // A gift id that the table does not know is treated like no gift: the buy panel is hidden and
    // the list gets its full height.
    auto gift = gift_id != 0 ? GiftPurchaseConfig::Get(gift_id) : engine::Ptr<GiftPurchaseConfig>();
    if (gift) return showGift(*gift);
    if (c_image_buy) c_image_buy->node()->setActive(false);
    setListHeight(kListHeight);
}

// Keeps only the address of the config, which must stay valid until setInfo or OnHideDialog clears
// it. The list shrinks from 430 to 285 to leave room for the buy panel.
void HowToGetUIDialog::showGift(const GiftPurchaseConfig& config) {
    _config = &config;
    if (c_image_buy) c_image_buy->node()->setActive(true);
    setListHeight(kListHeightWithGift);
    auto things = ThingFactory::CreateThings(config.reward_str, false);
    // All slots are switched off first, so a gift of two items does not leave slots three and four
    // showing an earlier gift. If the reward text yields no list, they all stay off.
    for (auto& slot : _purchase_things)
        if (slot) slot->node()->setActive(false);
    // A gift of more than four items shows its first four.
    std::size_t shown = 0;
    for (const ThingPtr& item : things ? *things : std::vector<ThingPtr>{}) {
        if (shown == _purchase_things.size()) break;
        // An empty item uses up no slot, so A, empty, B fill the first two slots.
        if (!item) continue;
        auto& slot = _purchase_things[shown++];
        if (!slot) continue;
        slot->node()->setActive(true);
        slot->showThing(item);
    }
    if (c_text_buy)
        c_text_buy->setText(
            ChargeManager::getInstance().GetLocalizationPriceText(config.change_cfg_id, dollars(config.price)));
}

// Sets the node's size and, if it has a layout element, the preferred size as well, so that a
// parent layout going by preferred sizes arrives at the same height.
void HowToGetUIDialog::setListHeight(float height) {
    if (!c_scroll_view) return;
    engine::Node* scroll = c_scroll_view->node();
    scroll->setSizeDelta({kListWidth, height});
    if (auto element = scroll->getComponent<engine::LayoutElement>()) {
        element->setPreferredWidth(kListWidth);
        element->setPreferredHeight(height);
    }
}

// Asks for the current count by type and id, because the stored thing's own count was zeroed in
// setInfo.
void HowToGetUIDialog::_RefreshCount(const engine::Any&) {
    if (!_show_thing || !c_text_count) return;
    c_text_count->setText(
        Lang::format("HAVE_COUNT", Utils::getThingCount(_show_thing->thing_type(), _show_thing->thing_id())));
}

// Does nothing unless showGift has set a gift. The dialog stays open during the purchase and
// closes when the purchased callback comes.
void HowToGetUIDialog::_OnClickButton_buy() {
    HowToGetUIDialogGen::_OnClickButton_buy();
    if (!_config) return;
    GameSDKManager::getInstance().Purchase(_config->change_cfg_id, {this, &HowToGetUIDialog::purchased});
}

void HowToGetUIDialog::purchased() { Tavrel::PopUpManager::instance().RemovePopUp(this); }

// The report goes out before the state is cleared. Clearing _show_thing also makes a late
// _RefreshCount return at once, and the detach names the same target and method as the attach in
// OnShowDialog.
void HowToGetUIDialog::OnHideDialog() {
    HowToGetUIDialogGen::OnHideDialog();
    reportClose();
    if (_pool) _pool->DespawnToHideLayer(0);
    _show_thing = nullptr;
    _config = nullptr;
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &HowToGetUIDialog::_RefreshCount});
}

// Takes the thing from the icon, not from _show_thing, so a dialog whose icon holds nothing
// reports nothing.
void HowToGetUIDialog::reportClose() {
    ThingPtr shown = _ui_thing ? _ui_thing->thing : ThingPtr();
    if (!shown) return;
    using ServerShared::ThingType;
    // Money and goods report the thing's id, while gems and debris report a fixed value of 1
    // whatever the id. Other types send nothing.
    switch (static_cast<ThingType>(shown->thing_type())) {
        case ThingType::Money:
            return CustomGiftCommand::sendPlayerAction(CustomGiftPlayerAction::CLOSE_MONEY_GET_DIALOG,
                                                       shown->thing_id());
        case ThingType::Goods:
            return CustomGiftCommand::sendPlayerAction(CustomGiftPlayerAction::CLOSE_GOODS_GET_DIALOG,
                                                       shown->thing_id());
        case ThingType::Gem:
            return CustomGiftCommand::sendPlayerAction(CustomGiftPlayerAction::GEM_UPGRADE, kGemUpgradeValue);
        case ThingType::Debris:
            return CustomGiftCommand::sendPlayerAction(CustomGiftPlayerAction::HERO_AWAKE, kHeroAwakeValue);
        default:
            return;
    }
}
