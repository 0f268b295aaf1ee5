/*
 * Fixes the layout for the edition once, on awake, and looks up the page address anew at each tap.
 * Every button goes through one helper that picks between a general and a Korean settings key.
 */
#include "Game/Player/ui/CommunityLinkUrlUIDialog.h"

#include "Game/Common/PackageUtils.h"
#include "Game/Common/PictureUtils.h"
#include "engine/core/Settings.h"
#include "engine/text/Text.h"
#include "framework/ui/UIManager.h"
#include "platform/AppInfo.h"

namespace {
const Tavrel::ScreenClass<CommunityLinkUrlUIDialog> kCommunity{CommunityLinkUrlUIDialog::PREFAB_PATH};

void openSetting(const char* general, const char* korean) {
    std::string url = engine::Settings::instance().getString(Utils::IsKorPackage() ? korean : general);
    // A setting that is empty makes the button do nothing.
    if (!url.empty()) platform::openUrl(url);
}
}  // namespace

void CommunityLinkUrlUIDialog::OnAwake() {
    CommunityLinkUrlUIDialogGen::OnAwake();
    bool kor = Utils::IsKorPackage();
    if (kor) {
        // Hides the button's parent, so the whole row goes and not just the button.
        c_button_discord->node()->parent()->setActive(false);
        // The Korean edition reuses the Instagram button for its Naver cafe, so the label here and
        // the Korean key in that button's handler belong together.
        if (auto label = c_button_instgram->node()->getComponentInChildren<engine::Text>())
            label->setText("네이버 카페");
    }
    std::string icons = std::string(Utils::kPictureRoot) + "Icon/Community/";
    c_icon_common->setSprite(Utils::loadSprite(icons + "common.png", ownerKey()));
    c_icon_kor->setSprite(Utils::loadSprite(icons + "kor.png", ownerKey()));
    c_icon_kor->node()->setActive(kor);
    c_icon_common->node()->setActive(!kor);
}

void CommunityLinkUrlUIDialog::_OnClickButton_FaceBook() {
    CommunityLinkUrlUIDialogGen::_OnClickButton_FaceBook();
    openSetting("community.facebook", "community.facebook_kor");
}

void CommunityLinkUrlUIDialog::_OnClickButton_Discord() {
    CommunityLinkUrlUIDialogGen::_OnClickButton_Discord();
    // Both keys are the same because the Korean edition hides this row.
    openSetting("community.discord", "community.discord");
}

void CommunityLinkUrlUIDialog::_OnClickButton_Instgram() {
    CommunityLinkUrlUIDialogGen::_OnClickButton_Instgram();
    openSetting("community.instagram", "community.naver_cafe");
}
