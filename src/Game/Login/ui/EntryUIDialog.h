#pragma once
// The server entry dialog: the server groups, all entries and the player's recent entries of the settled big
// region, in a group view, a recent list and a recommended list. Confirming an entry that takes this client's
// version writes it into the player record and tells the login flow; any other is refused with a toast.

#include <map>
#include <vector>

#include "CommonProtocol.pb.h"
#include "EntryUIDialogGen.h"
#include "Game/Login/BigRegionConfig.h"
#include "engine/core/Ref.h"

class EntryButtonUITpl;

// One entry as the dialog knows it, keyed by its id folded with the region it was loaded for.
struct EntryData {
    int id = 0;
    engine::Ptr<BigRegionConfig> big_region_config;
    int big_region_id = 0;
    ProtoMessage::MsgEntryInfo entry;
};

class EntryUIDialog : public UICodeGenerate::EntryUIDialogGen {
  public:
    static constexpr int kListLimit = 8;
    static constexpr int kOwnGroupSort = 2147483647;

    // The entry key: region 4 shares the keys of region 2.
    static int EntryKey(std::uint32_t entry_id, int big_region_id);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;

    bool SetEntrySelect(EntryButtonUITpl* item);
    bool IsEntrySelected(const EntryData& entry) const;
    void OnGroupSelect(const ProtoMessage::MsgEntryGroupInfo& group);

    // The lists as they stand, for tests and the items.
    const std::vector<std::shared_ptr<EntryData>>& recentServers() const { return _recent_servers_list; }
    const std::vector<std::shared_ptr<EntryData>>& recommendServers() const { return _recommend_servers_list; }
    const std::vector<std::shared_ptr<EntryData>>& groupServers() const { return _group_servers_list; }
    const std::vector<ProtoMessage::MsgEntryGroupInfo>& groups() const { return _group_info_list; }
    std::shared_ptr<EntryData> selectedEntry() const { return _selected_entry; }
    void SelectEntry(std::shared_ptr<EntryData> entry) { _selected_entry = std::move(entry); }
    // Confirms the chosen entry, as the login button does.
    void Confirm();

  protected:
    void _OnClickButton_login() override;
    void _OnClickButton_close() override;
    void _OnClickToggle_tab_recommend(bool on) override;
    void _OnClickToggle_tab_server_list(bool on) override;

  private:
    void raiseTab();
    void _SelectBigRegion(int region);
    void loadFullLists(int region);
    void loadRecent(int region);
    std::shared_ptr<EntryData> remember(const ProtoMessage::MsgEntryInfo& entry, int region);
    void refreshLists();
    void redraw();

    ProtoMessage::MsgEntryGroupInfo _self_group_info;
    std::vector<ProtoMessage::MsgEntryGroupInfo> _group_info_list;
    std::map<int, std::shared_ptr<EntryData>> _entry_info_dic;
    std::map<int, std::shared_ptr<EntryData>> _all_entry_info_dic;
    std::vector<ProtoMessage::MsgEntryLoginInfo> _login_info_list;
    std::vector<std::shared_ptr<EntryData>> _recent_servers_list, _recommend_servers_list, _group_servers_list;
    std::vector<std::shared_ptr<EntryData>> _new_servers_list, _free_servers_list;
    ProtoMessage::MsgEntryGroupInfo _selected_group;
    std::shared_ptr<EntryData> _selected_entry;
    int _selected_big_region_id = 0;
    engine::Ref<EntryButtonUITpl> _entry_select;
    std::vector<engine::Ref<engine::Node>> items_;
};
