#include "Game/Arena/ui/PvpEntranceUIScene.h"

#include "Game/Arena/ArenaProxy.h"
#include "Game/Arena/ArenaScreens.h"
#include "Game/Arena/PvpEntranceCards.h"
#include "Game/Arena/ZSZZProxy.h"
#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/HonorArena/HonorArenaDataManager.h"
#include "Game/HonorArena/HonorArenaScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "framework/assets/AssetsHost.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/net/LogService.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/NoticeBarUIFlow.h"
#include "framework/ui/text/Prompt.h"
#include "framework/ui/widgets/EventTriggerListener.h"
#include "update/UpdateExtraPackCtrl.h"

namespace {
const Tavrel::ScreenClass<PvpEntranceUIScene> kScene{"PvpEntrance/PvpEntranceUIScene"};
const Tavrel::ScreenEntry<PvpEntranceScreen> kPvpEntranceScreen{
    [](const PvpEntranceScreen& s) { PvpEntranceUIScene::Open(s.param); }};
const Tavrel::ScreenClass<PvpEntranceImageFlagUITpl> kCard{"PvpEntrance/Tpl/PvpEntranceImageFlagUITpl"};
constexpr int kCardCount = 5;
// The cards stand this far apart and shrink to nothing at this distance from the middle. A card beside the
// middle one, at two thirds of its size, starts just past the middle card's edge and ends short of the screen's,
// so the whole of it shows, its Enter too; the cards after it lie wholly past the screen's edge.
constexpr float kCardSpace = 251;
constexpr float kScaleDistance = 738;
namespace F = ServerShared::FunctionName;
using ServerShared::LevelOpenID;

bool levelGate(LevelOpenID id) { return Utils::CheckLevelOpenAndPrompt(static_cast<int32_t>(id)); }
bool noPackDownloading() { return !Game::UpdateExtraPackCtrl::Instance().IsAnyUpdateing(true); }
}  // namespace

// --- card ---

void PvpEntranceImageFlagUITpl::OnAwake() {
    PvpEntranceImageFlagUITplGen::OnAwake();
    icons = {c_image_icon_boss.get(), c_image_icon_pvp.get(),        c_image_icon_honor.get(),
             c_image_icon_zszz.get(), c_image_icon_guild_aspl.get(), c_image_icon_country_war.get()};
    faces = {c_image_face_boss.get(), c_image_face_pvp.get(),        c_image_face_honor.get(),
             c_image_face_zszz.get(), c_image_face_guild_aspl.get(), c_image_face_country_war.get()};
    faceshs = {c_image_face_boss_sh.get(), c_image_face_pvp_sh.get(),        c_image_face_honor_sh.get(),
               c_image_face_zszz_sh.get(), c_image_face_guild_aspl_sh.get(), c_image_face_country_war_sh.get()};
    issh = Tavrel::AssetsHost::isReview();
    for (auto* text : {c_text_info_1.get(), c_text_info_2.get(), c_text_info_3.get()})
        if (text) text->node()->setActive(true);
}

void PvpEntranceImageFlagUITpl::UpdateItem(int id, int icon_id, const std::string& name, const std::string& info1,
                                           const std::string& info2, const std::string& info3) {
    item_id = id;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const bool chosen = static_cast<int>(i) == icon_id;
        if (icons[i]) icons[i]->node()->setActive(chosen);
        if (faces[i]) faces[i]->node()->setActive(chosen && !issh);
        if (faceshs[i]) faceshs[i]->node()->setActive(chosen && issh);
    }
    if (c_text_name) c_text_name->setText(name);
    // A line with nothing to say leaves its room to the picture rather than a blank band above the button.
    const std::pair<engine::Text*, const std::string*> lines[] = {
        {c_text_info_1.get(), &info1}, {c_text_info_2.get(), &info2}, {c_text_info_3.get(), &info3}};
    for (auto [text, line] : lines) {
        if (!text) continue;
        text->setText(*line);
        text->node()->setActive(!line->empty());
    }
    if (c_button_help) c_button_help->node()->setActive(static_cast<bool>(setting_callback));
}

void PvpEntranceImageFlagUITpl::_OnClickButton_enter() {
    PvpEntranceImageFlagUITplGen::_OnClickButton_enter();
    if (PvpEntranceUIScene::Instace) PvpEntranceUIScene::Instace->OnClickItemCallback(item_id);
}

void PvpEntranceImageFlagUITpl::_OnClickButton_help() {
    PvpEntranceImageFlagUITplGen::_OnClickButton_help();
    if (help_callback) help_callback(item_id);
}

// --- scene ---

void PvpEntranceUIScene::Open(const std::string& param) {
    engine::Any focus;
    if (!param.empty()) focus = std::atoi(param.c_str());
    Tavrel::SceneManager::instance().pushScene<PvpEntranceUIScene>(focus);
}

void PvpEntranceUIScene::OnAwake() {
    PvpEntranceUISceneGen::OnAwake();
    engine::Node* holder = c_dynamic_scroll_view ? c_dynamic_scroll_view->node() : nullptr;
    if (holder) _carousel = holder->getOrAddComponent<Tavrel::DynamicScrollView>();
    if (Tavrel::DynamicScrollView* carousel = _carousel.get(); carousel && c_pvpentranceimageflaguitpl) {
        carousel->space = kCardSpace;
        carousel->scale_rate = kScaleDistance;
        carousel->goItem = c_pvpentranceimageflaguitpl->node();
        carousel->Init(kCardCount);
        // A drag anywhere on the carousel moves every card; a tap on a side card brings it to the middle.
        auto forwardDrags = [this](engine::Node* node) {
            auto* drags = Tavrel::EventTriggerListener::Get(node);
            drags->onDrag_ = [this](engine::PointerEventData& e) {
                if (Tavrel::DynamicScrollView* view = _carousel.get()) view->OnDrag(e.delta);
            };
            drags->onEndDrag_ = [this](engine::PointerEventData&) {
                if (Tavrel::DynamicScrollView* view = _carousel.get()) view->OnEndDrag();
            };
            return drags;
        };
        forwardDrags(holder);
        // The carousel lives and dies with the scene; the handler speaks only while the scene is shown.
        carousel->OnIndexChange.add([this](int index) { _onIndexChange(index); });
        const auto& items = carousel->Items();
        for (int i = 0; i < kCardCount && i < static_cast<int>(items.size()); ++i) {
            if (!items[i]) continue;
            engine::Node* card = items[i]->node();
            card->setName("Scene_PvpEntrance_Item_" + std::to_string(i + 2) + "_Name");
            item_list[i + 1] = Tavrel::SceneObjectEx::AddComponentIfNeeded<PvpEntranceImageFlagUITpl>(card);
            items[i]->imgSelectTag = card->findDeep("Image_side_veil");
            engine::Ref<Tavrel::DynamicScrollViewItem> item = items[i];
            forwardDrags(card)->onPointerClick_ = [item](engine::PointerEventData&) {
                if (auto* it = item.get()) it->OnClick();
            };
        }
    }
    Instace = this;
}

void PvpEntranceUIScene::OnDestroyed() {
    if (Instace == this) Instace = nullptr;
    PvpEntranceUISceneGen::OnDestroyed();
}

void PvpEntranceUIScene::OnShowScene(const engine::Any& param) {
    PvpEntranceUISceneGen::OnShowScene(param);
    Instace = this;
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
    if (auto* notice = Tavrel::NoticeBarUIFlow::Instance()) notice->showNotice();
    struct Card {
        int key, icon;
        const char* name;
    };
    const Card cards[] = {{INDEX_ARENA, 1, "PVP_ENTRANCE_AREAN"},
                          {INDEX_ZSZZ, 3, "PVP_ENTRANCE_ZSZZ"},
                          {INDEX_HONOR_ARENA, 2, "PVP_ENTRANCE_HONOR_ARENA"},
                          {INDEX_GUILD_ASPL, 4, "PVP_ENTRANCE_GUILD_ASPL"},
                          {INDEX_COUNTRY_WAR, 5, "PVP_ENTRANCE_COUNTRY_WAR"}};
    for (const Card& card : cards) {
        auto found = item_list.find(card.key);
        if (found == item_list.end() || !found->second) continue;
        PvpEntranceImageFlagUITpl* item = found->second;
        item->setting_callback = {};
        item->help_callback = {};
        std::string info1, info2;
        if (card.key == INDEX_GUILD_ASPL || card.key == INDEX_COUNTRY_WAR) {
            const auto rules = PvpEntranceCard::rules(static_cast<PvpEntranceCard::Mode>(card.key));
            if (rules.info_1) info1 = rules.info_1();
            if (rules.info_2) info2 = rules.info_2();
        }
        item->UpdateItem(card.key, card.icon, Lang::get(card.name), info1, info2, "");
    }
    _listening = true;
    if (const int* index = param.tryGet<int>()) focus(*index);
}

void PvpEntranceUIScene::_onIndexChange(int) {
    if (_listening) postSound("btn_flag_change");
}

void PvpEntranceUIScene::OnHideScene() {
    PvpEntranceUISceneGen::OnHideScene();
    _listening = false;
    if (auto* notice = Tavrel::NoticeBarUIFlow::Instance()) notice->hideNotice();
}

void PvpEntranceUIScene::focus(int index) {
    Tavrel::DynamicScrollView* carousel = _carousel.get();
    if (index < 0 || index >= kCardCount || !carousel) return;
    // At once: the slide takes no time.
    const float slide = carousel->m_AnimTime;
    carousel->m_AnimTime = 0;
    carousel->ClickFocus(index, false);
    carousel->m_AnimTime = slide;
}

void PvpEntranceUIScene::EnterGuideMode(int step, int) {
    if (step == 9) focus(0);
    if (step == 10) focus(1);
}

void PvpEntranceUIScene::OnClickItemCallback(int key) {
    switch (key) {
        case INDEX_ARENA:
            if (Utils::CheckFunctionOpenAndPrompt(F::ARENA)) ArenaCommand::ShowMainUI();
            Tavrel::LogService::LogButtonClick("pvp_arena");
            return;
        case INDEX_ZSZZ:
            if (levelGate(LevelOpenID::ZSZZ) && Utils::CheckFunctionOpenAndPrompt(F::ZSZZ) && noPackDownloading())
                ZSZZCommand::Show();
            Tavrel::LogService::LogButtonClick("pvp_zszz");
            return;
        case INDEX_HONOR_ARENA:
            if (levelGate(LevelOpenID::HONOR_ARENA) && Utils::CheckFunctionOpenAndPrompt(F::HONOR_ARENA) &&
                noPackDownloading()) {
                if (HonorArenaDataManager::IsOpen())
                    Tavrel::openScreen(HonorArenaScreen{});
                else
                    Prompt::autoAlert(Lang::get("HONOR_ARENA_NOT_OPEN"));
            }
            Tavrel::LogService::LogButtonClick("pvp_honor_arena");
            return;
        case INDEX_GUILD_ASPL:
            if (auto open = PvpEntranceCard::rules(PvpEntranceCard::kGuildLeague).open) open();
            Tavrel::LogService::LogButtonClick("pvp_guild_aspl");
            return;
        case INDEX_COUNTRY_WAR:
            if (auto open = PvpEntranceCard::rules(PvpEntranceCard::kCountryWar).open) open();
            Tavrel::LogService::LogButtonClick("pvp_country_war");
            return;
        default:
            return;
    }
}

void PvpEntranceUIScene::_OnClickButton_close() {
    postSound("btn_return");
    Tavrel::SceneManager::instance().popScene();
}
