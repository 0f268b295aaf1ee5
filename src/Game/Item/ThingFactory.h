#pragma once
// Builds items from wire messages and from item strings, and merges equal items.
//
// An item string is the type followed by the fields its kind reads, separated by ':'; several items are joined
// by '|'. Most kinds read an id and a count; armor reads id, quality and count; hero, skin, relic and dress read
// only an id (count 0). Every field is read strictly: a field that is not a decimal integer, an empty field left
// by a stray separator included, throws engine::NumberFormatError and the whole call fails. Types 21, 22 and
// unknown types give no item (null), which lists keep in place unless merged; so does an empty text, a field
// that a reply left out.
//
// An item string that comes from outside (a reply, a push) is checked where it enters, with SoundThingText:
// what it keeps then reads without a throw and names items the tables know.
//
//   auto things = ThingFactory::CreateThings(row.reward, true);

#include <optional>
#include <string>
#include <string_view>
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

// The item string of a reply's field when every item in it is sound: each field a decimal number, and every
// item it gives one that the tables know. Otherwise empty, the field read as absent, and the log names `where` (the
// reply and field) and the text. An empty text stays empty, unlogged.
std::string SoundThingText(const std::string& text, std::string_view where);

}  // namespace ThingFactory
