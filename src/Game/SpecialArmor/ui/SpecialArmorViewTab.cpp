// The special armour tab of another player's hero, from the server's reply. Apart from the panels, so that only
// this source reads the player's schema.
#include <vector>

#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/widgets/HeroPageTabs.h"
#include "Game/SpecialArmor/ui/SpecialArmorPanels.h"
#include "UserProtocol.pb.h"

namespace {

const HeroViewTab kSpecialArmorView{HeroConst::TAB_SPECIAL_ARMOR, &HeroPageTabs::bindOn<PanelSpecialArmorViewUITpl>,
                                    [](Tavrel::UITemplate& shown, const OtherHeroView& view) {
                                        auto* panel = dynamic_cast<PanelSpecialArmorViewUITpl*>(&shown);
                                        if (!panel) return;
                                        std::vector<SpecialArmorPtr> armors;
                                        for (const auto& msg : view.reply.special_armor_infos()) {
                                            auto armor = SpecialArmorPtr::make();
                                            armor->Unpack(msg);
                                            armors.push_back(armor);
                                        }
                                        panel->UpdateHeroShow(view.hero, armors);
                                    }};

}  // namespace
