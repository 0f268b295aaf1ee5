#include "Game/Tower/ui/AbyssScreens.h"

#include <algorithm>
#include "Game/Tower/TowerScreens.h"

#include "Game/Battle/BattleScreens.h"
#include "Game/Campaign/FightScreens.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/PromptUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/Heroes.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Shop/ShopScreens.h"
#include "Game/Shop/ShopUtils.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "Game/Tower/AbyssConfigs.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Platform.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<AbyssUIScene> kScene{AbyssUIScene::PREFAB_PATH};
const Tavrel::ScreenEntry<AbyssScreen> kAbyssScreen{[](const AbyssScreen& s) { AbyssUIScene::Open(s.param); }};
const Tavrel::ScreenClass<AbyssBranchUITpl> kBranchCard{AbyssBranchUITpl::PREFAB_PATH};
const Tavrel::ScreenClass<AbyssHalidomUITpl> kHalidomCard{AbyssHalidomUITpl::PREFAB_PATH};
const Tavrel::ScreenClass<AbyssHeroUITpl> kHero{AbyssHeroUITpl::PREFAB_PATH};
const Tavrel::ScreenClass<AbyssBranchFightUIDialog> kFight{AbyssBranchFightUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<AbyssBranchShopUIDialog> kShop{AbyssBranchShopUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<AbyssBranchSpringUIDialog> kSpring{AbyssBranchSpringUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<AbyssGoodsUseUIDialog> kGoodsUse{AbyssGoodsUseUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<AbyssHalidomUIDialog> kHalidoms{AbyssHalidomUIDialog::PREFAB_PATH};

constexpr const char* kJobIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Job/img_job";
constexpr const char* kFightBackground = "WorldBoss";
constexpr int kLowMemoryMB = 1500;

AbyssDataManager& abyss() { return AbyssDataManager::Instance(); }

template <class Dialog>
void openDialog(engine::Any param = {}) {
    Tavrel::PopUpManager::instance().AddPopUp<Dialog>(
        {.param = std::move(param), .show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
}

bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

std::vector<ThingPtr> thingsOf(const std::string& text) {
    if (text.empty()) return {};
    return ThingFactory::CreateThings(text, false).value_or(std::vector<ThingPtr>{});
}

void showAward(const std::string& award, engine::Node* parent, int owner) {
    auto& pool = UIThingClickTipsPool::getInstance();
    pool.DespawnToHideLayer(owner);
    for (const ThingPtr& thing : thingsOf(award))
        if (UIThing* icon = pool.Spawn(parent, owner)) {
            icon->showThing(thing, false, false, false, false, true);
            icon->node()->setAsLastSibling();
        }
}

void closeDialog(Tavrel::UIDialog* dialog) { Tavrel::PopUpManager::instance().RemovePopUp(dialog); }
}  // namespace

// ---- branch card

void AbyssBranchUITpl::OnAwake() {
    AbyssBranchUITplGen::OnAwake();
    for (const auto& form : {c_group_fight, c_group_shop, c_group_spring}) {
        if (!form) continue;
        form->node()->getOrAddComponent<engine::Button>()->onClick.add({this, &AbyssBranchUITpl::OnClick});
        form->node()->setActive(false);
    }
}

void AbyssBranchUITpl::OnHide() {
    for (const auto& form : {c_group_fight, c_group_shop, c_group_spring}) show(form, false);
    AbyssBranchUITplGen::OnHide();
}

void AbyssBranchUITpl::OnClick() {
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
        default:
            form = c_group_fight.get();
    }
    if (!form) return;
    engine::Node* moving = form->node();
    if (animate) {
        moving->setLocalPosition({720, moving->localPosition().y});
        engine::tween::moveLocalX(moving, 0, kSlideSeconds).setDelay(static_cast<float>(index) * kSlideStep);
    }
    moving->setActive(true);
    branch->Show(*this);
}

void AbyssBranchUITpl::ShowFightBranch(const std::shared_ptr<AbyssBranchInfoFight>& branch) {
    auto difficulty = AbyssDifficultyConfig::Get(branch->difficulty);
    if (!difficulty) {
        engine::log::error("[Abyss] difficulty_config == null, difficulty: {}", branch->difficulty);
        return;
    }
    const engine::Ref<engine::Image> backgrounds[] = {c_image_bg_1, c_image_bg_2, c_image_bg_3, c_image_bg_4};
    for (int i = 0; i < 4; ++i) show(backgrounds[i], branch->difficulty == i + 1);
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
    std::weak_ptr<AbyssBranchInfoFight> shown = branch;
    _on_click = [shown] {
        if (auto held = shown.lock()) openDialog<AbyssBranchFightUIDialog>(engine::Any(held));
    };
}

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
    auto row = AbyssHalidomsConfig::Get(option.cfg_id());
    c_text_desc->setText(row ? row->FormatDesc(option.level()) : std::string{});
    show(c_difficulty_1, option.level() == 1);
    show(c_difficulty_2, option.level() == 2);
    show(c_difficulty_3, option.level() > 2);
    const int32_t job = row ? row->job_limit : 0;
    const engine::Ref<engine::Image> jobs[] = {c_icon_job_0, c_icon_job_1, c_icon_job_2, c_icon_job_3};
    for (int i = 0; i < 4; ++i) show(jobs[i], job == i);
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
    abyss().OnUserEnterAbyss();
}

void AbyssUIScene::OnHideScene() {
    abyss().OnHandle = nullptr;
    abyss().OnHalidomChoose = nullptr;
    abyss().OnFightResult = nullptr;
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &AbyssUIScene::_UpdateGoodsCount});
    AbyssUISceneGen::OnHideScene();
}

void AbyssUIScene::OnDestroyed() {
    _branch_pool.UnloadUnusedAsset();
    _halidom_pool.UnloadUnusedAsset();
    AbyssUISceneGen::OnDestroyed();
}

void AbyssUIScene::_RefreshUI() {
    if (!blank(abyss().layer_award)) {
        Tavrel::openScreen(RewardScreen{thingsOf(abyss().layer_award), true, "", {}});
        abyss().layer_award.clear();
    }
    _branch_pool.DespawnToHideLayer(groupId());
    const bool offer = _ShowHalidomOption();
    const int32_t step = abyss().step;
    const bool finished = abyss().finish();
    const bool need = abyss().need_enter_next_layer;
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
        const bool lit = next || (step < 10 ? step % 5 >= k : step >= 10 + k);
        show(stars[k - 1], lit);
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
    const auto* ids = changed.tryGet<std::vector<int32_t>>();
    if (!ids) return;
    const auto& global = Tavrel::CommonGlobalConfig::Instance();
    for (int32_t id : *ids)
        if (id == global.GOODS_ABYSS_REVIVE || id == global.GOODS_ABYSS_RECOVER) return _ShowGoodsCount();
}

void AbyssUIScene::_ShowFight(int32_t difficulty, const ProtoMessage::MsgAbyssFightResult& result) {
    std::vector<ThingPtr> rewards = ThingFactory::create(result.rewards());
    if (difficulty == static_cast<int32_t>(ServerShared::AbyssBranchFightDifficulty::BOSS) &&
        result.report().entity_defend_size() == 1) {
        BossFightScreen param;
        param.rewards = std::move(rewards);
        param.bg_path = kFightBackground;
        param.boss_job = 0;
        param.result_type = FightResultType::ABYSS;
        param.report = std::make_shared<ProtoMessage::MsgLobbyBattleReport>(result.report());
        Tavrel::openScreen(param);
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
    const int32_t t = abyss().need_enter_next_layer ? abyss().step - 1 : abyss().step;
    const AbyssStepConfig* chosen = nullptr;
    for (const auto& [step, row] : loadedAbyssTable<AbyssStepConfig>().ConfigMap()) {
        if (blank(row->award)) continue;
        if (!chosen || row->step > chosen->step) chosen = row.get();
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
    openDialog<AbyssGoodsUseUIDialog>(engine::Any(int32_t{1}));
}

void AbyssUIScene::_OnClickbutton_goods_2() {
    AbyssUISceneGen::_OnClickbutton_goods_2();
    openDialog<AbyssGoodsUseUIDialog>(engine::Any(int32_t{2}));
}

void AbyssUIScene::_OnClickButton_next_layer() {
    AbyssUISceneGen::_OnClickButton_next_layer();
    already_enter = true;
    abyss().EnterNextLayer();
    _RefreshUI();
}

// ---- fight dialog

void AbyssHeroUITpl::OnAwake() {
    AbyssHeroUITplGen::OnAwake();
    _lst_red_star = {c_image_red_star1, c_image_red_star2, c_image_red_star3, c_image_red_star4, c_image_red_star5};
    _lst_yellow_star = {c_image_star1, c_image_star2, c_image_star3, c_image_star4, c_image_star5};
    show(c_layout_red_star, true);
    show(c_layout_star, true);
}

void AbyssHeroUITpl::SetHeroInfo(const HeroConfig* hero, int32_t awake, int32_t awake_max, int32_t level, int32_t hp) {
    if (!hero) return;
    const auto colour = Tavrel::ColorUtil::getColor(hero->quality);
    c_image_frame_quality->setColor({colour.r, colour.g, colour.b, colour.a});
    c_hero_level_text->setText("Lv." + std::to_string(level));
    auto face = Utils::loadUserFace(Heroes::avatar(hero->cid, 0), ownerKey());
    c_image_icon->setSprite(face);
    c_image_icon->setAlpha(face ? 1.f : 0.f);
    c_image_icon_job->setSprite(
        Utils::loadSprite(std::string(kJobIconFolder) + std::to_string(hero->job) + ".png", ownerKey()));
    if (c_slider_hp) c_slider_hp->setValueWithoutNotify(static_cast<float>(hp));
    SetGrayMaterial(hp < 1);
    for (std::size_t i = 0; i < _lst_red_star.size(); ++i)
        show(_lst_red_star[i], static_cast<int32_t>(i) < awake && static_cast<int32_t>(i) < awake_max);
    for (const auto& star : _lst_yellow_star) show(star, false);
}

void AbyssHeroUITpl::SetGrayMaterial(bool grey) {
    if (c_image_icon) c_image_icon->setGrey(grey);
}

void AbyssBranchFightUIDialog::OnAwake() {
    AbyssBranchFightUIDialogGen::OnAwake();
    if (c_abyssherouitpl) _hero_icon_list_pool.SetTemplateObjectTemplate(c_abyssherouitpl->node());
    c_text_desc->setText(Lang::get("ABYSS_FIGHT_DESC"));
}

void AbyssBranchFightUIDialog::OnDestroyed() {
    _hero_icon_list_pool.UnloadUnusedAsset();
    AbyssBranchFightUIDialogGen::OnDestroyed();
}

void AbyssBranchFightUIDialog::OnShowDialog(const engine::Any& param) {
    AbyssBranchFightUIDialogGen::OnShowDialog(param);
    const auto* held = param.tryGet<std::shared_ptr<AbyssBranchInfoFight>>();
    _branch_info = held ? *held : nullptr;
    _hero_icon_list_pool.DespawnToHideLayer(groupId());
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(groupId());
    if (!_branch_info) return;
    const int32_t level = abyss().enemy_level;
    const bool boss = _branch_info->type() == static_cast<int32_t>(ServerShared::AbyssBranchType::BOSS);
    auto npc = AbyssNpcConfigManager::getInstance().GetConfig(boss, level);
    for (const auto& [cid, hp] : _branch_info->enemys) {
        auto hero = HeroConfig::Get(cid);
        AbyssHeroUITpl* icon = _hero_icon_list_pool.Spawn(c_layout_enemy->node(), groupId());
        if (!icon) continue;
        const int32_t awake_max =
            hero ? HeroAwakeConfigManager::getInstance().getAwakeCountMax(hero->quality_level) : 0;
        icon->SetHeroInfo(hero.get(), npc ? npc->awake : 0, awake_max, level, hp);
        showAward(_branch_info->award, c_layout_rewards->node(), groupId());
    }
}

void AbyssBranchFightUIDialog::OnHideDialog() {
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(groupId());
    AbyssBranchFightUIDialogGen::OnHideDialog();
}

void AbyssBranchFightUIDialog::_OnClickButton_fight() {
    AbyssBranchFightUIDialogGen::_OnClickButton_fight();
    if (_branch_info) {
        std::weak_ptr<AbyssBranchInfoFight> branch = _branch_info;
        Tavrel::openScreen(HeroLineupScreen{
            .heroes = abyss().team,
            .commit = {&abyss(),
                       [branch](const std::vector<std::string>& hids) {
                           abyss().team = hids;
                           if (std::none_of(hids.begin(), hids.end(), [](const auto& hid) { return !hid.empty(); }))
                               return;
                           std::string param;
                           for (std::size_t i = 0; i < hids.size(); ++i) param += (i ? "|" : "") + hids[i];
                           if (auto held = branch.lock()) abyss().Handle(held, param);
                       }},
            .hp = [](const HeroInfo& hero) { return abyss().GetHeroHp(hero.cid); }});
    }
    closeDialog(this);
}

// ---- shop and spring

void AbyssBranchShopUIDialog::OnAwake() {
    AbyssBranchShopUIDialogGen::OnAwake();
    if (c_itemshopchuchuanguitpl) _pool.SetTemplateObjectTemplate(c_itemshopchuchuanguitpl->node());
}

void AbyssBranchShopUIDialog::OnDestroyed() {
    _pool.UnloadUnusedAsset();
    AbyssBranchShopUIDialogGen::OnDestroyed();
}

void AbyssBranchShopUIDialog::OnShowDialog(const engine::Any& param) {
    AbyssBranchShopUIDialogGen::OnShowDialog(param);
    const auto* held = param.tryGet<std::shared_ptr<AbyssBranchInfoShop>>();
    _branch_info = held ? *held : nullptr;
    _pool.DespawnToHideLayer(groupId());
    if (!_branch_info) return;
    for (int32_t id : _branch_info->shop_items) {
        ItemShopchuchuangUITpl* row = _pool.Spawn(c_shop_item_list->node(), groupId());
        auto goods = AbyssShopForBranchConfig::Get(id);
        if (!row || !goods) continue;
        row->node()->setName("goods_" + std::to_string(id));
        row->UpdateInfo(goods->goods, goods->money_type, goods->price, 0, 1, 0, 0, 0, 0);
        row->OnClick = {this, [this, id] { purchase(id); }};
    }
}

void AbyssBranchShopUIDialog::OnHideDialog() {
    _pool.DespawnToHideLayer(groupId());
    AbyssBranchShopUIDialogGen::OnHideDialog();
}

void AbyssBranchShopUIDialog::purchase(int32_t goods_id) {
    auto goods = AbyssShopForBranchConfig::Get(goods_id);
    if (!goods || !_branch_info) return;
    std::weak_ptr<AbyssBranchInfoShop> branch = _branch_info;
    Utils::ShowShopBuyCountConfirm(
        goods->goods, goods->money_type, goods->price, 1,
        {this,
         [this, branch, goods_id](int32_t) {
             auto held = branch.lock();
             if (!held) return;
             abyss().Handle(held, std::to_string(goods_id), {this, [this] { closeDialog(this); }});
         }},
        false, "", true);
}

void AbyssBranchShopUIDialog::_OnClickButton_next() {
    AbyssBranchShopUIDialogGen::_OnClickButton_next();
    if (!_branch_info) return;
    abyss().Handle(_branch_info, "", {this, [this] { closeDialog(this); }});
}

void AbyssBranchSpringUIDialog::OnShowDialog(const engine::Any& param) {
    AbyssBranchSpringUIDialogGen::OnShowDialog(param);
    const auto* held = param.tryGet<std::shared_ptr<AbyssBranchInfoSpring>>();
    _branch_info = held ? *held : nullptr;
}

void AbyssBranchSpringUIDialog::_OnClickButton_handle() {
    AbyssBranchSpringUIDialogGen::_OnClickButton_handle();
    if (!_branch_info) return;
    abyss().Handle(_branch_info, "", {this, [this] { closeDialog(this); }});
}

// ---- goods use and halidoms

void AbyssGoodsUseUIDialog::OnAwake() {
    AbyssGoodsUseUIDialogGen::OnAwake();
    if (!c_iconhero02uitpl) return;
    auto* icon = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconHero02UITplWithHpSlider>(c_iconhero02uitpl->node());
    icon->EnableDrag(false);
    _hero_icon_list_pool.SetTemplateObjectTemplate(c_iconhero02uitpl->node());
    c_iconhero02uitpl->node()->setActive(false);
}

void AbyssGoodsUseUIDialog::OnDestroyed() {
    _hero_icon_list_pool.UnloadUnusedAsset();
    AbyssGoodsUseUIDialogGen::OnDestroyed();
}

void AbyssGoodsUseUIDialog::OnShowDialog(const engine::Any& param) {
    AbyssGoodsUseUIDialogGen::OnShowDialog(param);
    const int32_t* type = param.tryGet<int32_t>();
    _type = type ? *type : 0;
    _hero_icon_list_pool.DespawnToHideLayer(groupId());
    if (_type == 1) {
        abyss().ForeachDeadHero([this](int32_t cid, int32_t hp) { addHero(cid, hp); });
        c_text_title->setText(Lang::get("ABYSS_FUHUOYAOSHUI_TITLE"));
        c_text_desc->setText(Lang::get("ABYSS_FUHUOYAOSHUI_DESC"));
    } else if (_type == 2) {
        abyss().ForeachHurtHero([this](int32_t cid, int32_t hp) { addHero(cid, hp); });
        c_text_title->setText(Lang::get("ABYSS_HUIFUYAOSHUI_TITLE"));
        c_text_desc->setText(Lang::get("ABYSS_HUIFUYAOSHUI_DESC"));
    }
}

void AbyssGoodsUseUIDialog::addHero(int32_t cid, int32_t hp) {
    HeroRef hero = Heroes::find(cid);
    IconHero02UITplWithHpSlider* icon = _hero_icon_list_pool.Spawn(c_content_item->node(), groupId());
    if (!icon || !hero) return;
    icon->node()->setLocalScale(1.0f);
    icon->UpdateTileListItemData(hero, true, false, false);
    icon->SetGrayMaterial(hp < 1);
    icon->ShowMask(false);
    icon->ShowSelect(false);
    icon->ShowHp(true, static_cast<float>(hp));
    icon->node()->setName("hero_" + std::to_string(cid));
    engine::Ref<IconHero02UITplWithHpSlider> me(icon);
    icon->OnClickHeroIcon = {this, [this, me](const HeroRef& picked) {
                                 if (_select) {
                                     _select->ShowMask(false);
                                     _select->ShowSelect(false);
                                 }
                                 _select_hero_info = picked;
                                 _select = me;
                                 if (me) {
                                     me->ShowMask(true);
                                     me->ShowSelect(true);
                                 }
                             }};
}

void AbyssGoodsUseUIDialog::OnHideDialog() {
    _select_hero_info = nullptr;
    _select = nullptr;
    _hero_icon_list_pool.DespawnToHideLayer(groupId());
    AbyssGoodsUseUIDialogGen::OnHideDialog();
}

void AbyssGoodsUseUIDialog::_OnClickbtn_use() {
    AbyssGoodsUseUIDialogGen::_OnClickbtn_use();
    if (!_select_hero_info) return Prompt::autoAlert(Lang::get("HERO_UNSELECT"));
    abyss().UseGoods(_type, _select_hero_info->cid, {this, [this] {
                                                         closeDialog(this);
                                                         Prompt::autoAlert(Lang::get("HERO_HP_RECOVER"));
                                                     }});
}

void AbyssHalidomUIDialog::clearLines() {
    for (auto& line : _lines)
        if (line) line->destroy();
    _lines.clear();
}

void AbyssHalidomUIDialog::OnShowDialog(const engine::Any& param) {
    AbyssHalidomUIDialogGen::OnShowDialog(param);
    clearLines();
    if (!c_text_addition) return;
    for (const auto& halidom : abyss().GetHalidoms()) {
        auto row = AbyssHalidomsConfig::Get(halidom.cfg_id());
        if (!row) continue;
        engine::Node* line = c_text_addition->node()->clone(c_scroll_view_content->node());
        line->setActive(true);
        if (auto text = line->getComponent<engine::Text>()) text->setText(row->FormatDesc(halidom.level()));
        _lines.emplace_back(line);
    }
}

void AbyssHalidomUIDialog::OnHideDialog() {
    clearLines();
    AbyssHalidomUIDialogGen::OnHideDialog();
}
