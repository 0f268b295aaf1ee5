#pragma once
// The Korean regional edition: a full-screen waiting picture shown for a fixed time before the login scene, and
// the one-time agreement to the terms, remembered in the player preferences.

#include <functional>

#include "KorWaittingUIDialogGen.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "framework/core/Singleton.h"

class KorWaittingUIDialog : public UICodeGenerate::KorWaittingUIDialogGen {};

class KorWaittingCtroller {
  public:
    // Shows the waiting picture for time seconds of game time, then runs call_back.
    static void ShowDialog(float time, std::function<void()> call_back);
};

class KorAgreement : public Singleton<KorAgreement>, public engine::Object {
  public:
    static constexpr const char* Key_KorAgreement = "KorAgreement";

    // Runs agree_event at once when the terms were agreed to before, else asks; true in every case.
    bool OpenKorAgreement(std::function<void()> agree_event);
    void ButtonEventYes();
    void ButtonEventNO();
    void OpenLinkURL(const std::string& txt);

  private:
    std::function<void()> _agree_event;
};
