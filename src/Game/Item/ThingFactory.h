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
// An item string that comes from outside (a reply, a push) is checked where it enters, with SoundThingText or
// ReadThings: what they keep reads without a throw and names items the tables know, and the log names the reply
// and field of each piece they leave out.
//
//   auto things = ThingFactory::CreateThings(row.reward, true);
//   auto shown = ThingFactory::ReadThings(reply.award(), "offline reward reply, award");

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Item/ThingPtr.h"
#include "google/protobuf/repeated_ptr_field.h"

namespace ProtoMessage {
class MsgThing;
}  // namespace ProtoMessage

namespace ThingFactory {

ThingPtr create(const ProtoMessage::MsgThing* msg);
inline ThingPtr create(const ProtoMessage::MsgThing& msg) { return create(&msg); }
std::vector<ThingPtr> create(const google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing>& msgs);
// None for an empty or blank text; a field that is not a number throws.
ThingPtr create(const std::string& thing_desc_str);
ThingPtr create(const ThingFields& thing_desc);
// None (not an empty list) for a missing, empty or blank text. With merge, an item merges into the last equal
// mergeable item after it, and the null entries are dropped.
std::optional<std::vector<ThingPtr>> CreateThings(const std::string* thing_desc_str, bool merge = false);
inline std::optional<std::vector<ThingPtr>> CreateThings(const std::string& thing_desc_str, bool merge = false) {
    return CreateThings(&thing_desc_str, merge);
}

// The sound pieces of a reply's item string, in order: a piece is sound when each of its fields is a decimal
// number and the item it gives is one the tables know (a kind that gives no item is kept, as lists keep it). A
// piece that is not sound is left out, and the log names `where` (the reply and field) and the piece; a text
// with no sound piece reads as absent (empty). An empty text stays empty, unlogged.
std::string SoundThingText(const std::string& text, std::string_view where);

// The items of a reply's item string, read as CreateThings reads it after SoundThingText: never throws, and
// an absent or damaged text gives no items.
std::vector<ThingPtr> ReadThings(const std::string& text, std::string_view where, bool merge = false);
// The first item ReadThings gives, or null.
ThingPtr ReadThing(const std::string& text, std::string_view where);

}  // namespace ThingFactory
