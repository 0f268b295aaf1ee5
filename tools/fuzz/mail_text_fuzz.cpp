// Mail as the server sends it: the mailbox list, whose titles the rows resolve and cut, and a letter's body,
// resolved by language, its escaped line breaks made breaks and shown through the letter's link text, which
// strips the markup and measures each link once the text is laid out. Both come over the client's HTTP road to
// the mailbox and the letter as a player opens them; whatever they hold, the screens stay usable.
#include "Game/Mail/MailProxy.h"
#include "Game/Mail/ui/MailScreens.h"
#include "ReplyRoad.h"
#include "app/LayoutTemplates.h"

namespace {

class Mailbox : public fuzz::ReplyRoad {
  public:
    Mailbox() {
        close_dialogs = false;
        // The packed layouts, their pictures and the link text's element, as the game builds its screens.
        app::installLayoutTemplates();
        MailUIDialog::Open("");
        playertest::frames(2);
    }

    // Opens the first mail of the list as a tap on its row does, or shows it again in the open letter.
    static void openFirst() {
        const auto& mails = MailProxy::getInstance().mail_list();
        if (mails.empty()) return;
        if (MailContentUIDialog* letter = MailContentUIDialog::Instance();
            letter && Tavrel::PopUpManager::instance().IsShow(letter))
            return letter->updateMailInfo(mails.front());
        Tavrel::PopUpManager::instance().AddPopUp<MailContentUIDialog>({mails.front(), true, true, 0.5f});
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Mailbox mailbox;
    static const std::vector<fuzz::Request> requests = {
        {"mailbox", [] { MailCommand::fetchMailList(); }},
        {"letter", [] { Mailbox::openFirst(); }},
    };
    // After each reply the screens lay out and draw what they show: the letter measures its links then.
    mailbox.play(requests, data, size, [] {
        playertest::frames(1);
        fuzz::ReplyRoad::buildMeshes();
    });
    return 0;
}
