/*
 * Shows one animal's story and lets the player claim its acquisition reward. The id passed to Open
 * arrives in OnShowDialog, and _RefreshInfo draws everything from it, both on show and as the
 * callback of the reward request.
 */
#include "Game/OutlandAnimal/ui/AnimalStoryUIDialog.h"

#include "Game/OutlandAnimal/AnimalCommand.h"
#include "Game/OutlandAnimal/AnimalProxy.h"
#include "Game/OutlandAnimal/ui/AnimalUiKit.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const Tavrel::ScreenClass<AnimalStoryUIDialog> kStory{AnimalStoryUIDialog::PREFAB_PATH};
}  // namespace

void AnimalStoryUIDialog::Open(int32_t animal_cid) {
    Tavrel::PopUpManager::instance().AddPopUp<AnimalStoryUIDialog>({.param = engine::Any(animal_cid)});
}

void AnimalStoryUIDialog::OnShowDialog(const engine::Any& param) {
    AnimalStoryUIDialogGen::OnShowDialog(param);
    // A parameter of another type leaves the earlier id in place, which is 0 at first.
    if (const auto* cid = param.tryGet<int32_t>()) _animal_cid = *cid;
    _RefreshInfo();
}

void AnimalStoryUIDialog::_RefreshInfo() {
    auto row = OutlandAnimalConfig::Get(_animal_cid);
    AnimalUi::setText(c_text_animal_name, row ? row->name() : std::string());
    AnimalUi::setText(c_text_story, row ? row->story_content() : std::string());
    AnimalUi::setText(c_text_desc, Lang::get("捕获后可领取"));
    AnimalInfoPtr animal = AnimalProxy::getInstance().GetAnimal(_animal_cid);
    // Not owned shows the reward without the claim mark, owned and unclaimed shows both, claimed
    // hides both.
    AnimalUi::show(c_image_can_get, animal && !animal->if_get_acquire_reward);
    AnimalUi::show(c_sceneobject_reward, !(animal && animal->if_get_acquire_reward));
}

void AnimalStoryUIDialog::_OnClickButton_get_reward() {
    AnimalStoryUIDialogGen::_OnClickButton_get_reward();
    AnimalInfoPtr animal = AnimalProxy::getInstance().GetAnimal(_animal_cid);
    // The record is read again at the click, so a reward claimed since the last draw gives the
    // message below and no second request.
    if (animal && !animal->if_get_acquire_reward)
        return AnimalCommand::RequestGetAcquireReward(_animal_cid, {this, &AnimalStoryUIDialog::_RefreshInfo});
    Prompt::autoAlert(Lang::get(animal ? "已领取" : "ANIMAL_NOT_HAVE"));
}
