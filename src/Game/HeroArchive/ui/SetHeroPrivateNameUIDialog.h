#pragma once
// Renames a vowed hero. The name is checked here (not blank at the start, changed, no shielded word, not too
// long) and sent through the favorability feature; the dialog closes at once. The rename interval is only
// shown, never enforced here. Opened with the hero id (text).

#include <cstdint>
#include <memory>
#include <string>

#include "SetHeroPrivateNameUIDialogGen.h"
#include "engine/core/Any.h"

class SetHeroPrivateNameUIDialog
    : public engine::FreshCloneable<SetHeroPrivateNameUIDialog, UICodeGenerate::SetHeroPrivateNameUIDialogGen> {
  public:
    static constexpr int64_t kSecondsPerHour = 3600;
    static constexpr double kHoursPerDay = 24.0;
    static void Open(const std::string& hid);

    void OnShowDialog(const engine::Any& param = {}) override;
    // The refusal key of a name, empty when it passes; "-" for an empty name, which is simply ignored.
    static std::string Check(const std::string& text, const std::string& current_name);
    // The remaining days shown for a rename made at last_rename, now and the interval in seconds.
    static double RemainingDays(int64_t last_rename, int64_t now, int64_t interval);

  protected:
    void _OnClickButton_ok() override;

  private:
    std::string _hero_hid;
};
