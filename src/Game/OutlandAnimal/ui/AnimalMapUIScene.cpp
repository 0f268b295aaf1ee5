/*
 * Shows the animal table as recycled cards in a looping list. The scene builds one
 * AnimalMapOSAController, which keeps the rows and is called back by the list to draw a cell; the
 * cell's card then reads the config tables and AnimalProxy afresh. OnShow redraws the visible
 * cards, so a change in level, favour or ownership made on another screen appears on return. The
 * list's callback points at the controller and is cleared when the scene is destroyed.
 */
#include "Game/OutlandAnimal/ui/AnimalMapUIScene.h"

#include <fmt/format.h>

#include "Game/Lobby/LobbyScreens.h"
#include "Game/OutlandAnimal/AnimalProxy.h"
#include "Game/OutlandAnimal/OutlandAnimalScreens.h"
#include "Game/OutlandAnimal/ui/AnimalUIScene.h"
#include "Game/OutlandAnimal/ui/AnimalUiKit.h"
#include "Game/OutlandAnimal/ui/AnimalUnlockUIScene.h"
#include "engine/ui/RecyclingList.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace {

using AnimalUi::setText;
using AnimalUi::show;

const Tavrel::ScreenClass<AnimalMapUIScene> kMap{AnimalMapUIScene::PREFAB_PATH};
const Tavrel::ScreenEntry<AnimalMapScreen> kMapEntry{[](const AnimalMapScreen&) { AnimalMapUIScene::Open(); }};

constexpr int kFaqId = 196900;
constexpr float kPictureWidth = 278;
constexpr float kPictureHeight = 1132;

}  // namespace

// ---- a card ----

void ItemAnimalEntranceUITpl::ShowInfo(int32_t animal_cid) {
    // Kept for the redraw without arguments and for the click, which both work on the animal last
    // drawn.
    _animal_cid = animal_cid;
    if (c_image_rp)
        Tavrel::RedDotManager::instance().RegistRedDotSceneObject(Tavrel::RedDotNodes::ANIMAL_MAP_SLOT,
                                                                  std::to_string(animal_cid), c_image_rp->node());
    // A missing table row is allowed: the name stays empty and the favour needed counts as 0.
    auto row = OutlandAnimalConfig::Get(animal_cid);
    setText(c_text_animal_name, row ? row->name() : std::string());
    if (c_image_animal) {
        AnimalUi::setPicture(c_image_animal,
                             std::string(kAnimalPictureFolder) + AnimalProxy::GetAnimalEntranceImage(animal_cid, 0),
                             ownerKey());
        // The size is set again on each draw, so the card keeps the same frame whichever picture
        // it is given.
        c_image_animal->node()->setSizeDelta({kPictureWidth, kPictureHeight});
    }
    auto talent = OutlandAnimalTalentConfig::Get(animal_cid);
    AnimalProxy& animals = AnimalProxy::getInstance();
    int32_t value = 0;
    // Both branches set the same badges and the grey state, because a recycled card may have shown
    // an animal of the other kind just before. A new widget that differs between the two needs
    // setting in both.
    if (AnimalInfoPtr animal = animals.GetAnimal(animal_cid)) {
        if (talent) value = talent->GetTalentValue(animal->level).second;
        show(c_image_favor_bg, false);
        show(c_image_level_bg, true);
        setText(c_text_level, "Lv." + std::to_string(animal->level));
        if (c_image_animal) c_image_animal->setGrey(false);
    } else {
        // Without an animal there is no level to look up, so the value of the talent's first entry
        // is shown.
        if (talent) value = talent->Entry(1).second;
        show(c_image_favor_bg, true);
        show(c_image_level_bg, false);
        const int32_t held = animals.GetAnimalFavorCount(animal_cid);
        const int32_t need = row ? row->unlock_favor : 0;
        // Holding 3 of 10 fills 0.3 of the bar and reads "3 / 10". A need of 0 leaves the bar
        // empty instead of dividing by zero.
        if (c_image_favor)
            c_image_favor->setFillAmount(need > 0 ? static_cast<float>(held) / static_cast<float>(need) : 0.0f);
        setText(c_text_favor, fmt::format("{} / {}", held, need));
        if (c_image_animal) c_image_animal->setGrey(true);
    }
    setText(c_text_talent_desc, talent ? talent->desc() + "+" + std::to_string(value) + "%" : std::string());
}

void ItemAnimalEntranceUITpl::_OnClickButton_Click() {
    ItemAnimalEntranceUITplGen::_OnClickButton_Click();
    AnimalProxy& animals = AnimalProxy::getInstance();
    animals.SetShowAnimal(_animal_cid);
    // Ownership is looked up at the click, not remembered from the last draw, so an animal gained
    // since then opens its own page.
    if (animals.GetAnimal(_animal_cid))
        AnimalUIScene::Open(_animal_cid);
    else
        AnimalUnlockUIScene::Open(_animal_cid);
}

// ---- the list ----

AnimalMapOSAController::AnimalMapOSAController(engine::RecyclingList* list) : _controller(list) {
    if (!list) return;
    list->node()->setActive(true);
    // The callback holds a bare pointer to this controller, which must therefore stay alive until
    // OnDestroy clears it. It is set before AddDatas gives the list its item count, so that the
    // cells have something to draw them.
    list->bind = [this](engine::ViewsHolder& cell) { _OnUpdateCellView(cell); };
}

void AnimalMapOSAController::_OnUpdateCellView(engine::ViewsHolder& cell) {
    const int index = cell.itemIndex();
    engine::Node* root = cell.root();
    // The list's index is checked against the rows held here; a cell outside them is left
    // untouched.
    if (!root || index < 0 || index >= static_cast<int>(_data.size())) return;
    // Named by its animal, so that a recycled card is found by the animal it shows.
    root->setName("ItemAnimalEntranceUITpl-" + std::to_string(_data[index]->cid));
    // The card component is added on a cell's first use and found again when the cell is recycled.
    auto* card = Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemAnimalEntranceUITpl>(root);
    if (!root->activeSelf()) root->setActive(true);
    card->ShowInfo(_data[index]->cid);
}

// Rows are added to those already held, so passing the same rows twice would show each animal
// twice. The pointers are borrowed from the config table, which must outlive the controller.
void AnimalMapOSAController::AddDatas(const std::vector<OutlandAnimalConfig*>& rows) {
    engine::RecyclingList* list = _controller.get();
    if (!list) return;
    auto params = list->params();
    // Looping is off while the item count changes and is switched back on once the list has its
    // new count. The params are a copy, so each change takes effect through setParams.
    params.loop = false;
    list->setParams(params);
    _data.insert(_data.end(), rows.begin(), rows.end());
    list->resetItems(static_cast<int>(_data.size()));
    params.loop = true;
    list->setParams(params);
}

std::vector<ItemAnimalEntranceUITpl*> AnimalMapOSAController::cards() const {
    std::vector<ItemAnimalEntranceUITpl*> out;
    // Covers the cells now visible; an animal scrolled out of view has no card here and is drawn
    // from current data when its cell is next bound.
    if (engine::RecyclingList* list = _controller.get())
        for (int i = 0; i < list->visibleCount(); ++i)
            if (engine::Node* root = list->visibleHolder(i)->root())
                if (auto card = root->getComponent<ItemAnimalEntranceUITpl>()) out.push_back(card.get());
    return out;
}

void AnimalMapOSAController::Refresh() {
    for (ItemAnimalEntranceUITpl* card : cards()) card->ShowInfo();
}

void AnimalMapOSAController::OnDestroy() {
    if (engine::RecyclingList* list = _controller.get()) list->bind = nullptr;
}

// ---- the scene ----

void AnimalMapUIScene::Open() { Tavrel::SceneManager::instance().pushScene<AnimalMapUIScene>(); }

void AnimalMapUIScene::OnAwakeFinished() {
    AnimalMapUISceneGen::OnAwakeFinished();
    _Build();
}

void AnimalMapUIScene::_Build() {
    // Called from both OnAwakeFinished and OnShow, so whichever comes first builds the list and
    // the other finds it done. Without this check the second call would replace the controller
    // that the list's callback points at.
    if (_controller) return;
    _controller = std::make_unique<AnimalMapOSAController>(c_scrollview_animal.get());
    std::vector<OutlandAnimalConfig*> rows;
    for (const auto& [cid, row] : OutlandAnimalConfig::ConfigMap()) rows.push_back(row.get());
    _controller->AddDatas(rows);
}

void AnimalMapUIScene::OnShow() {
    AnimalMapUISceneGen::OnShow();
    _Build();
    _controller->Refresh();
}

void AnimalMapUIScene::OnDestroyed() {
    // The callback is removed while the controller still exists, ahead of the base class's own
    // teardown.
    if (_controller) _controller->OnDestroy();
    AnimalMapUISceneGen::OnDestroyed();
}

void AnimalMapUIScene::_OnClickButton_close() {
    AnimalMapUISceneGen::_OnClickButton_close();
    Tavrel::SceneManager::instance().popScene();
}

void AnimalMapUIScene::_OnClickButton_faq() {
    AnimalMapUISceneGen::_OnClickButton_faq();
    Tavrel::openScreen(FaqScreen{kFaqId});
}
