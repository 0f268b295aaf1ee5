#pragma once
// The vow with one hero: the two conditions (favor at the vow threshold, a vow ring in the bag) or, once vowed,
// the vowed view. Opened as a pop-up with the hero id (a string); a successful vow closes it.

#include <string>

#include "HeroVowUIDialogGen.h"

class HeroVowUIDialog : public engine::FreshCloneable<HeroVowUIDialog, UICodeGenerate::HeroVowUIDialogGen> {
  public:
    static void Open(const std::string& hid);

    void OnAwake() override;
    void OnDestroyed() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void _Close(const engine::Any& = {});

  protected:
    void _OnClickbutton_vow() override;

  private:
    void _Refresh();
    std::string _hero_hid;
};
