#include "Game/Item/ui/TipsUIFlow.h"

#include <array>

#include "Game/Gem/GemConfig.h"
#include "Game/Hero/AttrTextUtils.h"
#include "Game/Item/ItemScreens.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/ui/TipsFlows.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Skin/DressConfig.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/text/EngineUIEx.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<TipsUIFlow> kItemTips{"Common/TipsUIFlow"};
const Tavrel::ScreenEntry<ItemTipScreen> kItemTipEntry{[](const ItemTipScreen& s) {
    if (s.thing)
        TipsUIFlow::Show(s.thing, s.x, s.y);
    else
        TipsUIFlow::Hide();
}};

constexpr int kMainAttrTexts = 2;
constexpr int kSecondaryAttrTexts = 4;

// Every "{0}" of the text replaced by the value.
std::string withFirstValue(std::string text, int value) {
    constexpr std::string_view kPlace = "{0}";
    const std::string digits = std::to_string(value);
    for (auto at = text.find(kPlace); at != std::string::npos; at = text.find(kPlace, at + digits.size()))
        text.replace(at, kPlace.size(), digits);
    return text;
}
}  // namespace

void TipsUIFlow::Show(const ThingPtr& thing, int pos_x, int pos_y) {
    if (!thing) return;
    TipsUIFlow* tip = TipsFlows::open<TipsUIFlow>();
    if (!tip) return;
    tip->fill(thing);
    tip->node()->setLocalScale({1, 1, 1});
    tip->SetVisible(true);
    tip->node()->setLocalPosition({static_cast<float>(pos_x), static_cast<float>(pos_y)});
}

void TipsUIFlow::Hide() {
    if (auto* tip = Tavrel::UIManager::instance().GetUI<TipsUIFlow>()) TipsFlows::close(tip);
}

void TipsUIFlow::OnAwake() {
    TipsUIFlowGen::OnAwake();
    if (c_uithinguitpl_thing) _ui_thing = c_uithinguitpl_thing->node()->getOrAddComponent<UIThing>();
}

void TipsUIFlow::_CheckClose() {
    if (TipsFlows::touchBegan()) Hide();
}

void TipsUIFlow::fill(const ThingPtr& thing) {
    if (_ui_thing) _ui_thing->showThing(thing, false, false, false, false, true);
    if (c_text_name) c_text_name->setText(thing->name());
    emptyAttributes();
    switch (static_cast<ThingType>(thing->thing_type())) {
        case ThingType::Armor: {
            auto* armor = dynamic_cast<const ThingArmor*>(thing.get());
            if (c_text_count) {
                c_text_count->setText("Lv." + std::to_string(armor ? armor->level : 0));
                c_text_count->node()->setActive(true);
            }
            return setContent("");
        }
        case ThingType::Dress: {
            if (c_text_count) c_text_count->node()->setActive(false);
            std::string content;
            if (auto row = DressConfig::Get(thing->thing_id())) {
                content = Utils::GetStrAttrShow(row->attr_type_type, row->attr_type, row->attr_value, true);
                if (row->attr_type_type2 >= 1)
                    content +=
                        "\n" + Utils::GetStrAttrShow(row->attr_type_type2, row->attr_type2, row->attr_value2, true);
            }
            return setContent(content);
        }
        case ThingType::Gem: {
            setCountLine(thing);
            std::string content;
            if (auto row = GemConfig::Get(thing->thing_id())) {
                content = row->description();
                if (!row->attr_list.empty()) content = withFirstValue(content, row->attr_list.front().attr_add_value);
            }
            return setContent(content);
        }
        default:
            setCountLine(thing);
            return setContent(thing->description());
    }
}

void TipsUIFlow::setContent(const std::string& text) {
    if (c_text_content) Tavrel::EngineUIEx::setTextRich(c_text_content.get(), text);
}

void TipsUIFlow::setCountLine(const ThingPtr& thing) {
    if (!c_text_count) return;
    c_text_count->setText(Lang::format("HAVE_COUNT", Utils::getThingCount(thing->thing_type(), thing->thing_id())));
    c_text_count->node()->setActive(true);
}

void TipsUIFlow::emptyAttributes() {
    SetMainAttarTextEmpty(0);
    SetSecongAryAttarTextEmpty(0);
}

void TipsUIFlow::SetMainAttarTextEmpty(int num) {
    const std::array texts{c_text_attr_1, c_text_attr_2};
    int keep = num == kMainAttrTexts || num == 1 ? num : 0;
    for (int i = keep; i < kMainAttrTexts; ++i)
        if (texts[i]) texts[i]->setText("");
}

void TipsUIFlow::SetSecongAryAttarTextEmpty(int num) {
    const std::array texts{c_text_attr_3, c_text_attr_4, c_text_attr_5, c_text_attr_6};
    int keep = num >= 1 && num <= kSecondaryAttrTexts ? num : 0;
    for (int i = keep; i < kSecondaryAttrTexts; ++i)
        if (texts[i]) texts[i]->setText("");
}
