// The armour tab of another player's hero: its pieces and relic from the server's reply. Apart from the panels, so
// that only this source reads the player's schema.
#include <vector>

#include "Game/Armor/HeroArmor.h"
#include "Game/Armor/ui/ArmorPanels.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/widgets/HeroPageTabs.h"
#include "Game/Relic/RelicInfo.h"
#include "UserProtocol.pb.h"

namespace {

// The relic slot is locked below the owner's level.
const HeroViewTab kArmorView{HeroConst::TAB_ARMOR, &HeroPageTabs::bindOn<PanelArmorViewUITpl>,
                             [](Tavrel::UITemplate& shown, const OtherHeroView& view) {
                                 auto* panel = dynamic_cast<PanelArmorViewUITpl*>(&shown);
                                 if (!panel) return;
                                 panel->UpdateRelicLock(view.owner.level());
                                 std::vector<HeroArmorPtr> armors;
                                 for (const auto& info : view.reply.armor_infos()) {
                                     auto armor = HeroArmorPtr::make();
                                     armor->unpack(info);
                                     armors.push_back(armor);
                                 }
                                 RelicInfoPtr relic;
                                 if (view.reply.has_relic_info() && !view.reply.relic_info().relic_id().empty()) {
                                     relic = RelicInfoPtr::make();
                                     relic->FromProto(view.reply.relic_info());
                                 }
                                 panel->UpdateHeroArmors(armors, view.hero, relic);
                             }};

}  // namespace
