// Tabs whose panel is still to come show their banner and countdown.
#include "Game/Holiday/ui/HolidayPanel.h"
#include "PanelHolidayCelebrationUITplGen.h"
#include "PanelHolidayChallengeBossUITplGen.h"
#include "PanelHolidayCopyCelebrationUITplGen.h"
#include "PanelHolidayCopyChallengeBossUITplGen.h"
#include "PanelHolidayCopySummonByDropUITplGen.h"
#include "PanelHolidayCopySummonExchangeUITplGen.h"
#include "PanelHolidaySummonByDropUITplGen.h"
#include "PanelHolidaySummonExchangeUITplGen.h"

namespace {

// Works over any generated binding that has both c_image_banner and c_text_count_down; the base
// supplies the redraw on event info and the tick each second.
template <class Gen>
class PlainPanel : public HolidayPanel<Gen> {
  protected:
    void Redraw() override { this->event().proxy.SetBanner(this->c_image_banner.get(), this->tab()); }
    engine::Text* CountDownLabel() override { return this->c_text_count_down.get(); }
};

using Tab = ActivityHolidayTab;
using E = HolidayEventId;

// Name must match a generated class with the suffix Gen: PanelHolidayCelebrationUITpl derives from
// PanelHolidayCelebrationUITplGen and is registered by the constant kPanelHolidayCelebrationUITpl.
#define HOLIDAY_PLAIN_PANEL(Name, event, tab)                     \
    class Name : public PlainPanel<UICodeGenerate::Name##Gen> {}; \
    const HolidayPanelClass<Name> k##Name{event, tab};

// The registry keeps one maker per event and tab. When a tab gets a panel of its own, its line
// here must go, or whichever registration runs last wins, and that order is not fixed between
// source files.
HOLIDAY_PLAIN_PANEL(PanelHolidayCelebrationUITpl, E::HOLIDAY, Tab::CELEBRATION)
HOLIDAY_PLAIN_PANEL(PanelHolidayChallengeBossUITpl, E::HOLIDAY, Tab::CHALLENGE_BOSS)
HOLIDAY_PLAIN_PANEL(PanelHolidaySummonByDropUITpl, E::HOLIDAY, Tab::DROP_SUMMON)
HOLIDAY_PLAIN_PANEL(PanelHolidaySummonExchangeUITpl, E::HOLIDAY, Tab::SUMMON_EXCHANGE)
HOLIDAY_PLAIN_PANEL(PanelHolidayCopyCelebrationUITpl, E::COPY, Tab::CELEBRATION)
HOLIDAY_PLAIN_PANEL(PanelHolidayCopyChallengeBossUITpl, E::COPY, Tab::CHALLENGE_BOSS)
HOLIDAY_PLAIN_PANEL(PanelHolidayCopySummonByDropUITpl, E::COPY, Tab::DROP_SUMMON)
HOLIDAY_PLAIN_PANEL(PanelHolidayCopySummonExchangeUITpl, E::COPY, Tab::SUMMON_EXCHANGE)

}  // namespace
