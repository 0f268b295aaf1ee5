// Gallery samples of the mail screens: the list shows the sample player's mailbox as fetched at login; the
// letter opens on its first mail that has items to claim, as a click on its row opens it.
#include "Game/Mail/MailProxy.h"
#include "Game/Mail/ui/MailScreens.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"

GALLERY_SAMPLE(MailContentUIDialog) {
    const auto& mails = MailProxy::getInstance().mail_list();
    MailRef shown = mails.empty() ? nullptr : mails.front();
    for (const auto& mail : mails)
        if (!mail->attachment().empty() && !mail->gained()) {
            shown = mail;
            break;
        }
    if (!shown) return;
    // Over the list, whose row opens it.
    MailUIDialog::Open();
    Tavrel::PopUpManager::instance().AddPopUp<MailContentUIDialog>({shown, true, true, 0.5f});
}
