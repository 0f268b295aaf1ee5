/*
 * Queues short messages about raised attributes and activated hero groups, and plays them as
 * rising lines of text. The static alert functions make sure the dialog is up, then hand add() a
 * closure that will fill one line; closures wait in a map keyed by the frame that reported them.
 * onFrame takes at most one closure per update, spawns a pooled line, fills it and starts its
 * tween, whose completion returns the line through onLineDone. Both lists must be empty before
 * onFrame closes the dialog, so a line still in motion keeps it open.
 */
#include "Game/Hero/ui/AttributeChangeUIDialog.h"

#include <algorithm>

#include "Game/Common/GuideSignals.h"
#include "Game/Hero/HeroAttributes.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/HeroTables.h"
#include "engine/core/Clock.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Global.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenEntry<AttributeChangeScreen> kAttributeChangeScreen{[](const AttributeChangeScreen& s) {
    // A request that carries a group is played as a group message, and its kind, attr_type and
    // change are then not read.
    if (s.group)
        AttributeChangeUIDialog::alertHeroGroup(*s.group);
    else
        AttributeChangeUIDialog::alertAttribute(static_cast<ServerShared::AttributeType>(s.kind), s.attr_type,
                                                s.change);
}};
const Tavrel::ScreenClass<AttributeChangeUIDialog> kDialog{"Hero/AttributeChangeUIDialog"};
const Tavrel::ScreenClass<AttributeChangeUITpl> kLine{"Hero/Tpl/AttributeChangeUITpl"};

std::string green(const std::string& text) {
    return Tavrel::ColorUtil::makeRichTextColor(std::string_view(text), Tavrel::ColorUtil::TEXT_GREEN);
}

uint64_t frameNow() { return engine::Clock::instance().frameCount(); }
}  // namespace

// Only the height is animated; x stays where the node already was. A start of 400 ends at 500
// after one second, and done runs at that point, which is how the dialog learns that the line can
// go back to the pool.
void AttributeChangeUITpl::Begin(float start, engine::Callback<void()> done) {
    glm::vec2 at = node()->anchoredPosition();
    node()->setAnchoredPosition({at.x, start});
    engine::tween::moveAnchoredY(node(), start + kRise, kRiseSeconds)
        .setEase(engine::Ease::InQuart)
        .onComplete(std::move(done));
}

void AttributeChangeUITpl::setInfo(const std::string& name_key, int32_t change) {
    if (c_text_attr_name) c_text_attr_name->setText(green(Lang::get(name_key)));
    if (c_text_attr_change) c_text_attr_change->setText(green("+" + std::to_string(change)));
    // Both arrows are set explicitly because lines are pooled: one that last announced a hero
    // group comes back with its up arrow off.
    if (c_image_arrow_up) c_image_arrow_up->node()->setActive(true);
    if (c_image_arrow_down) c_image_arrow_down->node()->setActive(false);
    // The texts have just changed, and possibly their widths too, so the parent is laid out now
    // rather than leaving the line with its previous spacing.
    if (c_text_attr_change && c_text_attr_change->node()->parent())
        engine::layout::rebuildImmediate(c_text_attr_change->node()->parent());
}

void AttributeChangeUITpl::setInfo(ServerShared::AttributeType kind, int32_t type, int32_t change) {
    switch (kind) {
        case ServerShared::AttributeType::BASE:
            return setInfo(AttributeShow::baseKey(type), change);
        case ServerShared::AttributeType::FIGHT:
            return setInfo(AttributeShow::fightKey(type), change);
        case ServerShared::AttributeType::SPECIAL:
            return setInfo(AttributeShow::specialKey(type), change);
        default:
            return;
    }
}

void AttributeChangeUITpl::setInfo(HeroGroupConfig& group) {
    if (c_text_attr_name) c_text_attr_name->setText(green(group.group_name()));
    if (c_text_attr_change) c_text_attr_change->setText(green(Lang::get("ACTIVE")));
    // An activated group has no amount to point up or down, so both arrows left over from an
    // earlier use are switched off.
    if (c_image_arrow_up) c_image_arrow_up->node()->setActive(false);
    if (c_image_arrow_down) c_image_arrow_down->node()->setActive(false);
    if (c_text_attr_change && c_text_attr_change->node()->parent())
        engine::layout::rebuildImmediate(c_text_attr_change->node()->parent());
}

std::string AttributeChangeUITpl::name() const { return c_text_attr_name ? c_text_attr_name->text() : std::string(); }

// Loads the dialog and adds it as a pop-up only if it is not showing yet, so a burst of reports
// shares one showing. The result can be null, and callers check it.
AttributeChangeUIDialog* AttributeChangeUIDialog::shown() {
    auto* dialog = Tavrel::UIManager::instance().LoadUI<AttributeChangeUIDialog>();
    if (dialog && !Tavrel::PopUpManager::instance().IsShow(dialog))
        Tavrel::PopUpManager::instance().AddPopUp(dialog, {.show_mask = false, .click_mask_close = false});
    return dialog;
}

void AttributeChangeUIDialog::alertAttribute(ServerShared::AttributeType kind, int32_t attr_type, int32_t change) {
    // Tested before shown(), so a zero or negative change does not even bring the dialog up.
    if (change < 1) return;
    if (AttributeChangeUIDialog* dialog = shown())
        dialog->add([kind, attr_type, change](AttributeChangeUITpl& line) { line.setInfo(kind, attr_type, change); });
}

void AttributeChangeUIDialog::alertHeroGroup(const HeroGroupConfig& group) {
    // The closure may run many frames later, so it keeps the id and looks the row up again when
    // the line is played, rather than holding a reference to the caller's object.
    const int32_t gid = group.gid;
    if (AttributeChangeUIDialog* dialog = shown())
        dialog->add([gid](AttributeChangeUITpl& line) {
            if (engine::Ptr<HeroGroupConfig> row = HeroGroupConfig::Get(gid)) line.setInfo(*row);
        });
}

void AttributeChangeUIDialog::add(Pending fill) {
    const uint64_t g = frameNow();
    const bool own_group = _lst_tpl_waiting.count(g) != 0;
    // The limit applies to new groups only; a group already waiting accepts further reports. As
    // the test is "greater than", a sixth group is still accepted when five wait, and a seventh is
    // dropped when six do.
    if (!own_group && static_cast<int>(_lst_tpl_waiting.size()) > WAIT_BATCH_COUNT) return;
    _lst_tpl_waiting[g].push_back(std::move(fill));
}

void AttributeChangeUIDialog::OnAwake() {
    AttributeChangeUIDialogGen::OnAwake();
    engine::Node* line = Tavrel::uiHost().instantiateTemplate(
        Tavrel::UIManager::instance().GetUIPath(Tavrel::screenClassName<AttributeChangeUITpl>()));
    if (line) {
        line->setParent(node(), false);
        _pool.SetTemplateObjectTemplate(line);
    }
    // onFrame sets each line's height itself and Begin animates it; an enabled vertical layout
    // group on the parent would overwrite those positions.
    if (c_sceneobject_content)
        if (auto group = c_sceneobject_content->node()->getComponent<engine::VerticalLayoutGroup>())
            group->setEnabled(false);
}

void AttributeChangeUIDialog::OnShow() {
    AttributeChangeUIDialogGen::OnShow();
    Tavrel::Global::Instance()->registerUpdate({this, &AttributeChangeUIDialog::onFrame});
}

void AttributeChangeUIDialog::OnHide() {
    Tavrel::Global::Instance()->unregisterUpdate({this, &AttributeChangeUIDialog::onFrame});
    Clear();
    AttributeChangeUIDialogGen::OnHide();
}

void AttributeChangeUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    AttributeChangeUIDialogGen::OnDestroyed();
}

void AttributeChangeUIDialog::Clear() {
    _pool.DespawnToHideLayer(static_cast<int>(id()));
    _lst_tpl_updating.clear();
    _lst_tpl_waiting.clear();
    // _group_frame is not reset here, so a dialog shown again soon after still keeps its distance
    // from the last group of the previous showing.
    _group = 0;
    _cd = 0;
}

void AttributeChangeUIDialog::onFrame() {
    if (_cd >= 1) {
        --_cd;
        return;
    }
    if (!_lst_tpl_waiting.empty()) {
        auto first = _lst_tpl_waiting.begin();
        const uint64_t b = first->first;
        const uint64_t now = frameNow();
        if (b != _group) {
            // Signed arithmetic lets the result go negative once the interval has passed. If the
            // last group began at frame 100 and this one is first looked at in frame 110, _cd
            // becomes 20; with one update per frame it reaches 0 at frame 130, and the group
            // starts at frame 131.
            _cd = static_cast<int64_t>(_group_frame) - static_cast<int64_t>(now) + GROUP_INTERVAL_TIME;
            if (_cd > 0) return;
            _cd = 0;
            _group = b;
            _group_frame = now;
            _cur_start_position = INIT_START_POSITION;
        }
        // The closure is moved out before its queue can be erased. Erasing emptied queues keeps
        // the rule that each key in the map has at least one entry, which the unchecked front()
        // depends on.
        Pending fill = std::move(first->second.front());
        first->second.pop_front();
        if (first->second.empty()) _lst_tpl_waiting.erase(first);
        engine::Node* parent = c_sceneobject_content ? c_sceneobject_content->node() : node();
        if (AttributeChangeUITpl* line = _pool.Spawn(parent, static_cast<int>(id()))) {
            fill(*line);
            _lst_tpl_updating.push_back(line);
            engine::Ref<AttributeChangeUITpl> risen(line);
            line->Begin(static_cast<float>(_cur_start_position), {this, [this, risen] { onLineDone(risen); }});
        }
        // Lines of one group start at 400, 350, 300 and so on; the next group begins at 400 again.
        _cur_start_position -= ITEM_DISTANCE;
    }
    if (!_lst_tpl_updating.empty() || !_lst_tpl_waiting.empty()) return;
    GuideSignals::trigger(ServerShared::SpecialTriggerType::ATTR_CHANGE);
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void AttributeChangeUIDialog::onLineDone(const engine::Ref<AttributeChangeUITpl>& line) {
    // A line still rising when the display hid went back to the pool with the rest.
    auto rising = std::find(_lst_tpl_updating.begin(), _lst_tpl_updating.end(), line);
    if (rising == _lst_tpl_updating.end()) return;
    _lst_tpl_updating.erase(rising);
    if (line) _pool.DespawnToHideLayer(line.get());
}
