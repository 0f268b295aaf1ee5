#pragma once
// Builds items from wire messages and from item strings, and merges equal items.
//
// An item string is the type followed by the fields its kind reads, separated by ':'; several items are joined
// by '|'. Most kinds read an id and a count; armor reads id, quality and count; hero, skin, relic and dress read
// only an id (count 0). Every field is read strictly: a field that is not a decimal integer, an empty field left
// by a stray separator included, throws engine::NumberFormatError and the whole call fails. Types 21, 22 and
// unknown types give no item (null), which lists keep in place unless merged.
//
//   auto things = ThingFactory::CreateThings(row.reward, true);

#include <optional>
#include <string>
#include <vector>

#include "Game/Item/Thing.h"
#include "google/protobuf/repeated_ptr_field.h"

namespace ThingFactory {

ThingPtr create(const ProtoMessage::MsgThing* msg);
inline ThingPtr create(const ProtoMessage::MsgThing& msg) { return create(&msg); }
std::vector<ThingPtr> create(const google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing>& msgs);
ThingPtr create(const std::string& thing_desc_str);
ThingPtr create(const ThingFields& thing_desc);
// None (not an empty list) for a missing, empty or blank text. With merge, an item merges into the last equal
// mergeable item after it, and the null entries are dropped.
std::optional<std::vector<ThingPtr>> CreateThings(const std::string* thing_desc_str, bool merge = false);
inline std::optional<std::vector<ThingPtr>> CreateThings(const std::string& thing_desc_str, bool merge = false) {
    return CreateThings(&thing_desc_str, merge);
}

}  // namespace ThingFactory
