// The help entries: fetched once, shown by id, with the Japanese body only in Japanese.

#include "Game/Lobby/FaqManager.h"
#include "Game/Lobby/ui/FaqUIDialog.h"
#include "Game/Lobby/ui/LobbyUIScene.h"
#include "LobbyKit.h"
#include "framework/ui/SceneManager.h"

using namespace lobbytest;

namespace {

// One entry, with id 12. Its line break is the two characters backslash and n, as the data carries
// it, not a real newline.
ProtoMessage::MsgFaqConfigResult entries() {
    ProtoMessage::MsgFaqConfigResult result;
    auto* entry = result.add_configs();
    entry->set_faq_id(12);
    entry->set_title("Arena rules");
    entry->set_jp("毎日5回挑戦できます。\\n順位は22時に確定します。");
    return result;
}

class Faq : public LobbyKit {
  protected:
    void language(const char* lang) { Tavrel::uiHost().setLocalString("Lang", lang); }
};

TEST_F(Faq, JapaneseShowsTheBodyWithItsLineBreaks) {
    language("JP");
    // The result goes straight to the handler, so no request has to be answered first.
    FaqManager::Instance()._OnResultFaqConfig(entries());
    // The two-character break has become a real newline here.
    EXPECT_EQ(FaqManager::Instance().GetFaqContent(12), "毎日5回挑戦できます。\n順位は22時に確定します。");
    // An id without an entry gives an empty title instead of failing.
    EXPECT_EQ(FaqManager::Instance().GetFaqTitle(13), "");
    Tavrel::SceneManager::instance().pushScene<LobbyUIScene>();
    FaqUIDialog::Open(12);
    auto texts = textsUnder(FaqUIDialog::Instance->node());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Arena rules"), texts.end());
    shot("faq.png");
}

TEST_F(Faq, OtherLanguagesShowTheTitleOnly) {
    language("EN");
    FaqManager::Instance()._OnResultFaqConfig(entries());
    EXPECT_EQ(FaqManager::Instance().GetFaqTitle(12), "Arena rules");
    // The entry does carry a Japanese body; it is held back because the language is EN.
    EXPECT_EQ(FaqManager::Instance().GetFaqContent(12), "");
}

}  // namespace
