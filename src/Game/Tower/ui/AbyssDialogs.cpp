// The abyss's dialogs: a branch's fight, its shop and spring, the goods to use and the halidoms.
#include "Game/Tower/ui/AbyssScreens.h"

#include <algorithm>

#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/Heroes.h"
#include "Game/Shop/ShopUtils.h"
#include "Game/Tower/AbyssConfigs.h"
#include "Game/Tower/ui/AbyssParts.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using WidgetRefs::show;
using namespace AbyssParts;

// Nothing below refers to these constants. They matter by being constructed, each tying a screen
// class to the path of its prefab.
const Tavrel::ScreenClass<AbyssHeroUITpl> kHero{AbyssHeroUITpl::PREFAB_PATH};
const Tavrel::ScreenClass<AbyssBranchFightUIDialog> kFight{AbyssBranchFightUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<AbyssBranchShopUIDialog> kShop{AbyssBranchShopUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<AbyssBranchSpringUIDialog> kSpring{AbyssBranchSpringUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<AbyssGoodsUseUIDialog> kGoodsUse{AbyssGoodsUseUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<AbyssHalidomUIDialog> kHalidoms{AbyssHalidomUIDialog::PREFAB_PATH};

// The job number and the extension are appended, so job 3 gives img_job3.png in this folder.
constexpr const char* kJobIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Job/img_job";

void closeDialog(Tavrel::UIDialog* dialog) { Tavrel::PopUpManager::instance().RemovePopUp(dialog); }
}  // namespace

// ---- fight dialog

void AbyssHeroUITpl::OnAwake() {
    AbyssHeroUITplGen::OnAwake();
    // Kept in display order, because SetHeroInfo uses the index as the star's number.
    _lst_red_star = {c_image_red_star1, c_image_red_star2, c_image_red_star3, c_image_red_star4, c_image_red_star5};
    _lst_yellow_star = {c_image_star1, c_image_star2, c_image_star3, c_image_star4, c_image_star5};
    // Both rows stay on for good, and SetHeroInfo switches the single stars inside them.
    show(c_layout_red_star, true);
    show(c_layout_star, true);
}

// Fills an icon that comes from a pool and may have shown another hero before, so each property is
// set in both directions and not only when it applies. The health is in thousandths. A null hero
// changes nothing.
void AbyssHeroUITpl::SetHeroInfo(const HeroConfig* hero, int32_t awake, int32_t awake_max, int32_t level, int32_t hp) {
    if (!hero) return;
    const auto colour = Tavrel::ColorUtil::getColor(hero->quality);
    c_image_frame_quality->setColor({colour.r, colour.g, colour.b, colour.a});
    c_hero_level_text->setText("Lv." + std::to_string(level));
    auto face = Utils::loadUserFace(Heroes::avatar(hero->cid, 0), ownerKey());
    c_image_icon->setSprite(face);
    // If no face was loaded the image is made fully transparent. The 1 in the other case matters
    // as much, since a reused icon may still be at 0.
    c_image_icon->setAlpha(face ? 1.f : 0.f);
    c_image_icon_job->setSprite(
        Utils::loadSprite(std::string(kJobIconFolder) + std::to_string(hero->job) + ".png", ownerKey()));
    // The slider is optional in the layout. Setting it without notifying keeps listeners from
    // taking this for a change made by the player.
    if (c_slider_hp) c_slider_hp->setValueWithoutNotify(static_cast<float>(hp));
    SetGrayMaterial(hp < 1);
    // Star i needs i to be below both numbers. With awake 4 and awake_max 3, indexes 0 to 2 light
    // up and three stars show; the list itself limits the row to five.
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

// Expects a shared pointer to a fight branch. Any other parameter leaves the branch null, and the
// dialog stays empty with a fight button that only closes it.
void AbyssBranchFightUIDialog::OnShowDialog(const engine::Any& param) {
    AbyssBranchFightUIDialogGen::OnShowDialog(param);
    const auto* held = param.tryGet<std::shared_ptr<AbyssBranchInfoFight>>();
    _branch_info = held ? *held : nullptr;
    // Old icons go back before the null check, so an empty show does not keep the previous
    // branch's enemies. The tips pool is shared through getInstance(), and the group id limits the
    // return to this dialog's own items.
    _hero_icon_list_pool.DespawnToHideLayer(groupId());
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(groupId());
    if (!_branch_info) return;
    const int32_t level = abyss().enemy_level;
    const bool boss = _branch_info->type() == static_cast<int32_t>(ServerShared::AbyssBranchType::BOSS);
    // The enemies' awake count depends on the enemy level and on whether this is a boss branch. If
    // there is no such row, the icons are filled with 0 awake stars.
    auto npc = AbyssNpcConfigManager::getInstance().GetConfig(boss, level);
    for (const auto& [cid, hp] : _branch_info->enemys) {
        auto hero = HeroConfig::Get(cid);
        AbyssHeroUITpl* icon = _hero_icon_list_pool.Spawn(c_layout_enemy->node(), groupId());
        if (!icon) continue;
        // An unknown hero gets 0 here, and SetHeroInfo then returns at once on the null pointer.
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

// Opens the lineup screen and closes this dialog straight away. The fight is sent later from the
// lineup's commit, when the dialog may be gone, so the callback uses only the branch and the
// manager and never this.
void AbyssBranchFightUIDialog::_OnClickButton_fight() {
    AbyssBranchFightUIDialogGen::_OnClickButton_fight();
    if (_branch_info) {
        // A new abyss state replaces the branches. Holding this one weakly lets the commit notice
        // that it is gone and send nothing, instead of handling an outdated branch.
        std::weak_ptr<AbyssBranchInfoFight> branch = _branch_info;
        Tavrel::openScreen(HeroLineupScreen{
            .heroes = abyss().team,
            .commit = {&abyss(),
                       [branch](const std::vector<std::string>& hids) {
                           // The team is stored before the check for an empty lineup, so a cleared
                           // lineup is remembered although it starts no fight.
                           abyss().team = hids;
                           if (std::none_of(hids.begin(), hids.end(), [](const auto& hid) { return !hid.empty(); }))
                               return;
                           std::string param;
                           // Empty slots are written too, so that each hero keeps its place: the
                           // ids a, empty, b become a||b.
                           for (std::size_t i = 0; i < hids.size(); ++i) param += (i ? "|" : "") + hids[i];
                           if (auto held = branch.lock()) abyss().Handle(held, param);
                       }},
            .hp = [](const HeroInfo& hero) { return abyss().GetHeroHp(hero.cid); }});
    }
    // Reached without a branch as well, so the button always closes the dialog.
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

// Builds one row for each goods id of the branch. The old rows are returned first, so reopening
// does not add to them, and a parameter of another type leaves the list empty.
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
        // The id in the node's name makes a row findable by its goods, for example goods_12 for id
        // 12.
        row->node()->setName("goods_" + std::to_string(id));
        row->UpdateInfo(goods->goods, goods->money_type, goods->price, 0, 1, 0, 0, 0, 0);
        // The id is captured by value, so each row buys its own goods, and purchase looks the
        // entry up again at the click.
        row->OnClick = {this, [this, id] { purchase(id); }};
    }
}

void AbyssBranchShopUIDialog::OnHideDialog() {
    _pool.DespawnToHideLayer(groupId());
    AbyssBranchShopUIDialogGen::OnHideDialog();
}

// Asks for confirmation first and sends the purchase only from the confirm callback. The dialog
// closes in the callback passed to Handle, not at the click.
void AbyssBranchShopUIDialog::purchase(int32_t goods_id) {
    auto goods = AbyssShopForBranchConfig::Get(goods_id);
    if (!goods || !_branch_info) return;
    // The branch can be replaced while the confirmation is open. The lock in the callback then
    // fails and nothing is bought.
    std::weak_ptr<AbyssBranchInfoShop> branch = _branch_info;
    Utils::ShowShopBuyCountConfirm(
        goods->goods, goods->money_type, goods->price, 1,
        {this,
         [this, branch, goods_id](int32_t) {
             auto held = branch.lock();
             if (!held) return;
             // The count handed to the callback is ignored and only the goods id is sent as text.
             abyss().Handle(held, std::to_string(goods_id), {this, [this] { closeDialog(this); }});
         }},
        false, "", true);
}

void AbyssBranchShopUIDialog::_OnClickButton_next() {
    AbyssBranchShopUIDialogGen::_OnClickButton_next();
    if (!_branch_info) return;
    // An empty parameter moves on without buying, where purchase sends a goods id to the same
    // call.
    abyss().Handle(_branch_info, "", {this, [this] { closeDialog(this); }});
}

// Only keeps the branch for the button. If the parameter has another type the pointer is null and
// the button does nothing.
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
    // The component is added to the template before the pool receives it, so icons made from the
    // template carry it and are not draggable.
    auto* icon = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconHero02UITplWithHpSlider>(c_iconhero02uitpl->node());
    icon->EnableDrag(false);
    _hero_icon_list_pool.SetTemplateObjectTemplate(c_iconhero02uitpl->node());
    // The template is itself a node of the dialog's layout. Left active, it would show up as an
    // extra icon that belongs to no hero.
    c_iconhero02uitpl->node()->setActive(false);
}

void AbyssGoodsUseUIDialog::OnDestroyed() {
    _hero_icon_list_pool.UnloadUnusedAsset();
    AbyssGoodsUseUIDialogGen::OnDestroyed();
}

// The type picks the heroes and the texts: 1 lists the dead, 2 the hurt. With any other value,
// including the 0 of a missing parameter, the list stays empty and the texts are left as they are.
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

// Adds one selectable icon. A hero that Heroes does not find is skipped. The mask, selection, grey
// and health are all set again, because a pooled icon may still carry them from its last use.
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
    // The click handler keeps a reference that it tests before use, not the raw pointer, because
    // it runs long after this method has returned.
    engine::Ref<IconHero02UITplWithHpSlider> me(icon);
    icon->OnClickHeroIcon = {this, [this, me](const HeroRef& picked) {
                                 // The old choice is unmarked before the new one is marked. In
                                 // this order a second click on the same icon turns it off and on
                                 // again and leaves it selected.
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
    // The selection is dropped before the icons go back to the pool. Otherwise the next show could
    // start with a hero already chosen, marked on an icon that now belongs to another.
    _select_hero_info = nullptr;
    _select = nullptr;
    _hero_icon_list_pool.DespawnToHideLayer(groupId());
    AbyssGoodsUseUIDialogGen::OnHideDialog();
}

void AbyssGoodsUseUIDialog::_OnClickbtn_use() {
    AbyssGoodsUseUIDialogGen::_OnClickbtn_use();
    // Without a choice the player is told so and the dialog stays open.
    if (!_select_hero_info) return Prompt::autoAlert(Lang::get("HERO_UNSELECT"));
    // The hero's id is read here, before the call. The callback closes the dialog, and hiding it
    // clears the selection.
    abyss().UseGoods(_type, _select_hero_info->cid, {this, [this] {
                                                         closeDialog(this);
                                                         Prompt::autoAlert(Lang::get("HERO_HP_RECOVER"));
                                                     }});
}

// Destroys the cloned lines and empties the list. An entry may already be null, so each is tested.
// Calling it with no lines does nothing, which lets both show and hide use it.
void AbyssHalidomUIDialog::clearLines() {
    for (auto& line : _lines)
        if (line) line->destroy();
    _lines.clear();
}

void AbyssHalidomUIDialog::OnShowDialog(const engine::Any& param) {
    AbyssHalidomUIDialogGen::OnShowDialog(param);
    // Lines of an earlier show are removed first, even if the layout then turns out to have no
    // text to clone.
    clearLines();
    if (!c_text_addition) return;
    for (const auto& halidom : abyss().GetHalidoms()) {
        auto row = AbyssHalidomsConfig::Get(halidom.cfg_id());
        // A halidom without a config row gets no line, and the rest are still listed.
        if (!row) continue;
        // The layout's text node serves as the template: each halidom gets its own copy under the
        // scroll content, and the original is never written to.
        engine::Node* line = c_text_addition->node()->clone(c_scroll_view_content->node());
        // The copy is switched on explicitly, so the line shows even if the template is inactive.
        line->setActive(true);
        // The description is formatted with the halidom's level, so the same halidom can read
        // differently at another level.
        if (auto text = line->getComponent<engine::Text>()) text->setText(row->FormatDesc(halidom.level()));
        _lines.emplace_back(line);
    }
}

void AbyssHalidomUIDialog::OnHideDialog() {
    clearLines();
    AbyssHalidomUIDialogGen::OnHideDialog();
}
