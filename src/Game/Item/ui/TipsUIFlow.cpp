/*
 * Shows the item tip on the tips layer and sizes it to its text. A request with an item opens the
 * tip, fills it and then places it; a request without one hides it. Filling chooses the count line
 * and the text by item type, and the description passes through setContent, which stretches box
 * and tip together. The same tip object can be filled again and again, so each fill has to
 * overwrite what the former item left.
 */
#include "Game/Item/ui/TipsUIFlow.h"

#include <algorithm>
#include <array>

#include "Game/Item/ItemScreens.h"
#include "Game/Item/ThingHooks.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/TipsFlows.h"
#include "Game/Item/widgets/UIThing.h"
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
}  // namespace

void TipsUIFlow::Show(const ThingPtr& thing, int pos_x, int pos_y) {
    if (!thing) return;
    TipsUIFlow* tip = TipsFlows::open<TipsUIFlow>();
    if (!tip) return;
    tip->fill(thing);
    tip->node()->setLocalScale({1, 1, 1});
    tip->SetVisible(true);
    // Placed after filling, since a long description changes the tip's height.
    TipsFlows::place(tip->node(), {static_cast<float>(pos_x), static_cast<float>(pos_y)});
}

void TipsUIFlow::Hide() {
    // Only fetches a tip that is already loaded; hiding never loads one.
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
    // Clears the attribute lines of the item shown before. Each case below likewise sets both the
    // count line and the content, even to empty, and a new case has to do the same.
    emptyAttributes();
    switch (static_cast<ThingType>(thing->thing_type())) {
        case ThingType::Armor: {
            auto* armor = dynamic_cast<const ThingArmor*>(thing.get());
            if (c_text_count) {
                // The cast gives null when the item claims the armor type but is another class;
                // the level then reads 0.
                c_text_count->setText("Lv." + std::to_string(armor ? armor->level : 0));
                c_text_count->node()->setActive(true);
            }
            return setContent("");
        }
        case ThingType::Dress: {
            if (c_text_count) c_text_count->node()->setActive(false);
            // Without a tip text for this id the content becomes empty, which also brings the box
            // back to its laid-out height.
            return setContent(thingTipText(ThingType::Dress, thing->thing_id()).value_or(""));
        }
        case ThingType::Gem: {
            setCountLine(thing);
            return setContent(thingTipText(ThingType::Gem, thing->thing_id()).value_or(""));
        }
        default:
            setCountLine(thing);
            return setContent(thing->description());
    }
}

// A description longer than the box's lines lengthens the box and the tip below it by what it needs, so that every
// word shows; a shorter one gives them back their size.
void TipsUIFlow::setContent(const std::string& text) {
    if (!c_text_content) return;
    Tavrel::EngineUIEx::setTextRich(c_text_content.get(), text);
    engine::Node* box = c_text_content->node();
    // Measured only once, at the first fill, while box and tip still have their laid-out size.
    // Measuring again later could take a stretched height as the base, and the tip would never
    // shrink back.
    if (_content_height <= 0) {
        _content_height = box->sizeDelta().y;
        _tip_height = node()->sizeDelta().y;
    }
    const float width = box->sizeDelta().x;
    // The laid-out height is the minimum. With a box of 100 in a tip of 300, a text needing 160
    // gives 160 and 360; a following text needing 40 gives 100 and 300 again.
    const float need = std::max(_content_height, c_text_content->preferredSize({width, -1}).y);
    box->setSizeDelta({width, need});
    node()->setSizeDelta({node()->sizeDelta().x, _tip_height + need - _content_height});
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
    // Values other than 1 and 2 keep nothing, so 3 empties both texts instead of keeping both.
    int keep = num == kMainAttrTexts || num == 1 ? num : 0;
    for (int i = keep; i < kMainAttrTexts; ++i)
        if (texts[i]) texts[i]->setText("");
}

void TipsUIFlow::SetSecongAryAttarTextEmpty(int num) {
    const std::array texts{c_text_attr_3, c_text_attr_4, c_text_attr_5, c_text_attr_6};
    // 2 keeps texts 3 and 4 and empties 5 and 6; 0, negative numbers and numbers above 4 empty all
    // four.
    int keep = num >= 1 && num <= kSecondaryAttrTexts ? num : 0;
    for (int i = keep; i < kSecondaryAttrTexts; ++i)
        if (texts[i]) texts[i]->setText("");
}
