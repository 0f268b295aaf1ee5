#pragma once
// The community pop-up: each button opens one of the game's community pages in the device browser. The
// Korean edition shows its own pages, no chat-community row and a closed-up layout. The addresses are
// settings ("community.*").

#include "CommunityLinkUrlUIDialogGen.h"

class CommunityLinkUrlUIDialog : public UICodeGenerate::CommunityLinkUrlUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "CharacterSetting/CommunityLinkUrlUIDialog";

  protected:
    void OnAwake() override;
    void _OnClickButton_FaceBook() override;
    void _OnClickButton_Discord() override;
    void _OnClickButton_Instgram() override;
};
