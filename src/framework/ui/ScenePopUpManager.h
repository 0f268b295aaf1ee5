#pragma once
// Dialogs that wait their turn: greeting pop-ups after login, previews, confirmations. Requests are queued by
// exclusive level (higher wins), optionally limited to some pages, and at most one queued dialog is shown at a
// time: the best request allowed on the page now on top. A higher request displaces the shown one (hidden
// without its close hooks and queued again); a page change hides a shown dialog not allowed on the new page.
// When a dialog closes, waiting requests for the same class are dropped and the next best is shown.
//
//   ScenePopUpManager::Create<SignInUIDialog>({}, level).Limit<LobbyUIScene>().Show();
//
// Requests of equal level leave the queue in the order the max-heap gives, not in the order they came.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "framework/core/MaxHeap.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace Tavrel {

enum class DialogExclusiveLevel {
    LOW = -1,
    NORMAL = 0,
    EVENT_ANIMALS = 1,
    USER_BACK = 2,
    HERO_PRACTICE = 3,
    SKIN_GIFTBAG = 4,
    FIRST_CHARGE = 5,
    GODDESS_LOAD = 6,
    GROW_UP = 7,
    SEVEN_DAY_IN = 8,
    EVENT_SUMMON = 9,
    SHOU_CHONG = 10,
    BING_LONG = 11,
    EVENT_LIMIT_SUMMON = 12,
    SIGN_IN = 13,
    COUNTRY_WAR_PREVIEW = 14,
    LOGI_FACE = 15,
    CONFIRM_DEFAULT = 16,
};

constexpr int ToInt(DialogExclusiveLevel level) { return static_cast<int>(level); }

class ScenePopUpManager : public engine::Object {
  public:
    struct Data {
        bool valid = true;
        std::string type;
        PopUpOptions options;
        int exclusive_level = 0;
        std::vector<std::string> scene_names;

        // Limits the request to a page class (any number of calls).
        Data& Limit(std::string_view sceneClass) {
            scene_names.emplace_back(bareClassName(sceneClass));
            return *this;
        }
        template <class T>
        Data& Limit() {
            return Limit(screenClassName<T>());
        }
        // Queues the request and runs the show check.
        void Show();
        UIDialog* tpl() const { return dynamic_cast<UIDialog*>(UIManager::instance().LoadUI(type)); }
        int CompareTo(const Data& other) const { return exclusive_level - other.exclusive_level; }

        std::weak_ptr<Data> self;
    };
    using Request = std::shared_ptr<Data>;

    static ScenePopUpManager& instance();

    static Data& Create(std::string_view dialogClass, PopUpOptions options = {}, int exclusive_level = 0);
    template <class T>
    static Data& Create(PopUpOptions options = {}, int exclusive_level = 0) {
        return Create(screenClassName<T>(), std::move(options), exclusive_level);
    }
    template <class T>
    static Data& Create(PopUpOptions options, DialogExclusiveLevel level) {
        return Create(screenClassName<T>(), std::move(options), ToInt(level));
    }

    // The request whose dialog is shown now, or null.
    const Data* shown() const { return _cur_showed_dialog_data.get(); }
    void queue(const Request& request);
    // Forgets every request, waiting, being built or shown; a dialog on screen stays there as a plain pop-up.
    void clear();

  private:
    ScenePopUpManager();
    // Higher levels first; equal levels keep the heap's own order.
    struct LowerLevel {
        bool operator()(const Request& a, const Request& b) const { return a->CompareTo(*b) < 0; }
    };
    using MaxHeap = Tavrel::MaxHeap<Request, LowerLevel>;

    void _CheckShow();
    void _CheckHide();
    void _CheckNextShowDialog(const std::string& closed);
    void displaceShown();
    void dropFromWaiting(const Request& request);
    void listenOnce();

    Request _cur_showed_dialog_data;
    std::map<std::string, std::vector<Request>> _waiting;
    std::map<std::string, MaxHeap> _heaps;
    std::vector<Request> created_;
    bool listening_ = false;
};

}  // namespace Tavrel
