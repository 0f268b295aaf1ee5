/*
 * Opens a popup from a FavorLevelChangeScreen request and fills it with the request's values. The
 * screen entry adds the popup, fetches the instance back from the UI manager and calls SetInfo on
 * it. SetInfo writes the texts and leaves each badge to _SetBadge, while the attribute names and
 * amounts come from FavorabilityBonus.
 */
#include "Game/HeroArchive/ui/FavorLevelChangeUIDialog.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Hero/Heroes.h"
#include "Game/HeroArchive/FavorabilityBonus.h"
#include "Game/HeroArchive/HeroArchiveScreens.h"
#include "Game/HeroArchive/ui/FavorWidgets.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenEntry<FavorLevelChangeScreen> kFavorLevelChangeScreen{[](const FavorLevelChangeScreen& s) {
    Tavrel::PopUpManager::instance().AddPopUp<FavorLevelChangeUIDialog>(
        {.show_mask = true, .click_mask_close = false, .mask_alpha = 0.5f});
    // The values can only be handed over once the popup has been added; if no instance is found,
    // the request ends here without filling anything.
    if (auto* dialog = Tavrel::UIManager::instance().GetUI<FavorLevelChangeUIDialog>())
        dialog->SetInfo(s.hid, s.favor_value, s.old_level, s.new_level, s.vowed);
}};
const Tavrel::ScreenClass<FavorLevelChangeUIDialog> kDialog{"HeroFavorability/FavorLevelChangeUIDialog"};
}  // namespace

void FavorLevelChangeUIDialog::SetInfo(const std::string& hid, int32_t favor_value, int32_t old_level,
                                       int32_t new_level, bool vowed) {
    HeroRef hero = Heroes::find(hid);
    if (!hero) return;
    if (c_img_challenger_face)
        c_img_challenger_face->setSprite(Utils::loadUserFace(Heroes::avatar(hero->cid, hero->skin_cid), ownerKey()));
    FavorWidgets::setText(c_text_name, hero->name());
    FavorWidgets::setText(c_favor_value, std::to_string(favor_value));
    _SetBadge(c_favor_level_before, old_level, vowed);
    _SetBadge(c_favor_level_after, new_level, vowed);

    // Both columns take their attributes from the new level's row, so before and after compare the
    // same two attributes. Without a row the attribute texts stay as they were, though the face,
    // name and badges are already set.
    engine::Ptr<FavorabilityLevelConfig> target = FavorabilityLevelConfig::Get(new_level);
    if (!target) return;
    const FavorAttrSlot first = target->slot1(), second = target->slot2();
    FavorWidgets::setText(c_attr_before_1, FavorabilityBonus::name(first.family, first.attr));
    FavorWidgets::setText(c_attr_after_1, FavorabilityBonus::name(first.family, first.attr));
    FavorWidgets::setText(c_attr_before_2, FavorabilityBonus::name(second.family, second.attr));
    FavorWidgets::setText(c_attr_after_2, FavorabilityBonus::name(second.family, second.attr));
    // The slot fixes the attribute and only the level differs between the two columns, so the
    // visible change is what the levels in between add.
    auto amount = [&](const FavorAttrSlot& slot, int32_t level) {
        return FavorabilityBonus::value(slot.family, slot.attr, FavorabilityBonus::sumToward(hero->cid, level, slot));
    };
    FavorWidgets::setText(c_value_before_1, amount(first, old_level));
    FavorWidgets::setText(c_value_before_2, amount(second, old_level));
    FavorWidgets::setText(c_value_after_1, amount(first, new_level));
    FavorWidgets::setText(c_value_after_2, amount(second, new_level));
}

// Exactly one of hong and fen is active when both exist, chosen by vowed. A level without a row
// keeps its old name text.
void FavorLevelChangeUIDialog::_SetBadge(const engine::Ref<Tavrel::UIBinder>& badge, int32_t level, bool vowed) {
    if (!badge) return;
    engine::Node* root = badge->node();
    engine::Ptr<FavorabilityLevelConfig> row = FavorabilityLevelConfig::Get(level);
    if (engine::Node* text = root->find("Image/bg/Text"); text && row)
        if (auto label = text->getComponent<engine::Text>()) FavorWidgets::setLevelName(label.get(), *row);
    engine::Node* hong = root->find("hong");
    engine::Node* fen = root->find("fen");
    if (hong) hong->setActive(vowed);
    if (!fen) return;
    fen->setActive(!vowed);
    if (vowed || !row) return;
    // The fill shows where the level begins, not the hero's current favor: a condition_value of
    // 300 against a vowed_favor of 1200 fills a quarter.
    if (auto image = fen->getComponent<engine::Image>())
        image->setFillAmount(
            FavorWidgets::ratio(row->condition_value, FavorabilityLevelConfigManager::getInstance().vowed_favor));
}
