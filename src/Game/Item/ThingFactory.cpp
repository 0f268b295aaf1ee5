#include "Game/Item/ThingFactory.h"

#include <algorithm>
#include <cctype>

#include "engine/util/Number.h"
#include "framework/core/TextSplit.h"

namespace ThingFactory {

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

ThingPtr create(const std::string& thing_desc_str) { return create(Tavrel::splitText(thing_desc_str, ':')); }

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
    for (const auto& part : Tavrel::splitText(text, '|')) things.push_back(create(part));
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

}  // namespace ThingFactory
