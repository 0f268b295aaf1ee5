/*
 * Fills a pop-up with one pooled card per animal id. OnAwake reads the ids and gives the pool its
 * template, which has to happen before OnShow spawns cards from it. Each show returns the old
 * cards to the pool and fills new ones through SetAnimalShow, which joins the config tables with
 * what AnimalProxy knows of the player.
 */
#include "Game/OutlandAnimal/ui/AnimalShowUIDialog.h"

#include "Game/OutlandAnimal/AnimalProxy.h"
#include "Game/OutlandAnimal/WarcraftCityProxy.h"
#include "Game/OutlandAnimal/ui/AnimalUiKit.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<AnimalShowUIDialog> kShow{AnimalShowUIDialog::PREFAB_PATH};
}  // namespace

// Missing config rows leave their values empty or 0 while the labels stay. Since cards are reused,
// everything that differs between owned and not owned is set in both cases.
void ItemAnimalShowUITpl::SetAnimalShow(int32_t animal_cid) {
    using AnimalUi::setText;
    _animal_cid = animal_cid;
    auto row = OutlandAnimalConfig::Get(animal_cid);
    auto talent = OutlandAnimalTalentConfig::Get(animal_cid);
    setText(c_name_text, Lang::get("名字：") + "  " + (row ? row->name() : std::string()));
    setText(c_age_text, Lang::get("年龄：") + "  " + (row ? row->age : std::string()));
    setText(c_race_text, Lang::get("种族：") + "  " + (row ? row->race() : std::string()));
    const int32_t value = talent ? talent->GetTalentValue(kShownLevel).second : 0;
    setText(c_skill_text,
            Lang::get("技能：") + "  " + (talent ? talent->desc() : std::string()) + "+" + std::to_string(value) + "%");
    AnimalProxy& animals = AnimalProxy::getInstance();
    const int32_t held = animals.GetAnimalFavorCount(animal_cid);
    const int32_t need = row ? row->unlock_favor : 0;
    // With 4 held of 5 needed the bar stands at 0.8; a need of 0 gives an empty bar.
    if (c_img_jindu) c_img_jindu->setFillAmount(need > 0 ? static_cast<float>(held) / static_cast<float>(need) : 0.0f);
    setText(c_text_favor, std::to_string(held) + "/" + std::to_string(need));
    if (AnimalInfoPtr animal = animals.GetAnimal(animal_cid)) {
        setText(c_text_time, Lang::get("相识于") + " " + Tavrel::TimeUtil::GetStrYMMDD(animal->unlock_time));
        // Replaces the ratio set above: an owned animal has a full bar whatever favour items are
        // held now.
        if (c_img_jindu) c_img_jindu->setFillAmount(1);
        AnimalUi::show(c_image_have, true);
        AnimalUi::show(c_text_favor, false);
    } else {
        AnimalUi::show(c_image_have, false);
        AnimalUi::show(c_text_favor, true);
        // A card that showed an owned animal before says nothing of a day here.
        setText(c_text_time, "");
    }
    AnimalUi::setPicture(c_image_icon, std::string(kAnimalIconFolder) + AnimalProxy::GetAnimalAvatar(animal_cid, 0),
                         ownerKey());
}

void AnimalShowUIDialog::Open() { Tavrel::PopUpManager::instance().AddPopUp<AnimalShowUIDialog>(); }

void AnimalShowUIDialog::OnAwake() {
    AnimalShowUIDialogGen::OnAwake();
    // Read once per dialog; later shows reuse this list and its order.
    animal_ids = OutlandAdventureFavorabilityConfig::AnimalIds();
    if (c_itemanimalshowuitpl) _pool.SetTemplateObjectTemplate(c_itemanimalshowuitpl->node());
}

void AnimalShowUIDialog::OnShow() {
    AnimalShowUIDialogGen::OnShow();
    // Cards of the previous show go back first, or a second show would add a second set. The group
    // is this dialog's id, so the pool hands back and lists the cards of this dialog.
    _pool.DespawnToHideLayer(_group());
    if (!c_transfrom_content) return;
    for (int32_t id : animal_ids)
        if (auto* card = _pool.Spawn(c_transfrom_content->node(), _group())) card->SetAnimalShow(id);
}

std::vector<ItemAnimalShowUITpl*> AnimalShowUIDialog::cards() const { return _pool.GetActive(_group()); }
