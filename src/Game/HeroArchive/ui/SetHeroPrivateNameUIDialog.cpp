/*
 * Lets the player type a new name for one hero and sends it off after local checks. OnShowDialog
 * stores the hero id, builds the tip about the rename interval and puts the current name in the
 * input field. The ok button passes the text through Check and acts on the key that comes back: it
 * does nothing, shows the refusal and stays open, or sends the request and closes.
 */
#include "Game/HeroArchive/ui/SetHeroPrivateNameUIDialog.h"

#include <fmt/format.h>

#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/Heroes.h"
#include "Game/HeroArchive/FavorabilityProxy.h"
#include "engine/text/Text.h"
#include "engine/ui/InputField.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "framework/ui/text/ShieldWordManager.h"
#include "protocol/GameUtils.h"

namespace {
const Tavrel::ScreenClass<SetHeroPrivateNameUIDialog> kDialog{"HeroFavorability/SetHeroPrivateNameUIDialog"};
constexpr const char* kEvery30Days = "女神名字30日可以修改一次";
constexpr const char* kDaysLeft = "x天后可以修改";
constexpr const char* kEmpty = "-";
}  // namespace

static const Tavrel::ScreenEntry<SetHeroPrivateNameScreen> kSetHeroPrivateNameScreenEntry{
    [](const SetHeroPrivateNameScreen& s) {
        Tavrel::PopUpManager::instance().AddPopUp<SetHeroPrivateNameUIDialog>(
            {.param = s.hero_id, .click_mask_close = false});
    }};

void SetHeroPrivateNameUIDialog::Open(const std::string& hid) {
    Tavrel::PopUpManager::instance().AddPopUp<SetHeroPrivateNameUIDialog>({.param = hid});
}

double SetHeroPrivateNameUIDialog::RemainingDays(int64_t last_rename, int64_t now, int64_t interval) {
    // Whole-number division drops the started hour before the change to days: 130,600 seconds left
    // give 36 hours, shown as 1.5 days, and less than an hour gives 0.
    const int64_t hours = (interval + last_rename - now) / kSecondsPerHour;
    return static_cast<double>(hours) / kHoursPerDay;
}

void SetHeroPrivateNameUIDialog::OnShowDialog(const engine::Any& param) {
    // Stored before the return, so an empty id also makes the ok button do nothing.
    _hero_hid = param.getOr<std::string>("");
    if (_hero_hid.empty()) return;
    HeroRef hero = Heroes::find(_hero_hid);
    FavorabilityInfoPtr record = FavorabilityProxy::getInstance().GetHeroFavorabilityInfo(_hero_hid);
    const int64_t last = record ? record->last_rename_time : 0;
    const int64_t now = Tavrel::TimeUtil::now();
    const int64_t interval = Tavrel::CommonGlobalConfig::Instance().VOWED_HERO_RENAME_INTERVAL;
    std::string tips = Lang::get(kEvery30Days);
    // The end of the interval still counts as inside it. The {:g} format drops trailing zeros,
    // giving 1.5 and not 1.500000.
    if (now - last <= interval)
        tips += Lang::format(kDaysLeft, fmt::format("{:g}", RemainingDays(last, now, interval)));
    if (c_text_free_tips) c_text_free_tips->setText(tips);
    if (c_inputfield_name && hero) c_inputfield_name->setText(hero->name());
}

std::string SetHeroPrivateNameUIDialog::Check(const std::string& text, const std::string& current_name) {
    // Has to come first, because front() below is undefined on an empty string.
    if (text.empty()) return kEmpty;
    if (text.front() == ' ') return "NAME_BLANK_SPACE";
    if (text == current_name) return "NAME_NO_CHANGE";
    if (!Tavrel::ShieldWordManager::getInstance().CheckStringValid(text)) return "CONTENT_CONTAIN_SHIELD_WORD";
    // The maximum itself is allowed: with a limit of 12, a length of 12 passes and 13 is refused.
    if (ServerShared::GameUtils::GetNameLength(text) >
        Tavrel::CommonGlobalConfig::Instance().VOWED_HERO_RENAME_MAX_LENGTH)
        return "ILLEGAL_NAME_LENGTH";
    return {};
}

void SetHeroPrivateNameUIDialog::_OnClickButton_ok() {
    SetHeroPrivateNameUIDialogGen::_OnClickButton_ok();
    if (_hero_hid.empty() || !c_inputfield_name) return;
    HeroRef hero = Heroes::find(_hero_hid);
    const std::string text = c_inputfield_name->text();
    // Without a hero the current name is empty, which cannot match a text that has got past the
    // empty check.
    const std::string refusal = Check(text, hero ? hero->name() : std::string());
    if (refusal == kEmpty) return;
    if (!refusal.empty()) {
        Prompt::autoAlert(Lang::get(refusal));
        return;
    }
    FavorabilityCommand::RequestSetHeroPrivateName(_hero_hid, text);
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
