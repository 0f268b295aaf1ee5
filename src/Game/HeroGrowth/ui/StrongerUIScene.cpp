/*
 * Scores how well the player's lineup is built up and shows the result as a graded panel with
 * cards. Opening the scene attaches the panel to its node; showing the panel registers Refresh
 * with the train holder, and Refresh draws everything from data already held. A category's score
 * comes from GetScore, its thresholds from GetScoreArr at the player's level, and GetLevelByScore
 * turns the two into a grade in which a smaller number is better. Cards and effects are handed
 * back before each redraw and on hide, so the two paths share _ReturnCards and _ReleaseEffects.
 */
#include "Game/HeroGrowth/ui/StrongerUIScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Game/Armor/ArmorProxy.h"
#include "Game/Battle/SpineHero.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Gem/GemConfig.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/HeroGrowth/HeroGrowthScreens.h"
#include "Game/HeroGrowth/HeroTrainConfigs.h"
#include "Game/HeroGrowth/HeroTrainProxy.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Player/User.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "Game/SpecialArmor/SpecialArmorProxy.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "engine/util/Format.h"
#include "engine/util/Number.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/LocalData.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TextSplit.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/text/EngineUIEx.h"
#include "framework/ui/text/Lang.h"

namespace {
// Constructing these objects ties each class to the path of its template.
const Tavrel::ScreenClass<StrongerUIScene> kScene{StrongerUIScene::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<PanelStrongerUITpl> kPanel{PanelStrongerUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<GetStrongerClassUITpl> kCard{GetStrongerClassUITpl::OBJECT_TEMPLATE_PATH};

constexpr const char* kPictures = "Assets/Textures/UIResources/Common/~pictures/Stronger/";
// An hour outlasts a normal visit, so the backdrop effect usually ends through _ReleaseEffects, on
// a redraw or on hide, rather than by running out.
constexpr float kBackEffectSeconds = 3600.0f;
constexpr float kFigureScale = 0.8f;  // beside the fight value, clear of the screen edge
// The progress reaches the last threshold at 0.8 of its curve.
constexpr double kLastThresholdShare = 0.8;
// Bounds of the displayed percentage: a score of 0 still reads 1.00%, and a score past the end of
// the curve reads 99.90%, never 100%.
constexpr double kLeastProgress = 1.0, kMostProgress = 99.9;
constexpr int kTrainScale = 1000;

// Two decimals and a per cent sign: "54.52%".
std::string percent(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", value);
    return text;
}

// Fetched anew by each caller, so a score follows the lineup as it stands at that moment. Entries
// can be null and are tested before use.
std::vector<HeroRef> lineup() { return HeroProxy::getInstance().getHeroListInBattle(); }

// Sums a value over the lineup heroes.
template <class Value>
int64_t sumOverLineup(Value value) {
    int64_t sum = 0;
    for (const auto& hero : lineup())
        if (hero) sum += value(*hero);
    return sum;
}

// The name must carry its file extension, since it is appended to the folder as it is.
engine::Shared<engine::Sprite> picture(const std::string& name, const Tavrel::UITemplate& owner) {
    return Utils::loadSprite(std::string(kPictures) + name, static_cast<int64_t>(owner.ownerKey()));
}

}  // namespace

// ---- the card ----

std::string_view GetStrongerClassUITpl::GetColorByLevel(int32_t level) {
    switch (static_cast<StrongerLevel>(level)) {
        case StrongerLevel::S:
            return "#FFB725";
        case StrongerLevel::A:
            return "#FF256B";
        case StrongerLevel::B:
            return "#CA25FF";
        case StrongerLevel::C:
            return "#28A4FF";
        case StrongerLevel::D:
            return "#8E77AD";
        default:
            return "#FFFFFF";
    }
}

void GetStrongerClassUITpl::SetInfo(StrongerInfoConfig& row, int32_t level, int64_t score, int64_t max_score) {
    // The card keeps a pointer to the row, not a copy, because the go button reads the link later.
    // The row has to outlive the card's use of it.
    _cfg = &row;
    const std::string name = strongerLevelName(level);
    if (c_text_title) c_text_title->setText(row.name());
    if (c_img_bg) c_img_bg->setSprite(picture("img_stronger_pnl_bg_" + name + ".png", *this));
    if (c_img_level) c_img_level->setSprite(picture("img_stronger_" + name + ".png", *this));
    if (c_text_score) {
        c_text_score->setText(engine::format("{0}/{1}", score, max_score));
        // The figures are filled in but kept hidden; the bar alone shows the score to the player.
        c_text_score->node()->setActive(false);
    }
    if (engine::Slider* bar = c_expslideruitpl.get()) {
        bar->setInteractable(false);
        // The range is set before the value, because a card from the pool may still carry the
        // range of the category it showed last.
        bar->setRange(0, static_cast<float>(max_score));
        bar->setValueWithoutNotify(static_cast<float>(score));
        if (engine::Node* fill = bar->fillRect())
            if (auto image = fill->getComponent<engine::Image>())
                Tavrel::EngineUIEx::setColor(image.get(), GetColorByLevel(level).substr(1));
    }
}

void GetStrongerClassUITpl::_OnClickButton_go() {
    GetStrongerClassUITplGen::_OnClickButton_go();
    if (!_cfg) return;
    // The link holds a type and an optional argument parted by '|'. "12|3" calls linkStart(12,
    // "3") and "12" calls linkStart(12, ""). A type that does not parse counts as 0, and parts
    // after the second are ignored.
    auto parts = Tavrel::splitViews(_cfg->link, '|');
    const int type = parts.empty() ? 0 : engine::tryParseNumber<int>(parts[0]).value_or(0);
    LinkUtils::linkStart(type, parts.size() > 1 ? parts[1] : std::string_view{});
}

// ---- the panel ----

int64_t PanelStrongerUITpl::GetFightPowerScore() { return HeroProxy::getInstance().getFightValueInBattle(); }

// The main hero adds 0 here, as does a hero without awake data; GetHeroUpScore, by contrast,
// counts the main hero's stars.
int64_t PanelStrongerUITpl::GetAllHeroAwakeScore() {
    return sumOverLineup(
        [](const HeroInfo& hero) { return hero.is_main_hero || !hero.awake_info ? 0 : hero.awake_info->awake(); });
}

// Each hero adds the mean of his attributes' shares of the cap, times 1000. With a cap of 200 and
// values 100, 100, 50 and 50 the shares sum to 1.5, so he adds 1.5 * 1000 / 4 = 375. Fractions are
// kept across heroes and dropped once, at the return.
int64_t PanelStrongerUITpl::GetHeroTrainScore() {
    const float cap = static_cast<float>(HeroTrainTypeConfigManager::getInstance().train_value_max);
    float total = 0;
    for (const auto& hero : lineup()) {
        if (!hero) continue;
        const auto& entries = HeroTrainProxy::getInstance().getTrainInfo(hero->hid);
        // Both values are divisors below; a hero without entries, or a cap that is not positive,
        // adds nothing.
        if (entries.empty() || cap <= 0) continue;
        float part = 0;
        for (const auto& [type, entry] : entries) part += static_cast<float>(entry.attr_value) / cap;
        total += part * kTrainScale / static_cast<float>(entries.size());
    }
    return static_cast<int64_t>(total);
}

int64_t PanelStrongerUITpl::GetHeroUpScore() {
    return sumOverLineup([](const HeroInfo& hero) { return hero.awake_info ? hero.awake_info->star() : 0; });
}

// Each worn piece counts quality times level, so a piece of quality 4 at level 30 adds 120.
// Widening the quality first makes the product 64-bit.
int64_t PanelStrongerUITpl::GetArmorWearScore() {
    return sumOverLineup([](const HeroInfo& hero) {
        int64_t sum = 0;
        for (const auto& piece : ArmorProxy::getInstance().getDressedArmorByHeroId(hero.hid))
            if (piece) sum += static_cast<int64_t>(piece->quality) * piece->level;
        return sum;
    });
}

int64_t PanelStrongerUITpl::GetArmorStrengthScore() {
    return sumOverLineup([](const HeroInfo& hero) {
        int64_t sum = 0;
        for (const auto& piece : ArmorProxy::getInstance().getDressedArmorByHeroId(hero.hid))
            if (piece) sum += piece->strengthen_level;
        return sum;
    });
}

int64_t PanelStrongerUITpl::GetGemWearScore() {
    return sumOverLineup([](const HeroInfo& hero) {
        int64_t sum = 0;
        for (const auto& [slot, gem_id] : hero.dic_gem_slot) {
            // Gem id 0 marks a slot with no gem. An id without a table row adds nothing either.
            if (gem_id == 0) continue;
            if (auto gem = GemConfig::Get(gem_id)) sum += gem->level;
        }
        return sum;
    });
}

// Counts the worn pieces, whatever their stars; GetGodDevourScore sums the stars.
int64_t PanelStrongerUITpl::GetGodArmorWear() {
    return sumOverLineup([](const HeroInfo& hero) {
        return static_cast<int64_t>(SpecialArmorProxy::getInstance().GetDressedArmorByHeroId(hero.hid).size());
    });
}

int64_t PanelStrongerUITpl::GetGodDevourScore() {
    return sumOverLineup([](const HeroInfo& hero) {
        int64_t sum = 0;
        for (const auto& armor : SpecialArmorProxy::getInstance().GetDressedArmorByHeroId(hero.hid))
            if (armor) sum += armor->star;
        return sum;
    });
}

// Runs over the player's whole hero list, not the lineup, and takes the quality from the hero
// table. A hero without a table row is skipped.
int64_t PanelStrongerUITpl::GetHeroCollectScore() {
    int64_t sum = 0;
    for (const auto& hero : HeroProxy::getInstance().getHeroList())
        if (hero)
            if (auto row = HeroConfig::Get(hero->cid)) sum += row->quality;
    return sum;
}

// The average is an integer division that drops the fraction: levels 50, 51 and 53 give 154 / 3 =
// 51. The early return keeps an empty lineup from dividing by zero.
int64_t PanelStrongerUITpl::GetHeroLevelScore() {
    const auto heroes = lineup();
    if (heroes.empty()) return 0;
    return sumOverLineup([](const HeroInfo& hero) { return hero.level; }) / static_cast<int64_t>(heroes.size());
}

// A category needs a case here to be rated; an unlisted one scores 0.
int64_t PanelStrongerUITpl::GetScore(int32_t category) {
    switch (static_cast<StrongerType>(category)) {
        case StrongerType::FIGHT_POWER:
            return GetFightPowerScore();
        case StrongerType::HERO_AWAKE:
            return GetAllHeroAwakeScore();
        case StrongerType::HERO_TRAIN:
            return GetHeroTrainScore();
        case StrongerType::HERO_UP:
            return GetHeroUpScore();
        case StrongerType::ARMOR_WEAR:
            return GetArmorWearScore();
        case StrongerType::ARMOR_STRENGTHEN:
            return GetArmorStrengthScore();
        case StrongerType::GEM_WEAR:
            return GetGemWearScore();
        case StrongerType::GOD_ARMOR_WEAR:
            return GetGodArmorWear();
        case StrongerType::GOD_ARMOR_DEVOUR:
            return GetGodDevourScore();
        case StrongerType::HERO_COLLECT:
            return GetHeroCollectScore();
        case StrongerType::HERO_LEVEL:
            return GetHeroLevelScore();
        default:
            return 0;
    }
}

const std::vector<int32_t>& PanelStrongerUITpl::GetScoreArr(int32_t category) {
    // Returned by reference when the player's level has no row, so it must outlive the call. An
    // empty list leads to level D, a progress of 99.9 and a card maximum of 0.
    static const std::vector<int32_t> none;
    auto row = StrongerGrowUpConfig::Get(User::level);
    return row ? row->thresholds(category) : none;
}

// Counting stops at the first threshold missed, so the list has to be ascending. With 100, 200,
// 300 and 400 a score of 250 reaches two, giving 5 - 2 = 3; a score equal to a threshold reaches
// it.
int32_t PanelStrongerUITpl::GetLevelByScore(int64_t score, const std::vector<int32_t>& thresholds) {
    int32_t reached = 0;
    for (int32_t threshold : thresholds) {
        if (score < threshold) break;
        ++reached;
    }
    return static_cast<int32_t>(StrongerLevel::D) - reached;
}

// Follows the S-curve 3x² - 2x³, with x at 0.8 when the score equals the last threshold. That
// score gives 89.6%, half of it (x = 0.4) gives 35.2%, and the curve tops out at 1.25 times the
// threshold. Without a positive last threshold x is 1, which also avoids dividing by zero.
double PanelStrongerUITpl::Progress(int64_t score, const std::vector<int32_t>& thresholds) {
    const double last = thresholds.empty() ? 0 : thresholds.back();
    const double x = last > 0 ? std::min(static_cast<double>(score) / (last / kLastThresholdShare), 1.0) : 1.0;
    const double p = (3 * x * x - 2 * x * x * x) * 100;
    return std::clamp(p, kLeastProgress, kMostProgress);
}

void PanelStrongerUITpl::OnAwake() {
    PanelStrongerUITplGen::OnAwake();
    // The pool needs the card template before _ShowCards spawns from it.
    if (c_getstrongerclassuitpl) _ui_pool.SetTemplateObjectTemplate(c_getstrongerclassuitpl->node());
}

void PanelStrongerUITpl::OnShow() {
    PanelStrongerUITplGen::OnShow();
    // Nothing else in this class calls Refresh, so the panel's drawing hangs on this registration.
    // OnHide detaches the same object and method pair.
    HeroTrainProxy::getInstance().observer.attach(ObserverCode::UPDATE_HERO_TRAIN_INFO_LIST,
                                                  {this, &PanelStrongerUITpl::Refresh}, true);
}

void PanelStrongerUITpl::OnHide() {
    PanelStrongerUITplGen::OnHide();
    HeroTrainProxy::getInstance().observer.detach(ObserverCode::UPDATE_HERO_TRAIN_INFO_LIST,
                                                  {this, &PanelStrongerUITpl::Refresh});
    _ReturnCards();
    _ReleaseEffects();
}

// The group is this panel's id, the same one used when spawning and in cards().
void PanelStrongerUITpl::_ReturnCards() { _ui_pool.DespawnToHideLayer(spawnGroup()); }

void PanelStrongerUITpl::_ReleaseEffects() {
    auto* effects = Tavrel::UIEffectManager::Instance();
    for (engine::Ref<Tavrel::EffectController>* held : {&_effect_level, &_effect_level_bg}) {
        // An effect that has run out leaves its reference empty and is not despawned again. Both
        // references are cleared in any case, so levelEffectPlaying() turns false.
        if (*held && effects) effects->Despawn(held->get());
        *held = {};
    }
}

void PanelStrongerUITpl::Refresh(const engine::Any&) {
    // A second refresh while shown (a train list reply after the screen opened) starts from a clean list and
    // plays its effects once, rather than adding a second set.
    _ReturnCards();
    _ReleaseEffects();

    const int64_t score = GetFightPowerScore();
    const auto& thresholds = GetScoreArr(static_cast<int32_t>(StrongerType::FIGHT_POWER));
    const int32_t level = GetLevelByScore(score, thresholds);
    const std::string name = strongerLevelName(level);
    if (c_img_level) c_img_level->setSprite(picture("img_stronger_" + name + ".png", *this));
    if (c_text_fight_value) c_text_fight_value->setText(std::to_string(score));
    _TintLevelBack(level);
    // The title carries the progress towards the last fight-power threshold, not a share of the
    // next grade.
    if (c_text_title) c_text_title->setText(Lang::format("STRONGER_TITLE", percent(Progress(score, thresholds))));
    _ShowCards();
    _PlayLevelEffects(level, name);
}

// The fight power level's backdrop: red for S and A, violet for B, pale blue for C, white for D.
void PanelStrongerUITpl::_TintLevelBack(int32_t level) {
    engine::Image* back = c_img_level_bg.get();
    if (!back) return;
    switch (static_cast<StrongerLevel>(level)) {
        case StrongerLevel::S:
        case StrongerLevel::A:
            Tavrel::EngineUIEx::setColor(back, 255, 50, 50);
            break;
        case StrongerLevel::B:
            Tavrel::EngineUIEx::setColor(back, 213, 116, 255);
            break;
        case StrongerLevel::C:
            Tavrel::EngineUIEx::setColor(back, 195, 205, 255);
            break;
        case StrongerLevel::D:
            Tavrel::EngineUIEx::setColor(back, 255, 255, 255);
            break;
        default:
            break;
    }
}

// One card per open way of growing, in the table's order, each with its own level and score.
void PanelStrongerUITpl::_ShowCards() {
    std::vector<StrongerInfoConfig*> rows;
    for (const auto& [id, row] : StrongerInfoConfig::ConfigMap()) {
        // Fight power has its own large display in the panel and gets no card.
        if (!row || row->id == static_cast<int32_t>(StrongerType::FIGHT_POWER)) continue;
        // An unlock id of 0 means the category is open from the start; others wait until their
        // level check passes.
        if (row->unlock_id != 0 && !Utils::CheckLevelOpen(row->unlock_id)) continue;
        rows.push_back(row.get());
    }
    // A stable sort keeps rows with the same sort_id in the order of the table's map.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const StrongerInfoConfig* a, const StrongerInfoConfig* b) { return a->sort_id < b->sort_id; });
    engine::Node* content = c_scroll_view_content ? c_scroll_view_content->node() : nullptr;
    for (StrongerInfoConfig* row : rows) {
        const auto& marks = GetScoreArr(row->id);
        const int64_t row_score = GetScore(row->id);
        GetStrongerClassUITpl* card = _ui_pool.Spawn(content, spawnGroup());
        if (!card) break;
        card->SetInfo(*row, GetLevelByScore(row_score, marks), row_score, marks.empty() ? 0 : marks.back());
        // A pooled card may already sit somewhere among the children, so moving each one to the
        // end makes the display follow the sorted rows.
        card->node()->setAsLastSibling();
    }
}

// The level's effect plays the first time and when the level fell since the last look (the level seen is kept
// per player); the backdrop's effect plays every time.
void PanelStrongerUITpl::_PlayLevelEffects(int32_t level, const std::string& name) {
    auto* effects = Tavrel::UIEffectManager::Instance();
    auto& store = Tavrel::LocalData::getInstance();
    const std::string key = std::string(_stronger_fight_power_level) + User::uid;
    const int stored = store.getInt(key);
    // A smaller number is a better grade, so level < stored means the player improved. A stored
    // value below 1 counts as no grade seen yet.
    if (effects && c_effect_level && (stored < 1 || level < stored))
        _effect_level =
            effects->Play("level_" + name + "_Effect", c_effect_level->node(), true, true, 0, kLevelEffectSeconds);
    // Worse grades are stored too. After a drop from 3 to 4, climbing back to 3 plays the effect
    // again.
    if (level != stored) store.setInt(key, level);
    if (effects && c_effect_level_bg)
        _effect_level_bg = effects->Play("Img_level_" + name + "_BGEffect", c_effect_level_bg->node(), true, true, 0,
                                         kBackEffectSeconds);
}

// ---- the scene ----

static const Tavrel::ScreenEntry<StrongerScreen> kStrongerScreenEntry{
    [](const StrongerScreen&) { StrongerUIScene::Open(); }};

void StrongerUIScene::Open(const std::string&) { Tavrel::SceneManager::instance().pushScene<StrongerUIScene>(); }

void StrongerUIScene::OnAwake() {
    StrongerUISceneGen::OnAwake();
    // The panel class is put on the bound node here unless the node already has it.
    if (c_panelstrongeruitpl)
        _panelstrongeruptpl =
            Tavrel::SceneObjectEx::AddComponentIfNeeded<PanelStrongerUITpl>(c_panelstrongeruitpl->node());
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::MAIN);
}

void StrongerUIScene::OnShowScene(const engine::Any& param) {
    StrongerUISceneGen::OnShowScene(param);
    auto& heroes = HeroProxy::getInstance();
    // Prefers the hero chosen for the lobby and falls back to the main hero. Without a hero, a
    // skin row or a node to hold it, the scene opens with no figure.
    HeroRef hero = heroes.getHero(User::lobby_show_hero_cid());
    if (!hero) hero = heroes.getMainHero();
    auto skin = hero ? HeroSkinUnlockConfig::Get(hero->skin_cid) : nullptr;
    if (!skin || !c_sceneobject_hero_skin) return;
    Tavrel::ISpineHero* made = Tavrel::SpineManager::getInstance().getSpine(
        skin->spine_name, c_sceneobject_hero_skin->node(), true, Tavrel::SpineMaterialType::NOMRAL, false);
    _spine_hero = dynamic_cast<SpineHero*>(made);
    if (_spine_hero) _spine_hero->node()->setLocalScale(glm::vec3(kFigureScale));
}

void StrongerUIScene::OnHideScene() {
    // OnShowScene makes a new figure each time, so this one is destroyed here or figures would
    // pile up. Clearing the reference leaves nothing stale for the next show.
    if (_spine_hero) {
        Tavrel::ISpineHero* figure = _spine_hero.get();
        Tavrel::SpineManager::destroySpine(figure);
    }
    _spine_hero = {};
    StrongerUISceneGen::OnHideScene();
}

void StrongerUIScene::_OnClickButton_return() {
    StrongerUISceneGen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
}
