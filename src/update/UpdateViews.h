#pragma once
// The drawn faces of the update flow's screens. Each view shows the state object of the same name
// (UpdateScreens.h) and hands its button presses to it: the loading bar as a page, the newest open confirm
// dialog and the lobby's download progress dialog on the system pop-up layer. The state
// objects call the present functions when they open or close; while shown, a view follows its state each frame.

#include "ExtraVersionDownloadUIDialogGen.h"
#include "VersionConfirmUIDialogGen.h"
#include "VersionLoadingBarGen.h"
#include "framework/assets/SpineManager.h"

namespace Tavrel {

// Shows or closes the drawn screens to match their state; without a screen registry they do nothing.
void presentLoadingBar();
void presentConfirmDialogs();
void presentDownloadDialog();

namespace views {

class VersionLoadingBar : public UICodeGenerate::VersionLoadingBarGen {
  public:
    // The welcome figure that stands on the loading bar.
    static constexpr const char* kHeroFigure = "HELLO";

    VersionLoadingBar() { wantUpdate(true); }
    ISpineHero* hero() const { return _spine_hero; }

  protected:
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    void OnDestroyed() override;
    void update() override;
    void _OnClickbutton_customer_service() override;

  private:
    void sync();
    ISpineHero* _spine_hero = nullptr;
};

class VersionConfirmUIDialog : public UICodeGenerate::VersionConfirmUIDialogGen {
  public:
    VersionConfirmUIDialog() { wantUpdate(true); }

  protected:
    void update() override;
    void _OnClickButton_confirm() override;
    void _OnClickButton_cancel() override;
    void _OnClickButton_close() override;

  private:
    friend void Tavrel::presentConfirmDialogs();
    void sync();
};

class ExtraVersionDownloadUIDialog : public UICodeGenerate::ExtraVersionDownloadUIDialogGen {
  public:
    ExtraVersionDownloadUIDialog() { wantUpdate(true); }

  protected:
    void update() override;
    void _OnClickButton_confirm() override;
    void _OnClickButton_close() override;
    void _OnClickButton_cancel() override;
    void OnHideDialog() override;

  private:
    friend void Tavrel::presentDownloadDialog();
    void sync();
};

}  // namespace views
}  // namespace Tavrel
