/*
 * Row types for the entry dialog's scroll views, one for a server entry and one for a server
 * group, each bound to its dialog and reporting clicks to it.
 */
#pragma once
// One server entry in the entry dialog's lists: its name, the new and full badges, and the highlight.

#include <memory>

#include "EntryButtonUITplGen.h"
#include "EntryGroupButtonUITplGen.h"
#include "Game/Login/ui/EntryUIDialog.h"

class EntryButtonUITpl : public UICodeGenerate::EntryButtonUITplGen {
  public:
    void OnAwake() override;
    void Bind(EntryUIDialog* dialog, std::shared_ptr<EntryData> entry);
    void SetSelected(bool selected);

    std::uint32_t entry_id = 0;
    std::uint32_t server_id = 0;
    std::string entry_name;
    // Shared with the dialog's caches, so later replies update it in place; the three copies above
    // keep their values until the next Bind.
    std::shared_ptr<EntryData> entry;

  protected:
    void _OnClickButton_entry() override;

  private:
    engine::Ref<EntryUIDialog> dialog_;
};

class EntryGroupButtonUITpl : public UICodeGenerate::EntryGroupButtonUITplGen {
  public:
    void Bind(EntryUIDialog* dialog, const ProtoMessage::MsgEntryGroupInfo& group, bool selected);

    ProtoMessage::MsgEntryGroupInfo group;

  protected:
    void _OnClickButton_group() override;

  private:
    engine::Ref<EntryUIDialog> dialog_;
};
