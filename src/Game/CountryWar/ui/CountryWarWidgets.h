#pragma once
// Small drawing helpers the war's screens share.

#include <cstdint>
#include <string>

#include "Game/Common/WidgetRefs.h"
#include "Game/CountryWar/CountryWarProxy.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/UIBinder.h"

class UIThing;
namespace Tavrel {
class ToggleGroupEx;
}
namespace ProtoMessage {
class MsgCountryWarMessageInfo;
}

namespace cw {

using WidgetRefs::show;

using WidgetRefs::attach;

// The children of a node, in order, as the items of a one-of group.
engine::Ref<Tavrel::ToggleGroupEx> oneOf(engine::Node* node);

// A war message's line: the city's picture and name, and the message's text. Gives the city id.
int32_t showMessage(const ProtoMessage::MsgCountryWarMessageInfo& message, const engine::Ref<engine::Image>& image,
                    const engine::Ref<engine::Text>& city_name, const engine::Ref<engine::Text>& info, int64_t owner);

// A war log's rows made afresh, one for each of the guild's messages that `keep` takes, in the order held; a
// message list that comes again while the log is open replaces the rows instead of adding to them.
template <class Row, class Keep>
void showMessages(Tavrel::SceneObjectPool<Row>& pool, engine::Node* parent, int64_t owner, Keep keep) {
    const int group = static_cast<int>(owner);
    pool.DespawnToHideLayer(group);
    for (const auto& message : CountryWarProxy::getInstance().guild_message_list) {
        if (!message || !keep(*message)) continue;
        if (Row* row = pool.Spawn(parent, group)) {
            row->SetInfo(*message);
            row->node()->setAsLastSibling();
        }
    }
}

using WidgetRefs::setText;

// Reward icons of an item string, from the shared click-tips pool, in the spawn group.
void showRewards(engine::Node* parent, const std::string& items, int64_t group);
void returnIcons(int64_t group);
// A war good on an item icon: the bag's goods item of that id, no count; a tap opens its tip.
void showWarGoods(UIThing& icon, int32_t goods_id);
// The city's picture at its own size; nothing without a city row.
void setCityLogo(const engine::Ref<engine::Image>& image, int32_t city_id, int64_t owner);
void setGuildLogo(const engine::Ref<engine::Image>& image, const std::string& logo, int64_t owner);
// A city row's localised name, empty without one.
std::string cityName(int32_t city_id);

}  // namespace cw
