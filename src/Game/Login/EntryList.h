#pragma once
// The server entries of the latest login reply, by entry id, in reply order.

#include <cstdint>
#include <vector>

#include "CommonProtocol.pb.h"
#include "engine/core/Ref.h"

class EntryList {
  public:
    static void SetEntries(const google::protobuf::RepeatedPtrField<ProtoMessage::MsgEntryInfo>& entries);
    static engine::Ptr<const ProtoMessage::MsgEntryInfo> Get(std::uint32_t entry_id);
    static const std::vector<ProtoMessage::MsgEntryInfo>& All();

  private:
    static inline std::vector<ProtoMessage::MsgEntryInfo> entries_;
};
