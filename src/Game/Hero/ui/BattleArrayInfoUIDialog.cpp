/*
 * Fills a scrolling list with the bonus rows configured for one lineup kind and marks the row that
 * matches the current hero count. Open packs both numbers into the pop-up parameter; OnShowDialog
 * unpacks them, fetches and sorts the rows, and spawns a pooled item for each. Every item then
 * formats its own bonus text and decides by itself whether it is the current one. Items are
 * spawned, listed and despawned under the dialog's id, so those calls must keep using the same id.
 */
#include "Game/Hero/ui/BattleArrayInfoUIDialog.h"

#include <algorithm>

#include "Game/Hero/AttrTextUtils.h"
#include "Game/Hero/HeroScreens.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<BattleArrayInfoUIDialog> kDialog{"Hero/BattleArrayInfoUIDialog"};
constexpr int32_t kPermille = 1000;
constexpr int32_t kPercent = 100;
}  // namespace

void BattleArrayInfoUITpl::OnAwake() {
    BattleArrayInfoUITplGen::OnAwake();
    // Position 0 holds the image for a count of 1. showImage indexes this vector without checking
    // its size, so it has to be filled before a row is updated.
    _lst_img_alive_count = {c_image_battle_array_1, c_image_battle_array_2, c_image_battle_array_3,
                            c_image_battle_array_4, c_image_battle_array_5, c_image_battle_array_6};
}

// Turns on the one image whose number equals count and turns off the others: 3 leaves only the
// third visible, while 0 or anything above 6 hides them all.
void BattleArrayInfoUITpl::showImage(int32_t count) {
    for (int i = 0; i < kSizeImages; ++i)
        if (const auto& image = _lst_img_alive_count[static_cast<std::size_t>(i)])
            image->node()->setActive(i + 1 == count);
}

std::string BattleArrayInfoUITpl::BonusText(const BattleArrayConfig& config) {
    std::string text;
    // The separator goes in front of each part except the first, so the text neither starts nor
    // ends with spaces, whichever of the two tables is empty.
    auto append = [&](const std::string& part) {
        if (!text.empty()) text += "  ";
        text += part;
    };
    for (const auto& [group, attributes] : config.dic_attribute_change_value)
        for (const auto& [attribute, value] : attributes)
            append(Utils::getStrAttrType(group, attribute, false) + " +" +
                   Utils::GetAttrValueShow(group, attribute, value));
    for (const auto& [group, attributes] : config.dic_attribute_change_permillage)
        for (const auto& [attribute, value] : attributes)
            append(Utils::getStrAttrType(group, attribute, false) + " +" +
                   std::to_string(value * kPercent / kPermille) + "%");
    return text;
}

void BattleArrayInfoUITpl::UpdateTileListItemData(BattleArrayConfig* config, int32_t hero_count) {
    _config = config;
    // Capped at the number of images, so a count of 7 is treated as 6 and still matches the row
    // for six.
    _hero_count_in_battle = std::min(hero_count, kSizeImages);
    if (!config) return;
    if (config->team_alive_count <= kSizeImages) showImage(config->team_alive_count);
    if (c_text_content) c_text_content->setText(Lang::format("BATTLE_ARRAY_CONTENT", config->team_alive_count));
    const std::string bonus = BonusText(*config);
    if (!c_text_attr_use || !c_text_attr_unuse) return;
    c_text_attr_use->setText(bonus);
    c_text_attr_unuse->setText(bonus);
    // Only an exact match counts: with four heroes the row for four is marked, and the row for
    // three is not, although its number is also reached.
    const bool current = config->team_alive_count == _hero_count_in_battle;
    c_text_attr_use->node()->setActive(current);
    c_text_attr_unuse->node()->setActive(!current);
    // Replaces the image chosen above, so a row that is not current shows the first image whatever
    // its own count is.
    if (!current) showImage(1);
}

static const Tavrel::ScreenEntry<BattleArrayInfoScreen> kBattleArrayInfoScreenEntry{
    [](const BattleArrayInfoScreen& s) { BattleArrayInfoUIDialog::Open(s.kind, s.hero_count); }};

void BattleArrayInfoUIDialog::Open(int32_t kind, int32_t hero_count) {
    Tavrel::PopUpManager::instance().AddPopUp<BattleArrayInfoUIDialog>({.param = std::vector<int>{kind, hero_count}});
}

void BattleArrayInfoUIDialog::OnAwake() {
    BattleArrayInfoUIDialogGen::OnAwake();
    if (c_battlearrayinfouitpl) _lst_battle_array_info.SetTemplateObjectTemplate(c_battlearrayinfouitpl->node());
}

void BattleArrayInfoUIDialog::OnShowDialog(const engine::Any& param) {
    BattleArrayInfoUIDialogGen::OnShowDialog(param);
    if (c_scrollview_infos) c_scrollview_infos->setNormalizedPosition({0, 1});
    // The old items and rows are removed before the parameter is checked, so the early returns
    // below leave an empty list rather than the rows of an earlier showing.
    _lst_battle_array_info.DespawnToHideLayer(static_cast<int>(id()));
    _lst_config_show.clear();
    const auto* args = param.tryGet<std::vector<int>>();
    if (!args || args->size() < 2) return;
    const auto* rows = BattleArrayConfigManager::getInstance().GetConfigs((*args)[0]);
    // The dialog stays open, empty, for a kind without rows.
    if (!rows) return;
    // Sorting works on a copy of the pointer list, which leaves the manager's order untouched; the
    // rows themselves are shared, not copied. The stable sort keeps rows with equal counts in
    // their configured order.
    _lst_config_show = *rows;
    std::stable_sort(_lst_config_show.begin(), _lst_config_show.end(),
                     [](const BattleArrayConfig* a, const BattleArrayConfig* b) {
                         return a->team_alive_count > b->team_alive_count;
                     });
    engine::Node* content = c_scrollview_infos ? c_scrollview_infos->content() : nullptr;
    for (BattleArrayConfig* row : _lst_config_show)
        if (BattleArrayInfoUITpl* item = _lst_battle_array_info.Spawn(content, static_cast<int>(id())))
            item->UpdateTileListItemData(row, (*args)[1]);
}

void BattleArrayInfoUIDialog::OnHideDialog() {
    // Only the items go back to the pool here; _lst_config_show keeps its rows until the next
    // showing clears it.
    _lst_battle_array_info.DespawnToHideLayer(static_cast<int>(id()));
    BattleArrayInfoUIDialogGen::OnHideDialog();
}

std::vector<BattleArrayInfoUITpl*> BattleArrayInfoUIDialog::rows() const {
    return _lst_battle_array_info.GetActive(static_cast<int>(id()));
}
