/*
 * Works out which step the featured hero's fragments pay for, starts that step, and puts the
 * hero's name and figure on the page. readHeroFragmentGoal branches on ownership, then on the
 * maximum level, then on the fragment kind and whether the hero has advanced, and takes the cost
 * from a different table in each case. composeOrAwaken does not read that goal: its caller decides
 * whether to compose. FeaturedHeroFigure keeps the spine together with the name it was built from,
 * so an unchanged figure is not rebuilt.
 */
#include "Game/Summon/HeroFragmentGoal.h"

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/Heroes.h"
#include "Game/HeroGrowth/HeroGodAwakeProxy.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/GodDebrisConfig.h"
#include "Game/Item/ItemConfigs.h"
#include "Game/Item/Thing.h"
#include "Game/Skin/HeroSkinCommand.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "Game/Skin/SkinScreens.h"
#include "Game/Summon/SummonProxy.h"
#include "engine/text/Text.h"
#include "framework/assets/SpineManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/text/Lang.h"

using ServerShared::ThingType;

namespace {
int32_t countOf(const ThingPtr& thing) { return thing ? static_cast<int32_t>(thing->count()) : 0; }
}  // namespace

HeroFragmentGoal readHeroFragmentGoal(int32_t hero_cid, ThingType kind) {
    HeroFragmentGoal goal;
    const bool ur = kind == ThingType::GodDebris;
    goal.held = ur ? countOf(HeroGodAwakeProxy::getInstance().GetGodDebrisInfo(hero_cid))
                   : countOf(DebrisProxy::getInstance().getDebrisInfo(hero_cid));
    goal.last_shown = SummonProxy::getInstance().GetSuiPian(hero_cid, kind);
    auto hero = Heroes::find(hero_cid);
    if (!hero) {
        auto debris = DebrisConfig::Get(hero_cid);
        goal.need = debris ? debris->position_count : 0;
        return goal;
    }
    goal.owned = true;
    const auto& awake = *hero->awake_info;
    const int32_t level = ur ? awake.god_awake() : awake.awake();
    goal.at_max = level >= (ur ? awake.god_awake_max() : awake.awake_max());
    // Leaves need at 0 and text empty. FragmentBarFill::Fraction would turn that need into an
    // empty bar, so a caller has to look at at_max first.
    if (goal.at_max) return goal;
    if (!ur) {
        auto row = HeroConfig::Get(hero_cid);
        // The row of the next level holds the cost of reaching it: a hero at awake 2 looks up 3.
        // Without that row the text is still built, with 0 for both numbers.
        auto step = HeroAwakeConfig::getManager().getConfig(row ? row->quality_level : 0, level + 1);
        goal.need = step ? step->stone_need : 0;
        goal.text = Lang::format("需要集齐N个碎片可以觉醒到N星", goal.need, step ? step->awake_count : 0);
    } else if (hero->if_advance) {
        auto god = GodHeroConfig::Get(hero_cid);
        auto step = HeroGodAwakeConfig::getManager().getConfig(god ? god->quality_level : 0, level + 1);
        goal.need = step ? step->stone_need : 0;
        goal.text = Lang::format("需要集齐N个UR碎片可以神性觉醒到N星", goal.need, step ? step->awake_count : 0);
    } else {
        auto god_debris = GodDebrisConfig::Get(hero_cid);
        goal.need = god_debris ? god_debris->position_count : 0;
        goal.text = Lang::format("需要集齐N个UR碎片可以突破", goal.need);
    }
    return goal;
}

void composeOrAwaken(engine::Object* owner, int32_t hero_cid, ThingType kind, bool compose) {
    if (compose) {
        HeroCommand::requestComposeHero(hero_cid, [hero_cid](const ProtoMessage::MsgHeroInfoResult&) {
            Tavrel::openScreen(HeroComposeSuccessScreen{hero_cid});
        });
        return;
    }
    // Comes before the hero lookup, so the link is followed from hero_cid alone and no awaken
    // request is sent for god fragments.
    if (kind == ThingType::GodDebris) return LinkUtils::linkStart(LinkType::GOTO_GOD_AWAKE, std::to_string(hero_cid));
    auto hero = Heroes::find(hero_cid);
    if (!hero) return;
    // Copied out so that the reply handler carries the id itself and not the hero object.
    const std::string hid = hero->hid;
    HeroCommand::requestHeroAwake(hid, {owner, [hid] { Tavrel::openScreen(HeroAwakenCompleteScreen{hid}); }});
}

namespace {
// Opens the skin scene on the hero's default skin when it is known; false otherwise.
bool openDefaultSkin(int32_t hero_cid) {
    auto skin = HeroSkinUnlockConfigManager::getInstance().GetDefaultSkin(hero_cid);
    // The config can name a skin that HeroSkinProxy does not hold yet; the false result is what
    // makes openFeaturedHeroSkin ask for the skin data.
    if (!skin || !HeroSkinProxy::GetSkin(skin->id)) return false;
    Tavrel::openScreen(HeroSkinScreen{skin->id});
    return true;
}
}  // namespace

void openFeaturedHeroSkin(engine::Object* owner, int32_t hero_cid) {
    if (!Utils::CheckFunctionAndLevelOpenAndPrompt(static_cast<int32_t>(ServerShared::LevelOpenID::HERO_SKIN),
                                                   ServerShared::FunctionName::HERO_SKIN))
        return;
    // Without a default skin in the config, openDefaultSkin would fail after the reply as well, so
    // no request is sent.
    if (hero_cid == 0 || !HeroSkinUnlockConfigManager::getInstance().GetDefaultSkin(hero_cid)) return;
    if (openDefaultSkin(hero_cid)) return;
    // The reply tries once more and ignores the result: a skin still unknown by then opens nothing
    // and is not asked for again.
    HeroSkinCommand::RequestHeroSkinInfo({owner, [hero_cid] { openDefaultSkin(hero_cid); }});
}

void showFeaturedHeroNames(int32_t hero_cid, ThingType kind, engine::Text* name, engine::Text* name_s,
                           engine::Text* star_s) {
    auto hero = HeroConfig::Get(hero_cid);
    // A hero without a row clears both texts, so the previous hero's name does not linger.
    const std::string shown = hero ? hero->name() : std::string();
    if (name) name->setText(shown);
    if (name_s) name_s->setText(shown);
    // -1 stands for no row found, because the check below accepts 0 as a real quality.
    int quality = -1;
    if (kind != ThingType::GodDebris) {
        if (hero) quality = hero->quality_level;
    } else if (auto god = GodHeroConfig::Get(hero_cid)) {
        quality = god->quality_level;
    }
    if (quality >= 0 && star_s)
        star_s->setText(ServerShared::HeroQualityLevelExtensions::parseQualityLevel(quality) + "  ");
}

void FeaturedHeroFigure::Show(const std::string& figure, engine::Node* parent, bool unnamed_fallback) {
    // The name alone is not enough: before anything is built it is empty and would match an
    // unnamed figure, and the fallback would never appear.
    if (spine && name == figure) return;
    // The old figure goes even when nothing replaces it, as with a null parent.
    Destroy();
    if (!parent || (figure.empty() && !unnamed_fallback)) return;
    spine = Tavrel::SpineManager::getInstance().getSpine(figure, parent);
    name = figure;
}

void FeaturedHeroFigure::Destroy() {
    Tavrel::SpineManager::destroySpine(spine);
    name.clear();
}
