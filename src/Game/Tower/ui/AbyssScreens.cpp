/*
 * Drives the abyss scene and the cards it spawns. On show, the scene hooks its handlers into the
 * shared AbyssDataManager; they end in _RefreshUI, which rebuilds the view from the manager's
 * data, or in _ShowFight, which opens a battle screen. A refresh spawns halidom cards or branch
 * cards, never both. A branch card is filled by its branch and opens the matching dialog on click.
 * Hiding the scene clears the handlers again, so the two steps must stay paired.
 */
#include "Game/Tower/ui/AbyssScreens.h"

#include <algorithm>
#include "Game/Tower/TowerScreens.h"

#include "Game/Battle/BattleScreens.h"
#include "Game/Campaign/FightScreens.h"
#include "Game/Common/PromptUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Shop/ShopScreens.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "Game/Tower/AbyssConfigs.h"
#include "Game/Tower/ui/AbyssParts.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Platform.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using WidgetRefs::show;
using namespace AbyssParts;

const Tavrel::ScreenClass<AbyssUIScene> kScene{AbyssUIScene::PREFAB_PATH};
// Opening an AbyssScreen lands in AbyssUIScene::Open, which takes the param but does not use it.
const Tavrel::ScreenEntry<AbyssScreen> kAbyssScreen{[](const AbyssScreen& s) { AbyssUIScene::Open(s.param); }};
const Tavrel::ScreenClass<AbyssBranchUITpl> kBranchCard{AbyssBranchUITpl::PREFAB_PATH};
const Tavrel::ScreenClass<AbyssHalidomUITpl> kHalidomCard{AbyssHalidomUITpl::PREFAB_PATH};

constexpr const char* kFightBackground = "WorldBoss";
constexpr int kLowMemoryMB = 1500;

// One set of popup options for the abyss dialogs: a half-opaque mask that closes the dialog when
// clicked. The default param is an empty Any, for dialogs that need no input.
template <class Dialog>
void openDialog(engine::Any param = {}) {
    Tavrel::PopUpManager::instance().AddPopUp<Dialog>(
        {.param = std::move(param), .show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
}

// An empty string is blank too, since all_of holds over an empty range. Taking unsigned char keeps
// UTF-8 bytes above 127 from reaching isspace as negative values, which is undefined.
bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

// ---- branch card

void AbyssBranchUITpl::OnAwake() {
    AbyssBranchUITplGen::OnAwake();
    // The three forms share one handler, because what a click does depends on _on_click and not on
    // the form. They start inactive until Show turns one on.
    for (const auto& form : {c_group_fight, c_group_shop, c_group_spring}) {
        if (!form) continue;
        form->node()->getOrAddComponent<engine::Button>()->onClick.add({this, &AbyssBranchUITpl::OnClick});
        form->node()->setActive(false);
    }
}

// A pooled card may come back for a branch of another type. Show only activates its own form, so
// the others have to be off by then.
void AbyssBranchUITpl::OnHide() {
    for (const auto& form : {c_group_fight, c_group_shop, c_group_spring}) show(form, false);
    AbyssBranchUITplGen::OnHide();
}

void AbyssBranchUITpl::OnClick() {
    // Runs a copy, so the handler may replace _on_click while it is still executing. With no
    // handler set, the click does nothing.
    if (auto click = _on_click) click();
}

void AbyssBranchUITpl::Show(const std::shared_ptr<IAbyssBranchInfo>& branch, int32_t index, bool animate) {
    if (!branch) return;
    using T = ServerShared::AbyssBranchType;
    engine::Image* form = nullptr;
    switch (static_cast<T>(branch->type())) {
        case T::SHOP:
            form = c_group_shop.get();
            break;
        case T::SPRING:
            form = c_group_spring.get();
            break;
        // Fight, boss and any type not named above share the fight form.
        default:
            form = c_group_fight.get();
    }
    if (!form) return;
    engine::Node* moving = form->node();
    if (animate) {
        // Placed off to the side at once, so the card does not sit at its target during the delay.
        // The delay staggers the cards: index 2 starts after 2 * 0.2 = 0.4 s and arrives at 0.9 s.
        moving->setLocalPosition({720, moving->localPosition().y});
        engine::tween::moveLocalX(moving, 0, kSlideSeconds).setDelay(static_cast<float>(index) * kSlideStep);
    }
    moving->setActive(true);
    // Hands the card to the branch, which fills it through the IAbyssBranchUI methods below.
    branch->Show(*this);
}

void AbyssBranchUITpl::ShowFightBranch(const std::shared_ptr<AbyssBranchInfoFight>& branch) {
    auto difficulty = AbyssDifficultyConfig::Get(branch->difficulty);
    if (!difficulty) {
        engine::log::error("[Abyss] difficulty_config == null, difficulty: {}", branch->difficulty);
        return;
    }
    const engine::Ref<engine::Image> backgrounds[] = {c_image_bg_1, c_image_bg_2, c_image_bg_3, c_image_bg_4};
    // Difficulty 1 to 4 selects the background of the same number; any other value shows none.
    for (int i = 0; i < 4; ++i) show(backgrounds[i], branch->difficulty == i + 1);
    // The card's own id is the owner, so refilling one card leaves the icons of its neighbours in
    // place.
    showAward(branch->award, c_reward_grid->node(), static_cast<int>(id()));
    auto step = AbyssStepConfig::Get(abyss().step);
    if (!step) {
        engine::log::error("[Abyss] step_config == null, step: {}", abyss().step);
        return;
    }
    c_text_fight_power->setText(std::to_string(AbyssShownFightPower(
        difficulty->enemy_fight_power_addition, abyss().enemy_fight_power, step->enemy_fight_power_addition)));
    // The first enemy's portrait in its default skin; without one the picture stays as it was.
    if (!branch->enemys.empty())
        if (auto skin = HeroSkinUnlockConfigManager::getInstance().GetDefaultSkin(branch->enemys.front().first))
            c_image_hero->setSprite(
                Tavrel::UIManager::GetPicTuresHero(skin->avatar_icon_b, static_cast<int>(ownerKey())));
    // The handler holds the branch weakly, so a card does not keep old data alive. If the branch
    // is gone by the time of the click, lock fails and nothing opens.
    std::weak_ptr<AbyssBranchInfoFight> shown = branch;
    _on_click = [shown] {
        if (auto held = shown.lock()) openDialog<AbyssBranchFightUIDialog>(engine::Any(held));
    };
}

// A boss is shown as a fight. Its pointer converts to the fight type here, so the dialog finds the
// same type inside the Any in both cases.
void AbyssBranchUITpl::ShowBossBranch(const std::shared_ptr<AbyssBranchInfoBoss>& branch) { ShowFightBranch(branch); }

void AbyssBranchUITpl::ShowShopBranch(const std::shared_ptr<AbyssBranchInfoShop>& branch) {
    std::weak_ptr<AbyssBranchInfoShop> shown = branch;
    _on_click = [shown] {
        if (auto held = shown.lock()) openDialog<AbyssBranchShopUIDialog>(engine::Any(held));
    };
}

void AbyssBranchUITpl::ShowSpringBranch(const std::shared_ptr<AbyssBranchInfoSpring>& branch) {
    std::weak_ptr<AbyssBranchInfoSpring> shown = branch;
    _on_click = [shown] {
        if (auto held = shown.lock()) openDialog<AbyssBranchSpringUIDialog>(engine::Any(held));
    };
}

// ---- halidom card

void AbyssHalidomUITpl::ShowHalidom(int32_t index, const ProtoMessage::MsgAbyssHalidom& option) {
    _index = index;
    _halidom_option = option;
    // An unknown cfg_id leaves the description empty and falls back to job 0; the card itself
    // still appears.
    auto row = AbyssHalidomsConfig::Get(option.cfg_id());
    c_text_desc->setText(row ? row->FormatDesc(option.level()) : std::string{});
    show(c_difficulty_1, option.level() == 1);
    show(c_difficulty_2, option.level() == 2);
    // Levels above 2 share the third mark, so level 5 looks like level 3. A level below 1 shows no
    // mark.
    show(c_difficulty_3, option.level() > 2);
    const int32_t job = row ? row->job_limit : 0;
    const engine::Ref<engine::Image> jobs[] = {c_icon_job_0, c_icon_job_1, c_icon_job_2, c_icon_job_3};
    for (int i = 0; i < 4; ++i) show(jobs[i], job == i);
    // Scale 0 keeps the card unseen until its turn: index 2 waits 0.2 s and reaches full size at
    // 0.5 s.
    node()->setLocalScale(0.0f);
    engine::tween::scale(node(), 1.0f, 0.3f).setDelay(static_cast<float>(index) * 0.1f);
}

void AbyssHalidomUITpl::_OnClickButton_choose() {
    AbyssHalidomUITplGen::_OnClickButton_choose();
    // The option is sent by its position in the offer; two equal options are told apart by where they stand.
    abyss().ChooseHalidom(_index);
}

// ---- scene

void AbyssUIScene::Open(const std::string&) { Tavrel::SceneManager::instance().pushScene<AbyssUIScene>(); }

void AbyssUIScene::OnAwake() {
    AbyssUISceneGen::OnAwake();
    // The scene's own card widgets serve as the pool templates, and have to be set before
    // _RefreshUI first spawns from them.
    if (c_abyssbranchuitpl) _branch_pool.SetTemplateObjectTemplate(c_abyssbranchuitpl->node());
    if (c_abysshalidomuitpl) _halidom_pool.SetTemplateObjectTemplate(c_abysshalidomuitpl->node());
    show(c_shenyuanmijing_effect, false);
    c_text_time->setText(Lang::get("ABYSS_TIME_TIPS"));
    ConfigGarbageCollect(Tavrel::MemoryManager::GetTotalMemoryMB() < kLowMemoryMB);
}

void AbyssUIScene::OnShowScene(const engine::Any& param) {
    AbyssUISceneGen::OnShowScene(param);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
    abyss().ReloadData({this, &AbyssUIScene::_RefreshUI});
    engine::Ref<AbyssUIScene> self(this);
    // The handlers live in the manager, not in the scene, so each carries a Ref and tests it
    // before use.
    abyss().OnHandle = [self] {
        if (self) self->_RefreshUI();
    };
    abyss().OnHalidomChoose = [self](int32_t) {
        if (self) self->_RefreshUI();
    };
    abyss().OnFightResult = [self](int32_t difficulty, const ProtoMessage::MsgAbyssFightResult& result) {
        if (self) self->_ShowFight(difficulty, result);
    };
    _ShowGoodsCount();
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &AbyssUIScene::_UpdateGoodsCount}, true);
    // Comes last, so that the handlers above are in place for whatever this call sets off.
    abyss().OnUserEnterAbyss();
}

void AbyssUIScene::OnHideScene() {
    // Left set, these would go on refreshing a hidden scene and opening battle screens from it.
    abyss().OnHandle = nullptr;
    abyss().OnHalidomChoose = nullptr;
    abyss().OnFightResult = nullptr;
    // Names the same event, object and method as the attach in OnShowScene; change them together.
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &AbyssUIScene::_UpdateGoodsCount});
    AbyssUISceneGen::OnHideScene();
}

void AbyssUIScene::OnDestroyed() {
    _branch_pool.UnloadUnusedAsset();
    _halidom_pool.UnloadUnusedAsset();
    AbyssUISceneGen::OnDestroyed();
}

// Rebuilds the view from the manager's current state rather than from what changed, so any handler
// can call it. A halidom offer goes first, then the next-layer prompt; branch cards appear only
// when neither applies and the abyss is not finished.
void AbyssUIScene::_RefreshUI() {
    if (!blank(abyss().layer_award)) {
        Tavrel::openScreen(RewardScreen{thingsOf(abyss().layer_award), true, "", {}});
        // Cleared once handed over, so the next refresh does not show the same reward again.
        abyss().layer_award.clear();
    }
    _branch_pool.DespawnToHideLayer(groupId());
    const bool offer = _ShowHalidomOption();
    const int32_t step = abyss().step;
    const bool finished = abyss().finish();
    const bool need = abyss().need_enter_next_layer;
    // A nonzero step proves the abyss was entered. At step 0 only the next-layer button sets the
    // flag, so until it is pressed next is true and the entry text shows.
    if (step != 0) already_enter = true;
    const bool entered = already_enter;
    const bool next = need || !entered;
    show(c_group_prograss, entered);
    show(c_text_next_layer_1, entered && next && !finished && !offer);
    show(c_text_next_layer_2, !entered);
    _ShowStep(step, next);
    show(c_shenyuanmijing_effect, finished || (next && !offer));
    show(c_text_all_finish, finished);
    show(c_button_next_layer, next && !finished && !offer);
    show(c_branch_list, !offer && !next);
    if (!offer && !finished && !next) {
        abyss().ForEachBranch([this](const std::shared_ptr<IAbyssBranchInfo>& branch, int32_t index) {
            if (!branch) return;
            if (AbyssBranchUITpl* card = _branch_pool.Spawn(c_scroll_view_content->node(), groupId())) {
                card->node()->setLocalScale(1.0f);
                card->node()->setName("branch_" + std::to_string(index));
                card->Show(branch, index, true);
            }
        });
    }
    c_text_layer->setText(Lang::format("SKY_TOWER_LAYER", abyss().layer()));
}

bool AbyssUIScene::_ShowHalidomOption() {
    // Emptied before the check, so the cards of a settled offer go away even when no new offer
    // follows.
    _halidom_pool.DespawnToHideLayer(groupId());
    const auto& options = abyss().GetHalidomOptions();
    if (options.empty()) {
        show(c_halidom_select_group, false);
        return false;
    }
    show(c_halidom_select_group, true);
    for (int i = 0; i < options.size(); ++i)
        if (AbyssHalidomUITpl* card = _halidom_pool.Spawn(c_halidom_list->node(), groupId())) {
            card->node()->setName("halidom_" + std::to_string(i));
            card->ShowHalidom(i, options.Get(i));
        }
    return true;
}

void AbyssUIScene::_ShowStep(int32_t step, bool next) {
    const engine::Ref<engine::Image> stars[] = {c_star_1, c_star_2, c_star_3, c_star_4, c_star_5};
    const engine::Ref<engine::Image> lines[] = {c_line_1_2, c_line_2_3, c_line_3_4, c_line_4_5};
    for (int k = 1; k <= 5; ++k) {
        // Below step 10 the remainder by 5 is the number of lit stars: step 7 gives 2, so stars 1
        // and 2 light. From 10 on it is step - 10: step 13 lights three and step 15 all five. With
        // next set, the whole row is lit whatever the step.
        const bool lit = next || (step < 10 ? step % 5 >= k : step >= 10 + k);
        show(stars[k - 1], lit);
        // Line k runs from star k to star k + 1 and lights with star k, so there is none for the
        // fifth.
        if (k <= 4) show(lines[k - 1], lit);
    }
}

void AbyssUIScene::_ShowGoodsCount() {
    const auto& global = Tavrel::CommonGlobalConfig::Instance();
    auto& goods = GoodsManager::getInstance();
    c_text_goods_count_1->setText(std::to_string(goods.getGoodsCount(global.GOODS_ABYSS_REVIVE)));
    c_text_goods_count_2->setText(std::to_string(goods.getGoodsCount(global.GOODS_ABYSS_RECOVER)));
}

void AbyssUIScene::_UpdateGoodsCount(const engine::Any& changed) {
    // The payload is the list of changed goods ids; any other type is ignored.
    const auto* ids = changed.tryGet<std::vector<int32_t>>();
    if (!ids) return;
    const auto& global = Tavrel::CommonGlobalConfig::Instance();
    // One match is enough, as _ShowGoodsCount rewrites both counts.
    for (int32_t id : *ids)
        if (id == global.GOODS_ABYSS_REVIVE || id == global.GOODS_ABYSS_RECOVER) return _ShowGoodsCount();
}

void AbyssUIScene::_ShowFight(int32_t difficulty, const ProtoMessage::MsgAbyssFightResult& result) {
    std::vector<ThingPtr> rewards = ThingFactory::create(result.rewards());
    // The boss screen is used only for a boss battle with exactly one defending entity. With more
    // defenders, the battle goes to the monster screen like an ordinary fight.
    if (difficulty == static_cast<int32_t>(ServerShared::AbyssBranchFightDifficulty::BOSS) &&
        result.report().entity_defend_size() == 1) {
        BossFightScreen param;
        param.rewards = std::move(rewards);
        param.bg_path = kFightBackground;
        param.boss_job = 0;
        param.result_type = FightResultType::ABYSS;
        // The result is only borrowed for this call, so the screen gets its own copy of the
        // report.
        param.report = std::make_shared<ProtoMessage::MsgLobbyBattleReport>(result.report());
        Tavrel::openScreen(param);
        // Needed because rewards has been moved from and must not reach the second screen.
        return;
    }
    Tavrel::openScreen(
        MonsterBattleScreen{.report = std::make_shared<ProtoMessage::MsgLobbyBattleReport>(result.report()),
                            .result_type = FightResultType::ABYSS,
                            .rewards = std::move(rewards),
                            .bg_path = kFightBackground,
                            .title = Lang::format("ABYSS_ENEMY", abyss().step)});
}

void AbyssUIScene::_OnClickButton_return() {
    AbyssUISceneGen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
}

void AbyssUIScene::_OnClickButton_help() {
    AbyssUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

void AbyssUIScene::_OnClickButton_award_preview() {
    AbyssUISceneGen::_OnClickButton_award_preview();
    // While the next layer is pending, the search starts one step back: step 6 gives t = 5, so a
    // row for step 5 can still be chosen.
    const int32_t t = abyss().need_enter_next_layer ? abyss().step - 1 : abyss().step;
    const AbyssStepConfig* chosen = nullptr;
    for (const auto& [step, row] : loadedAbyssTable<AbyssStepConfig>().ConfigMap()) {
        if (blank(row->award)) continue;
        // Remembers the highest awarded step so far, for when no row reaches t: awards at 5 and 10
        // with t = 12 give 10.
        if (!chosen || row->step > chosen->step) chosen = row.get();
        // The first awarded row at or past t ends the search: with t = 7 and rows visited in step
        // order, 5 is passed over and 10 is taken.
        if (row->step >= t) {
            chosen = row.get();
            break;
        }
    }
    if (!chosen) return Prompt::autoAlert(Lang::get("ALL_AWARD_RECEIVED"));
    Tavrel::openScreen(TitleRewardScreen{chosen->award});
}

void AbyssUIScene::_OnClickButton_shop() {
    AbyssUISceneGen::_OnClickButton_shop();
    Tavrel::openScreen(ShopScreen{std::to_string(static_cast<int>(Utils::ShopTab::TAB_ABYSS))});
}

void AbyssUIScene::_OnClickButton_addition() {
    AbyssUISceneGen::_OnClickButton_addition();
    openDialog<AbyssHalidomUIDialog>();
}

void AbyssUIScene::_OnClickbutton_goods_1() {
    AbyssUISceneGen::_OnClickbutton_goods_1();
    // Tells the dialog which of the two goods was pressed. It is boxed as int32_t, and a typed
    // read from the Any has to ask for that type.
    openDialog<AbyssGoodsUseUIDialog>(engine::Any(int32_t{1}));
}

void AbyssUIScene::_OnClickbutton_goods_2() {
    AbyssUISceneGen::_OnClickbutton_goods_2();
    openDialog<AbyssGoodsUseUIDialog>(engine::Any(int32_t{2}));
}

void AbyssUIScene::_OnClickButton_next_layer() {
    AbyssUISceneGen::_OnClickButton_next_layer();
    // Set before the refresh; at step 0 _RefreshUI would otherwise still treat the abyss as not
    // entered and show the entry text again.
    already_enter = true;
    abyss().EnterNextLayer();
    _RefreshUI();
}
