// Profile changes on the game server, mirrored into the record only after the server agrees.

#include <charconv>

#include "Game/Player/Avatars.h"
#include "Game/Player/User.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/LocalData.h"
#include "framework/net/GameService.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/CommentGuideUIDialog.h"
#include "protocol/GameUtils.h"

namespace {

constexpr const char* kShopCommentKey = "shop_comment";

// The review pop-up's rate button records the answer in the account's prompt record.
const bool kReviewAnswer = [] {
    // The initializer runs for its side effect while this source file's statics are set up, so no
    // login or UI code has to make this call; the bool only gives the lambda something to
    // initialize.
    CommentGuideUIDialog::setSaveComment(&User::saveComment);
    return true;
}();

// The owner of the change callbacks that carry the changed value.
class UserChangeRequests : public engine::Object {
  public:
    // `User` has no instances, so this object, built on first use and kept until program exit,
    // serves as the owner the callbacks below are tied to.
    static UserChangeRequests& instance() {
        static UserChangeRequests requests;
        return requests;
    }
};

// The five server requests below go through here. The record changes only inside `success`, so a
// caller that reads a field right after the call still sees the old value.
void post(const std::string& path, const Tavrel::HttpForm& form, User::Action success) {
    GameService::HttpPost(path, form, std::move(success), {}, true, false, true);
}

void toast(std::string_view key) { Prompt::autoAlert(Lang::get(key)); }

}  // namespace

void User::changeFace(int32_t skin_id) {
    auto& owner = UserChangeRequests::instance();
    post("lobby/out/change_face", packHttpParam({{"hero_cfg_id", skin_id}}), {&owner, [skin_id] {
                                                                                  auto picture =
                                                                                      Avatars::faceOf(skin_id);
                                                                                  // Without a picture for the skin, `face` keeps its
                                                                                  // old value and no event fires.
                                                                                  if (!picture) return;
                                                                                  face = *picture;
                                                                                  observer.update(OBSERVER_FACE_CHANGE);
                                                                              }});
}

void User::changeLobbyShowHero(int32_t skin_id) {
    auto& owner = UserChangeRequests::instance();
    post("lobby/out/change_show_hero", packHttpParam({{"hero_cfg_id", skin_id}}),
         {&owner, [skin_id] {
              // Stored as plain decimal text, the skin form of this field: skin 2001 becomes
              // "2001", while a hero would read like "1000.png".
              lobby_show_hero = std::to_string(skin_id);
              observer.update(OBSERVER_LOBBY_SHOW_HERO_CHANGE);
          }});
}

void User::changeName(const std::string& new_name, Action callback) {
    // A name of exactly the maximum length passes. A longer one sends no request and never runs
    // `callback`.
    if (ServerShared::GameUtils::GetNameLength(new_name) >
        Tavrel::CommonGlobalConfig::Instance().USER_NAME_LENGTH_MAX) {
        toast("USER_NAME_LENGTH_MAX");
        return;
    }
    auto& owner = UserChangeRequests::instance();
    // Both captures are copies, because the caller's string may be gone by the time the reply
    // arrives.
    post("lobby/out/change_name", packHttpParam({{"name", new_name}}), {&owner, [new_name, callback] {
                                                                            name = new_name;
                                                                            has_change_name = true;
                                                                            observer.update(OBSERVER_NAME_CHANGE);
                                                                            // Runs last, so it sees the new name after the
                                                                            // observers have been told; the default argument
                                                                            // leaves it empty, hence the test.
                                                                            if (callback) callback();
                                                                        }});
}

void User::changeSignature(const std::string& text) {
    auto& owner = UserChangeRequests::instance();
    post("lobby/out/change_signature", packHttpParam({{"signature", text}}),
         {&owner, [text] {
              signature = text;
              observer.update(OBSERVER_SIGNATURE_CHANGE);
              toast("CHANGE_SUCCESS");
          }});
}

void User::exchangeGiftCode(const std::string& code) {
    post("lobby/out/gift_code_exchange", packHttpParam({{"gift_code_id", code}}), {});
}

void User::changeLevel(const std::string& text) {
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number: "12" gives 12, while "12a", "+5", empty text and a value
    // beyond 32 bits all become 0 and are refused below along with real zeros and negatives.
    if (error != std::errc() || end != text.data() + text.size()) value = 0;
    if (value < 1) {
        toast("INVALID_PARAM");
        return;
    }
    level = value;
    toast("SUCCESS");
    observer.update(OBSERVER_LEVEL_CHANGE);
}

void User::saveComment() {
    auto& store = Tavrel::LocalData::getInstance();
    std::string old = store.getString(kShopCommentKey);
    size_t first = old.find_first_not_of('0');
    // Leading zeros are dropped before the 1 goes in front: an empty record or "000" becomes "1",
    // and "0020" becomes "120".
    store.setString(kShopCommentKey, "1" + (first == std::string::npos ? std::string() : old.substr(first)));
}
