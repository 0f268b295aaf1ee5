/*
 * Fills a two-column pop-up with the figures of a fight. Open stores the confirm action and adds
 * the pop-up; its show call unpacks the record for CreateItem, which sets heads and marks, swaps
 * the old rows for new ones and sizes the list. All bars share one set of maxima. The list is
 * sized last because fitList counts the rows that are then active. The confirm button removes the
 * pop-up before it runs the stored action.
 */
#include "Game/Battle/ui/ZhandoutongjiUIDialog.h"

#include <algorithm>

#include "Game/Battle/BattleScreens.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Player/User.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"

namespace {

using WidgetRefs::setText;

const Tavrel::ScreenClass<ZhandoutongjiUIDialog> kZhandoutongji{ZhandoutongjiUIDialog::PREFAB_PATH};
constexpr int32_t kNoFrame = 0;

void setShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->node()->setActive(shown);
}
}  // namespace

void ZhandoutongjiUIDialog::OnAwake() {
    ZhandoutongjiUIDialogGen::OnAwake();
    if (c_itemtongjiuitpl) pool.SetTemplateObjectTemplate(c_itemtongjiuitpl->node());
    if (c_iconplayeruitpl)
        myface = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconPlayerUITpl>(c_iconplayeruitpl->node());
    if (c_othericonplayeruitpl)
        otherface = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconPlayerUITpl>(c_othericonplayeruitpl->node());
}

void ZhandoutongjiUIDialog::OnDestroyed() {
    pool.UnloadAllAsset();
    ZhandoutongjiUIDialogGen::OnDestroyed();
}

void ZhandoutongjiUIDialog::OnShowDialog(const engine::Any& param) {
    ZhandoutongjiUIDialogGen::OnShowDialog(param);
    // The form Open sends. CreateItem works on the caller's own record here; a null pointer falls
    // through to the empty record at the end.
    if (auto* shared = param.tryGet<std::shared_ptr<Tongjiinfo>>(); shared && *shared) {
        CreateItem(**shared);
        return;
    }
    // A copy shares the opponent card, so a default face written here reaches the caller's record too.
    if (auto* plain = param.tryGet<Tongjiinfo>()) {
        Tongjiinfo copy(*plain);
        CreateItem(copy);
        return;
    }
    Tongjiinfo none;
    CreateItem(none);
}

// Takes each maximum over both sides, so bars can be compared across the columns: with 300 damage
// on the left and 600 on the right the maximum is 600 and the bars stand at 0.5 and 1. The three
// maxima may come from different fighters.
TongjiNature ZhandoutongjiUIDialog::GetMaxNature(const Tongjiinfo& info) {
    TongjiNature max;
    for (const auto* side : {&info.attackdic, &info.beattackdic}) {
        for (const auto& [id, nature] : *side) {
            if (!nature) continue;
            max.damage = std::max(max.damage, nature->damage);
            max.bedamage = std::max(max.bedamage, nature->bedamage);
            max.triat = std::max(max.triat, nature->triat);
        }
    }
    return max;
}

// Writes the name to both the victory and the defeat text, so it is right whichever mark
// CreateItem shows.
void ZhandoutongjiUIDialog::showOpponent(const std::string& face, int32_t face_frame, const std::string& name) {
    if (otherface) otherface->SetInfo(face, face_frame);
    setText(c_m_othershenglitext, name);
    setText(c_m_othershibaitext, name);
}

void ZhandoutongjiUIDialog::spawnRows(const engine::OrderedMap<int32_t, std::shared_ptr<TongjiNature>>& side,
                                      engine::Node* column, const TongjiNature& max, bool first_is_opponent) {
    bool first = true;
    for (const auto& [id, nature] : side) {
        if (!nature) continue;
        // The first entry with a record counts: null entries are skipped above without using up
        // the flag.
        if (first && first_is_opponent) showOpponent(nature->path, kNoFrame, nature->name);
        first = false;
        // The dialog's id is the key by which CreateItem later gives these rows back. It needs
        // this-> because the loop's own id, the fighter's key, hides the method.
        if (ItemtongjiUITpl* row = pool.Spawn(column, static_cast<int>(this->id())))
            row->SetInfo(nature->cfgid, *nature, max);
    }
}

void ZhandoutongjiUIDialog::CreateItem(Tongjiinfo& info) {
    setShown(c_m_shengli, info.iswin);
    setShown(c_m_othershibai, info.iswin);
    setShown(c_m_shibai, !info.iswin);
    setShown(c_m_othershengli, !info.iswin);
    if (myface) myface->SetInfo(User::face, User::face_frame_id);
    setText(c_m_shibaitext, User::name);
    setText(c_m_shenglitext, User::name);
    // The previous record's rows must leave before new ones are spawned, or both would stand in
    // the columns and count towards the height.
    pool.DespawnToHideLayer(static_cast<int>(id()));
    const TongjiNature max = GetMaxNature(info);
    engine::Node* own = c_m_content ? c_m_content->node() : nullptr;
    engine::Node* other = c_m_othercontent ? c_m_othercontent->node() : nullptr;
    engine::Node* attack_column = own;
    engine::Node* defend_column = other;
    // With a card whose isattack is false, the attackers go to the opponent's column and the
    // defenders to the player's own.
    if (info.otherface && !info.otherface->isattack) std::swap(attack_column, defend_column);
    spawnRows(info.attackdic, attack_column, max, false);
    if (info.otherface) {
        if (info.otherface->face.empty()) info.otherface->face = kDefaultFace;
        showOpponent(info.otherface->face, info.otherface->faceid, info.otherface->name);
    }
    // With a card the opponent's head is already set above, so the first defender must not
    // overwrite it.
    spawnRows(info.beattackdic, defend_column, max, !info.otherface);
    fitList();
}

// Example with padding 20, rows of 100 and spacing 10: five rows give 20 + 500 + 40 = 560, and
// seven give 560 + 10 + 40 = 610, the last 40 being the visible part of the sixth row. Two empty
// columns still get the height of one row, 120.
void ZhandoutongjiUIDialog::fitList() {
    if (!c_scroll_rows || !c_itemtongjiuitpl || !c_m_content) return;
    const std::size_t longest = std::max(rows(true).size(), rows(false).size());
    const auto shown = static_cast<float>(std::clamp<std::size_t>(longest, 1, kRowsInView));
    const engine::VerticalLayoutGroup& column = *c_m_content;
    const engine::Node* row_holder = column.node()->parent();
    const auto holder = row_holder ? row_holder->getComponent<engine::HorizontalLayoutGroup>() : nullptr;
    const float padding = holder ? holder->padding().top + holder->padding().bottom : 0.f;
    const float row = c_itemtongjiuitpl->node()->sizeDelta().y;
    float height = padding + shown * row + (shown - 1) * column.spacing();
    if (longest > kRowsInView) height += column.spacing() + kNextRowShown * row;
    engine::Node* list = c_scroll_rows->node();
    list->setSizeDelta({list->sizeDelta().x, height});
    // The preferred height is set beside the size because a parent layout group that controls
    // heights goes by it and would replace the size.
    list->getOrAddComponent<engine::LayoutElement>()->setPreferredHeight(height);
    c_scroll_rows->setVerticalNormalizedPosition(1.f);
}

std::vector<ItemtongjiUITpl*> ZhandoutongjiUIDialog::rows(bool own_column) const {
    std::vector<ItemtongjiUITpl*> out;
    auto& column = own_column ? c_m_content : c_m_othercontent;
    if (!column) return out;
    engine::Node* parent = column->node();
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        engine::Node* child = parent->child(i);
        // Switched-off children are left out, so they add nothing to the height fitList works out.
        if (!child->activeSelf()) continue;
        if (auto row = child->getComponent<ItemtongjiUITpl>()) out.push_back(row.get());
    }
    return out;
}

static const Tavrel::ScreenEntry<FightStatisticsScreen> kFightStatisticsScreenEntry{
    [](const FightStatisticsScreen& s) { ZhandoutongjiUIDialog::Open(s.statistics, s.on_confirm); }};

void ZhandoutongjiUIDialog::Open(std::shared_ptr<Tongjiinfo> statistics, engine::Callback<void()> on_confirm) {
    auto* dialog = Tavrel::UIManager::instance().LoadUI<ZhandoutongjiUIDialog>();
    // Without a dialog nobody could press the button, so the action runs at once and the caller's
    // flow goes on.
    if (!dialog) {
        on_confirm();
        return;
    }
    dialog->_on_confirm = std::move(on_confirm);
    Tavrel::PopUpManager::Instance()->AddPopUp(dialog, {.param = engine::Any(std::move(statistics)),
                                                        .show_mask = true,
                                                        .click_mask_close = false,
                                                        .mask_alpha = kMaskAlpha});
}

void ZhandoutongjiUIDialog::_OnClickm_sure() {
    ZhandoutongjiUIDialogGen::_OnClickm_sure();
    Tavrel::PopUpManager::Instance()->RemovePopUp(this);
    // The action is moved out and the member cleared before the call, because the action may open
    // this dialog again and store a new one, which clearing afterwards would wipe out.
    auto confirm = std::move(_on_confirm);
    _on_confirm = {};
    confirm();
}
