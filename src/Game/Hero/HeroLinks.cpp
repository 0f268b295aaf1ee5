// The links that lead into the hero page: each tab stands behind its own gates.

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "engine/util/Number.h"
#include "framework/ui/ScreenEntry.h"

namespace {

using ServerShared::LevelOpenID;
namespace F = ServerShared::FunctionName;

// Answers whether the player may enter a tab; the gates used are the prompting variants, so the
// caller needs no message of its own on false. Tabs without a case, the first-tab fallback of a
// non-numeric parameter included unless it has one, are open.
bool tabOpen(int tab) {
    auto levelGate = [](LevelOpenID id, const std::string& name) {
        return Utils::CheckFunctionAndLevelOpenAndPrompt(static_cast<int>(id), name);
    };
    switch (tab) {
        case HeroConst::TAB_TRAIN:
            return levelGate(LevelOpenID::HERO_TRAIN, F::HERO_TRAIN);
        case HeroConst::TAB_SKILL:
            // The awake gate comes first, and when it fails && skips the skill gate, so at most
            // one of the two can prompt.
            return Utils::CheckFunctionOpenAndPrompt(F::HERO_AWAKE) && Utils::CheckFunctionOpenAndPrompt(F::HERO_SKILL);
        case HeroConst::TAB_GEM:
            return levelGate(LevelOpenID::GEM, F::HERO_GEM);
        case HeroConst::TAB_SPECIAL_ARMOR:
            return levelGate(LevelOpenID::HERO_SPECIAL_ARMOR, F::HERO_SPECIAL_ARMOR);
        default:
            return true;
    }
}

// Opens at the main hero; a parameter that is not a number opens the first tab.
const LinkUtils::Route kHero{LinkType::GOTO_HERO, [](const std::string& param) {
                                 auto main = HeroProxy::getInstance().getMainHero();
                                 if (!main || main->cid == 0) return;
                                 if (!tabOpen(engine::tryParseNumber<int>(param).value_or(0))) return;
                                 // Chosen before the screen opens, because this overload sends no
                                 // HERO_SHOW_CHANGE that an open screen could react to.
                                 HeroProxy::getInstance().setShowHero(main->cid);
                                 Tavrel::openScreen(HeroScreen{param});
                             }};

}  // namespace
