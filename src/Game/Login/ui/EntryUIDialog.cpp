/*
 * Lets the player choose a server and hands the choice to the login controller. Showing the dialog
 * selects a region, empties the lists and posts requests for groups, entries and recent logins;
 * each reply adds to the shared caches and redraws, so the replies need not arrive in a fixed
 * order. Entries are cached by EntryKey, refreshLists derives the visible lists from the caches,
 * and redraw builds the rows. The selection is kept as data apart from the row that shows it,
 * because a redraw destroys the rows.
 */
#include "Game/Login/ui/EntryUIDialog.h"

#include <algorithm>
#include "Game/Login/LoginScreens.h"

#include "Game/Login/BigRegionHelper.h"
#include "Game/Login/ServerCommon.h"
#include "Game/Login/UserLoginController.h"
#include "Game/Login/ui/EntryButtonUITpl.h"
#include "Game/Player/User.h"
#include "engine/render/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/util/Number.h"
#include "framework/core/GameHelper.h"
#include "framework/net/GameService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ProtoMessage::MsgEntryGroupInfo;
using ProtoMessage::MsgEntryLoginInfo;
using EntryPtr = std::shared_ptr<EntryData>;

namespace {
const Tavrel::ScreenClass<EntryUIDialog> kScreen{"CharacterSetting/EntryUIDialog"};
const Tavrel::ScreenEntry<EntryScreen> kEntryScreen{
    [](const EntryScreen&) { Tavrel::PopUpManager::instance().AddPopUp<EntryUIDialog>(); }};
constexpr int kRegionStep = 1000000;
constexpr int kNew = 1;
constexpr int kFree = 0;

bool groupBefore(const MsgEntryGroupInfo& a, const MsgEntryGroupInfo& b) {
    if (a.sort_id() != b.sort_id()) return a.sort_id() > b.sort_id();
    return a.id() > b.id();
}

bool loginBefore(const MsgEntryLoginInfo& a, const MsgEntryLoginInfo& b) {
    if (a.last_login_time() != b.last_login_time()) return a.last_login_time() > b.last_login_time();
    return a.entry_id() > b.entry_id();
}

// New entries come first, then higher sort ids, then higher entry ids: is_new 1 with sort 2 stands
// before is_new 0 with sort 9.
bool entryBefore(const EntryPtr& a, const EntryPtr& b) {
    if (a->entry.is_new() != b->entry.is_new()) return a->entry.is_new() > b->entry.is_new();
    if (a->entry.sort_id() != b->entry.sort_id()) return a->entry.sort_id() > b->entry.sort_id();
    return a->entry.entry_id() > b->entry.entry_id();
}

// Compares pointers, not contents, which works because remember hands out one EntryData per key.
bool contains(const std::vector<EntryPtr>& list, const EntryPtr& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

std::string listUrl(const BigRegionConfig& row, std::string_view path) {
    return BigRegionConfig::GameUrl() + std::string(path);
}
}  // namespace

// Joins region and entry id into one cache key, with OLD folded into MZ: entry 5 gives 2000005 for
// both region 2 and region 4, and 10000005 for region 10. Keys stay distinct only while entry ids
// are below kRegionStep.
int EntryUIDialog::EntryKey(std::uint32_t entry_id, int big_region_id) {
    int region =
        big_region_id == BigRegionHelper::BIG_REGION_ID__OLD ? BigRegionHelper::BIG_REGION_ID__MZ : big_region_id;
    return static_cast<int>(entry_id) + region * kRegionStep;
}

void EntryUIDialog::OnAwake() {
    EntryUIDialogGen::OnAwake();
    // The player's own group is made here, not by a reply; later code recognises it by its id and
    // name together.
    _self_group_info.set_id(0);
    _self_group_info.set_name(Lang::get("MY_ENTRY_GROUP"));
    _self_group_info.set_sort_id(kOwnGroupSort);
}

void EntryUIDialog::OnShowDialog(const engine::Any& param) {
    EntryUIDialogGen::OnShowDialog(param);
    _SelectBigRegion(BigRegionHelper::big_region_id);
    if (c_toggle_tab_server_list) c_toggle_tab_server_list->setIsOn(false);
    if (c_toggle_tab_recommend) c_toggle_tab_recommend->setIsOn(true);
    // Called directly, so the panel order is right even if setting the toggles reported no change.
    raiseTab();
}

void EntryUIDialog::_SelectBigRegion(int region) {
    // Without a config row for MZ the OLD region stands in; both give the same keys.
    if (region == BigRegionHelper::BIG_REGION_ID__MZ && !BigRegionConfig::Get(region))
        region = BigRegionHelper::BIG_REGION_ID__OLD;
    _selected_big_region_id = region;
    // _all_entry_info_dic and _selected_entry are not reset, so a server picked earlier stays
    // selected when this dialog is filled again.
    _group_info_list.clear();
    _recommend_servers_list.clear();
    _new_servers_list.clear();
    _free_servers_list.clear();
    _entry_info_dic.clear();
    _login_info_list.clear();
    _group_info_list.push_back(_self_group_info);
    _selected_group = _self_group_info;
    _entry_select = nullptr;
    bool america = region == BigRegionHelper::BIG_REGION_ID__MZ || region == BigRegionHelper::BIG_REGION_ID__OLD;
    if (c_button_america_receive) c_button_america_receive->node()->setActive(america);
    refreshLists();
    loadFullLists(region);
    if (region == BigRegionHelper::BIG_REGION_ID__UNION) {
        loadRecent(BigRegionHelper::BIG_REGION_ID__UNION);
        return;
    }
    // MZ takes in OLD's servers too unless the region mode is Off; OLD takes in MZ's whatever the
    // mode.
    if (region == BigRegionHelper::BIG_REGION_ID__MZ &&
        ServerCommon::BIG_REGION_MODE != ServerShared::BigRegionMode::Off)
        loadFullLists(BigRegionHelper::BIG_REGION_ID__OLD);
    else if (region == BigRegionHelper::BIG_REGION_ID__OLD)
        loadFullLists(BigRegionHelper::BIG_REGION_ID__MZ);
    loadRecent(BigRegionHelper::BIG_REGION_ID__MZ);
}

void EntryUIDialog::loadFullLists(int region) {
    auto row = BigRegionConfig::Get(region);
    if (!row) return;
    GameService::HttpPostFullUrl<ProtoMessage::MsgEntryGroupInfoList>(
        listUrl(*row, ServerCommon::LOBBY_SERVER_API__GET_ALL_SERVER_GROUPS), {},
        {this, [this](const ProtoMessage::MsgEntryGroupInfoList& reply) {
             // Appended and sorted as a whole, since a second region's reply may add to the same
             // list. Only the group column changes, so redraw is enough and the server lists need
             // no refresh.
             _group_info_list.insert(_group_info_list.end(), reply.group_list().begin(), reply.group_list().end());
             std::stable_sort(_group_info_list.begin(), _group_info_list.end(), groupBefore);
             redraw();
         }});
    GameService::HttpPostFullUrl<ProtoMessage::MsgEntryInfoList>(
        listUrl(*row, ServerCommon::LOBBY_SERVER_API__GET_ALL_SERVERS), {},
        {this, [this, region](const ProtoMessage::MsgEntryInfoList& reply) {
             for (const auto& info : reply.entry_list()) {
                 EntryPtr entry = remember(info, region);
                 _entry_info_dic.emplace(entry->id, entry);
                 if (info.is_new() == kNew && !contains(_new_servers_list, entry)) _new_servers_list.push_back(entry);
                 if (info.status() == kFree && !contains(_free_servers_list, entry))
                     _free_servers_list.push_back(entry);
             }
             refreshLists();
         }});
}

void EntryUIDialog::loadRecent(int region) {
    auto row = BigRegionConfig::Get(region);
    if (!row) return;
    // The selected region asks with count 0, any other with kListLimit; with MZ selected, OLD
    // counts as its own as well.
    bool own = region == _selected_big_region_id || (_selected_big_region_id == BigRegionHelper::BIG_REGION_ID__MZ &&
                                                     region == BigRegionHelper::BIG_REGION_ID__OLD);
    Tavrel::HttpForm form{{"passport", Tavrel::GameHelper::GetUUID()}, {"count", own ? 0 : kListLimit}};
    GameService::HttpPostFullUrl<ProtoMessage::MsgEntryLoginInfoList>(
        listUrl(*row, ServerCommon::LOBBY_SERVER_API__GET_RECENT_SERVERS), form,
        {this, [this, region](const ProtoMessage::MsgEntryLoginInfoList& reply) {
             // Copied by value because the id is replaced with the cache key: entry 5 from region
             // 2 becomes 2000005, which refreshLists can look up as it is.
             for (MsgEntryLoginInfo record : reply.entry_login_list()) {
                 record.set_entry_id(static_cast<std::uint32_t>(EntryKey(record.entry_id(), region)));
                 _login_info_list.push_back(record);
             }
             std::stable_sort(_login_info_list.begin(), _login_info_list.end(), loginBefore);
             // These go to _all_entry_info_dic only, so the recent list can show a server that the
             // full lists lack, while the own group leaves it out.
             for (const auto& info : reply.entry_list()) remember(info, region);
             refreshLists();
         }});
}

// Updates the one shared record for a key, creating it on first sight, so lists holding the
// pointer see the new data. If regions 2 and 4 both send entry 5, the slot keeps the data and
// region of the reply handled last.
EntryPtr EntryUIDialog::remember(const ProtoMessage::MsgEntryInfo& info, int region) {
    int key = EntryKey(info.entry_id(), region);
    EntryPtr& slot = _all_entry_info_dic[key];
    if (!slot) {
        slot = std::make_shared<EntryData>();
        slot->id = key;
    }
    slot->big_region_config = BigRegionConfig::Get(region);
    slot->big_region_id = region;
    slot->entry = info;
    return slot;
}

void EntryUIDialog::refreshLists() {
    _group_servers_list.clear();
    // Both id and name are compared, as a group from a reply might carry the same id.
    if (_selected_group.id() == _self_group_info.id() && _selected_group.name() == _self_group_info.name()) {
        for (const auto& record : _login_info_list)
            if (auto found = _entry_info_dic.find(static_cast<int>(record.entry_id())); found != _entry_info_dic.end())
                _group_servers_list.push_back(found->second);
    } else {
        std::string_view list = _selected_group.server_list();
        // Walks a comma-separated list of ids: for "3,7" the first piece ends at 1, start moves to
        // 2, and the next search finds no comma, so 7 is the last piece. Pieces that do not parse
        // and ids not loaded are skipped.
        for (std::size_t start = 0; start <= list.size();) {
            std::size_t end = list.find(',', start);
            auto piece = list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
            if (auto id = engine::tryParseNumber<int>(piece)) {
                auto found = _entry_info_dic.find(EntryKey(static_cast<std::uint32_t>(*id), _selected_big_region_id));
                if (found != _entry_info_dic.end()) _group_servers_list.push_back(found->second);
            }
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        std::stable_sort(_group_servers_list.begin(), _group_servers_list.end(), entryBefore);
    }
    _recent_servers_list.clear();
    for (const auto& record : _login_info_list) {
        // Only records that were found count towards the limit; they come latest first, so the
        // oldest drop out.
        if (_recent_servers_list.size() >= kListLimit) break;
        if (auto found = _all_entry_info_dic.find(static_cast<int>(record.entry_id()));
            found != _all_entry_info_dic.end())
            _recent_servers_list.push_back(found->second);
    }
    // New entries are all kept, even past kListLimit; free ones only fill the places left up to
    // it, and an entry both new and free appears once.
    _recommend_servers_list = _new_servers_list;
    for (const auto& entry : _free_servers_list) {
        if (_recommend_servers_list.size() > kListLimit - 1) break;
        if (!contains(_recommend_servers_list, entry)) _recommend_servers_list.push_back(entry);
    }
    redraw();
}

namespace {
constexpr glm::vec2 kEntryItemSize{320, 64};
constexpr glm::vec2 kGroupItemSize{180, 64};

template <class T>
T* makeItem(engine::Node* parent, glm::vec2 size) {
    if (!parent) return nullptr;
    std::string path = Tavrel::UIManager::instance().GetUIPath(Tavrel::screenClassName<T>());
    engine::Node* node = Tavrel::uiHost().instantiateTemplate(path);
    if (!node) return nullptr;
    node->setParent(parent);
    node->setSizeDelta(size);
    auto* element = node->getOrAddComponent<engine::LayoutElement>();
    element->setPreferred(0, size.x);
    element->setPreferred(1, size.y);
    element->setMin(1, size.y);
    T* item = node->getComponent<T>().get();
    return item ? item : node->addComponent<T>();
}

engine::Node* contentOf(const engine::Ref<engine::ScrollRect>& scroll) {
    if (!scroll) return nullptr;
    return scroll->content();
}
}  // namespace

void EntryUIDialog::redraw() {
    for (auto& item : items_)
        if (engine::Node* node = item.get()) node->destroy();
    items_.clear();
    // The row it pointed to is being destroyed; Bind sets it again on the new row that matches
    // _selected_entry.
    _entry_select = nullptr;
    auto fill = [this](const engine::Ref<engine::ScrollRect>& scroll, const std::vector<EntryPtr>& list) {
        engine::Node* content = contentOf(scroll);
        for (const auto& entry : list) {
            EntryButtonUITpl* item = makeItem<EntryButtonUITpl>(content, kEntryItemSize);
            // Ends this list only; the lists after it are still tried.
            if (!item) return;
            items_.push_back(item->node());
            // A selected server can have a row in several lists. Each matching Bind takes the
            // highlight from the one before, so the last one drawn keeps it.
            item->Bind(this, entry);
        }
    };
    fill(c_scrollview_recent_servers, _recent_servers_list);
    fill(c_scrollview_recommend_servers, _recommend_servers_list);
    fill(c_scrollview_group_servers, _group_servers_list);
    engine::Node* groups = contentOf(c_scrollview_groups);
    for (const auto& group : _group_info_list) {
        EntryGroupButtonUITpl* item = makeItem<EntryGroupButtonUITpl>(groups, kGroupItemSize);
        if (!item) break;
        items_.push_back(item->node());
        item->Bind(this, group, group.id() == _selected_group.id() && group.name() == _selected_group.name());
    }
    engine::layout::rebuildImmediate(node());
}

// Moves the highlight to another row and returns false if that row already has it. Null clears the
// row but keeps _selected_entry, so the choice itself survives.
bool EntryUIDialog::SetEntrySelect(EntryButtonUITpl* item) {
    if (item == _entry_select.get()) return false;
    if (EntryButtonUITpl* old = _entry_select.get()) old->SetSelected(false);
    _entry_select = item;
    if (item) {
        item->SetSelected(true);
        _selected_entry = item->entry;
    }
    return true;
}

bool EntryUIDialog::IsEntrySelected(const EntryData& entry) const {
    return _selected_entry && _selected_entry->id == entry.id;
}

void EntryUIDialog::OnGroupSelect(const MsgEntryGroupInfo& group) {
    if (group.id() == _selected_group.id() && group.name() == _selected_group.name()) return;
    // Copied before refreshLists, as the reference may come from a row that the redraw destroys.
    _selected_group = group;
    refreshLists();
}

void EntryUIDialog::_OnClickButton_login() {
    if (!_entry_select && !_selected_entry) return;
    EntryUIDialogGen::_OnClickButton_login();
    Confirm();
}

void EntryUIDialog::Confirm() {
    EntryPtr entry = _entry_select ? _entry_select->entry : _selected_entry;
    if (!entry) return;
    // A refusal returns before User is touched and leaves the dialog open for another choice.
    if (!entry->entry.server_version_can_login()) {
        Prompt::autoAlert(Lang::get("SERVER_CAN_NOT_LOGIN"));
        return;
    }
    // ChangeEntryID takes no arguments, so the choice is put into User first.
    User::entry_id = entry->entry.entry_id();
    User::server_id = entry->entry.server_id();
    User::entry_name = entry->entry.entry_name();
    UserLoginController::getInstance().ChangeEntryID();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void EntryUIDialog::_OnClickButton_close() { Tavrel::uiHost().postSound("btn_close", node()); }

void EntryUIDialog::_OnClickToggle_tab_recommend(bool on) {
    EntryUIDialogGen::_OnClickToggle_tab_recommend(on);
    raiseTab();
}

void EntryUIDialog::_OnClickToggle_tab_server_list(bool on) {
    EntryUIDialogGen::_OnClickToggle_tab_server_list(on);
    raiseTab();
}

// The two lists share one place; the chosen tab's panel lies above the other and takes the touches. Both
// toggles report each switch, so the order follows the toggles' state rather than the last event.
void EntryUIDialog::raiseTab() {
    // Only the server-list toggle is read: if it is missing or off, the recommend side goes on
    // top.
    bool recommend = !c_toggle_tab_server_list || !c_toggle_tab_server_list->isOn();
    engine::Image* top = recommend ? c_image_recent_tap.get() : c_image_server_list_tap.get();
    if (top) top->node()->setAsLastSibling();
}
