/*
 * Holds the drawing steps that several war screens repeat: message lines, reward icons, logos and
 * city names. A message line is built from the smaller helpers, with the city id taken from the
 * message leading to both picture and name. Reward icons live in a shared pool and are handed back
 * by group, so whoever shows them must also return them.
 */
#include "Game/CountryWar/ui/CountryWarWidgets.h"

#include "Game/Common/PictureUtils.h"
#include "Game/CountryWar/CountryWarConfigs.h"
#include "Game/CountryWar/CountryWarUtils.h"
#include "Game/Guild/GuildUtils.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "framework/ui/widgets/PanelToggleControl.h"

namespace cw {

engine::Ref<Tavrel::ToggleGroupEx> oneOf(engine::Node* node) {
    if (!node) return {};
    auto* group = node->getOrAddComponent<Tavrel::ToggleGroupEx>();
    // Filled only while empty, so a second call on the same node does not list its children twice.
    // Children added after the first fill are not picked up.
    if (group->_group_items.empty())
        for (std::size_t i = 0; i < node->childCount(); ++i) group->_group_items.emplace_back(node->child(i));
    return group;
}

int32_t showMessage(const ProtoMessage::MsgCountryWarMessageInfo& message, const engine::Ref<engine::Image>& image,
                    const engine::Ref<engine::Text>& city_name, const engine::Ref<engine::Text>& info, int64_t owner) {
    const auto fields = CountryWarUtils::SplitContentToList(message.message_content(), ',');
    // The city id is the second comma-separated field: "7,12,3" gives 12. A shorter message, or a
    // field that does not start with a number, gives 0.
    const int32_t city_id = fields.size() > 1 ? std::atoi(fields[1].c_str()) : 0;
    setCityLogo(image, city_id, owner);
    setText(city_name, cityName(city_id));
    // A kind of message the client does not know leaves the line as it was.
    if (std::string text = CountryWarUtils::MessageText(message); !text.empty()) setText(info, text);
    return city_id;
}

// Takes the same group value that was given to showRewards; both narrow it to int in the same way,
// so the keys match.
void returnIcons(int64_t group) { UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(group)); }

// Adds to what the group already shows, so call returnIcons first when redrawing. An item string
// that yields no list draws nothing, and null things are skipped.
void showRewards(engine::Node* parent, const std::string& items, int64_t group) {
    if (!parent) return;
    for (const ThingPtr& thing : ThingFactory::CreateThings(items, false).value_or(std::vector<ThingPtr>{})) {
        if (!thing) continue;
        if (UIThing* icon = UIThingClickTipsPool::getInstance().Spawn(parent, static_cast<int>(group))) {
            icon->node()->setAsLastSibling();
            icon->showThing(thing, false, false, false, false, true);
        }
    }
}

// For goods id 305 the item string is the Goods type's number followed by ":305:0".
void showWarGoods(UIThing& icon, int32_t goods_id) {
    // A war good is the bag's goods item of that id, so its icon opens the item's tip.
    icon.showThing(ThingFactory::create(std::to_string(static_cast<int>(ServerShared::ThingType::Goods)) + ":" +
                                        std::to_string(goods_id) + ":0"));
}

void setCityLogo(const engine::Ref<engine::Image>& image, int32_t city_id, int64_t owner) {
    if (!image) return;
    const std::string path = CountryWarUtils::CityLogoPath(city_id);
    // Without a path the image keeps the picture it had.
    if (path.empty()) return;
    image->setSprite(Utils::loadSprite(path, owner));
}

void setGuildLogo(const engine::Ref<engine::Image>& image, const std::string& logo, int64_t owner) {
    if (image) image->setSprite(GuildUtils::LoadGuildLogo(logo, owner));
}

std::string cityName(int32_t city_id) {
    auto row = CountryWarCityConfig::Get(city_id);
    return row ? row->name() : std::string();
}

}  // namespace cw
