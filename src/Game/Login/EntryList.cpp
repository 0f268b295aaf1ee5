#include "Game/Login/EntryList.h"

void EntryList::SetEntries(const google::protobuf::RepeatedPtrField<ProtoMessage::MsgEntryInfo>& entries) {
    entries_.assign(entries.begin(), entries.end());
}

engine::Ptr<const ProtoMessage::MsgEntryInfo> EntryList::Get(std::uint32_t entry_id) {
    for (const auto& entry : entries_)
        if (entry.entry_id() == entry_id) return &entry;
    return nullptr;
}

const std::vector<ProtoMessage::MsgEntryInfo>& EntryList::All() { return entries_; }
