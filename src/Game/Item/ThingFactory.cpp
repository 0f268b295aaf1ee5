#include "Game/Item/ThingFactory.h"

#include <algorithm>
#include <cctype>

#include "CommonProtocol.pb.h"
#include "Game/Common/TextUtils.h"
#include "Game/Item/Thing.h"
#include "engine/core/Log.h"
#include "engine/util/Number.h"
#include "framework/core/TextSplit.h"

namespace ThingFactory {

namespace {
constexpr size_t kLoggedText = 120;

// Why a piece of an item string cannot be shown, or null when it can.
const char* pieceFault(std::string_view piece) {
    for (std::string_view field : Tavrel::splitViews(piece, ':'))
        if (!engine::tryParseNumber<int32_t>(field)) return "a field is not a number";
    // A kind that gives no item (null) is kept as the lists keep it; an item without a row has no picture, and a
    // currency, whose picture its id names, is unknown when the game has no such currency (no member of its money
    // types, which is what the money table lists).
    const ThingPtr thing = create(std::string(piece));
    if (!thing) return nullptr;
    const bool money = thing->thing_type() == static_cast<int32_t>(ServerShared::ThingType::Money);
    const bool noCurrency =
        thing->thing_id() < 1 || Utils::moneyTypeName(thing->thing_id()) == std::to_string(thing->thing_id());
    if (thing->icon_path().empty() || (money && noCurrency)) return "it names an item the tables lack";
    return nullptr;
}

}  // namespace

ThingPtr create(const ProtoMessage::MsgThing* msg) {
    if (!msg) return nullptr;
    return makeThing(static_cast<ThingType>(msg->thing_type()), *msg);
}

std::vector<ThingPtr> create(const google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing>& msgs) {
    std::vector<ThingPtr> things;
    things.reserve(msgs.size());
    for (const auto& msg : msgs) things.push_back(create(&msg));
    return things;
}

ThingPtr create(const std::string& thing_desc_str) {
    // An empty or blank text, as a reply or a row at its defaults holds, names no item: there is none to show.
    if (std::all_of(thing_desc_str.begin(), thing_desc_str.end(), [](unsigned char c) { return std::isspace(c); }))
        return nullptr;
    return create(Tavrel::splitText(thing_desc_str, ':'));
}

ThingPtr create(const ThingFields& thing_desc) {
    if (thing_desc.empty()) return nullptr;
    auto type = engine::parseStrict<int32_t>(thing_desc[0]);
    return makeThing(static_cast<ThingType>(type), thing_desc);
}

std::optional<std::vector<ThingPtr>> CreateThings(const std::string* thing_desc_str, bool merge) {
    if (!thing_desc_str) return std::nullopt;
    const std::string& text = *thing_desc_str;
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); })) return std::nullopt;
    std::vector<ThingPtr> things;
    // A piece left empty between separators is a damaged list, not an item left out: it throws as a bad field.
    for (const auto& part : Tavrel::splitText(text, '|')) things.push_back(create(Tavrel::splitText(part, ':')));
    if (!merge) return things;
    for (std::size_t j = 0; j < things.size(); ++j) {
        if (!things[j]) continue;
        for (std::size_t k = j + 1; k < things.size(); ++k) {
            if (things[k] && things[k]->CanMerge() && things[k]->Merge(*things[j])) {
                things[j] = nullptr;
                break;
            }
        }
    }
    std::vector<ThingPtr> kept;
    for (auto& thing : things)
        if (thing) kept.push_back(std::move(thing));
    return kept;
}

std::string SoundThingText(const std::string& text, std::string_view where) {
    if (text.empty()) return text;
    std::string kept;
    bool whole = true;
    for (std::string_view piece : Tavrel::splitViews(text, '|')) {
        if (const char* fault = pieceFault(piece)) {
            engine::log::warn("{}: item \"{}\" left out: {}", where, piece.substr(0, kLoggedText), fault);
            whole = false;
            continue;
        }
        if (!kept.empty()) kept += '|';
        kept += piece;
    }
    return whole ? text : kept;
}

std::vector<ThingPtr> ReadThings(const std::string& text, std::string_view where, bool merge) {
    return CreateThings(SoundThingText(text, where), merge).value_or(std::vector<ThingPtr>{});
}

ThingPtr ReadThing(const std::string& text, std::string_view where) {
    for (ThingPtr& thing : ReadThings(text, where))
        if (thing) return std::move(thing);
    return nullptr;
}

}  // namespace ThingFactory
