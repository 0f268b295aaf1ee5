#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "Monkey.h"
#include "NoPushSide.h"
#include "QuietClient.h"
#include "StandinServer.h"

namespace drive {
namespace {

// `count` touchables named `prefix` and their number from 0, in a row from `x` on, `step` apart, at `y`.
void addRow(std::vector<TouchPoint>& out, const std::string& prefix, int count, double x, double step, double y) {
    for (int i = 0; i < count; ++i) out.push_back({prefix + std::to_string(i), x + step * i, y});
}

// A lobby of thirty buttons that open nothing, and `button`.
std::vector<TouchPoint> lobbyAnd(TouchPoint button) {
    std::vector<TouchPoint> out;
    addRow(out, "SceneUIRoot/LobbyUIScene(Clone)/Button_", 30, 20, 1, 100);
    out.push_back(std::move(button));
    return out;
}

// A reward dialog of ten item icons that do nothing and one close button that closes it; the back key opens
// the dialog again, as the game's pages do for their own dialogs. With `blocked`, the close button does
// nothing either.
class RewardDialogClient : public QuietClient {
  public:
    explicit RewardDialogClient(bool blocked) : blocked_(blocked) {}

    void back() override { open_ = true; }
    void tapAt(double x, double y) override {
        if (open_ && !blocked_ && x == kClose.x && y == kClose.y) open_ = false;
    }
    std::vector<TouchPoint> touchables() override {
        if (!open_) return {{"LobbyUIScene/Button_bag", 100, 100}};
        std::vector<TouchPoint> out;
        for (int i = 0; i < 10; ++i) out.push_back({"RewardUIDialog/UIThingUITpl(Clone)", 60.0 + 60 * i, 400});
        out.push_back(kClose);
        return out;
    }
    std::string shownScreens() override {
        return std::string(open_ ? "LobbyUIScene, RewardUIDialog" : "LobbyUIScene") +
               "; top game scene: LobbyGameScene";
    }

  private:
    inline static const TouchPoint kClose{"RewardUIDialog/Button_close", 640, 300};
    bool blocked_;
    bool open_ = true;
};

// The lobby's talk: a badge opens an overlay over the whole lobby that is no screen of its own. The line is typed
// for five seconds (a tap shows it whole), the two answers come in 0.7 s after it, and once an answer's reply is
// shown a tap closes the talk; the back key closes it at once. The lobby's bag button opens a dialog. Each settle
// is one frame of game time.
class TalkOverlayClient : public QuietClient {
  public:
    bool settle(double) override {
        clock_ += 1.0 / 60;
        return true;
    }
    void advance(double seconds) override { clock_ += seconds; }
    void back() override { talk_ = bag_ = false; }
    void tapAt(double x, double y) override {
        std::string hit;
        for (const TouchPoint& t : touchables())
            if (t.x == x && t.y == y) hit = t.path;
        if (!talk_) {
            if (hit.ends_with("/girl_state")) talk_ = true, typedAt_ = clock_ + 5, answered_ = false;
            if (hit.ends_with("/Button_bag")) bag_ = true;
            if (hit.ends_with("/Button_close")) bag_ = false;
            return;
        }
        if (answersShown() && !answered_ && hit.find("/userdialog_") != std::string::npos) {
            answered_ = true, replyAt_ = clock_ + 3;
        } else if (clock_ < typedAt_) {
            typedAt_ = clock_;
        } else if (answered_) {
            if (clock_ < replyAt_)
                replyAt_ = clock_;
            else
                talk_ = false;
        }
    }
    std::vector<TouchPoint> touchables() override {
        const std::string lobby = "SceneUIRoot/LobbyUIScene(Clone)/";
        if (bag_) return {{"PopupManager/BagUIDialog(Clone)/Button_close", 600, 200}};
        if (!talk_) return {{lobby + "girl_state", 300, 500}, {lobby + "Button_bag", 80, 1200}};
        std::vector<TouchPoint> out{{lobby + "LobbyGirlDialogUITpl", 360, 640}};
        if (answersShown() && !answered_) {
            out.push_back({lobby + "LobbyGirlDialogUITpl/userdialog_1", 200, 900});
            out.push_back({lobby + "LobbyGirlDialogUITpl/userdialog_2", 520, 900});
        }
        return out;
    }
    std::string shownScreens() override {
        return std::string(bag_ ? "BagUIDialog, LobbyUIScene" : "LobbyUIScene") + "; top game scene: LobbyGameScene";
    }

  private:
    bool answersShown() const { return clock_ >= typedAt_ + 0.7; }
    double clock_ = 0, typedAt_ = 0, replyAt_ = 0;
    bool talk_ = false, answered_ = false, bag_ = false;
};

// The lobby's many buttons, one of which opens a carousel of five cards on its middle one; the menu docked on
// both pages leads to the lobby. A person sees the middle card and the two beside it; a tap on a side card brings
// it to the middle, and the last card's enter button opens the screen sought, two cards off at first. The back key
// and the close button lead back to the lobby too. Each order is one action, so the action a screen was first
// reached in is its step.
// A client that counts each order of a step (a tap, a drag, a back key, a wait) as one action, so the action a
// screen was first reached in is its step, and hands a tap on one of its touchables to onTap.
class CountingClient : public QuietClient {
  public:
    void back() override {
        ++actions_;
        onBack();
    }
    void advance(double) override { ++actions_; }
    void dragAt(double, double, double, double) override { ++actions_; }
    void tapAt(double x, double y) override {
        ++actions_;
        for (const TouchPoint& t : touchables())
            if (t.x == x && t.y == y) return onTap(t);
    }

  protected:
    virtual void onBack() {}
    virtual void onTap(const TouchPoint&) {}
    int actions_ = 0;
};

class CarouselClient : public CountingClient {
  public:
    static constexpr int kCards = 5, kSought = 4;

    void onBack() override { carousel_ = false; }
    void onTap(const TouchPoint& t) override {
        const std::string_view path = std::string_view(t.path).substr(page().size());
        if (path == "Button_pk") carousel_ = true, focus_ = kCards / 2;
        if (path.starts_with("Menu/") || path == "Button_close") carousel_ = false;
        for (int card = 0; card < kCards; ++card) {
            const std::string name = "Card_" + std::to_string(card);
            if (path == name) focus_ = card;
            if (path == name + "/Button_enter" && card == kSought && !reachedAt_) reachedAt_ = actions_;
        }
    }
    std::vector<TouchPoint> touchables() override {
        std::vector<TouchPoint> out;
        const std::string page = this->page();
        addRow(out, page + "Menu/Button_", 5, 0, 72, 40);
        if (!carousel_) {
            addRow(out, page + "Button_", 36, 20, 1, 100);
            // A row of gifts that open nothing: one kind of thing to a person, however many there are.
            for (int i = 0; i < 8; ++i) out.push_back({page + "Row_gifts/Gift(Clone)", 20.0 + i, 200});
            out.push_back({page + "Button_pk", 70, 146});
            return out;
        }
        for (int card = focus_ - 1; card <= focus_ + 1; ++card) {
            if (card < 0 || card >= kCards) continue;
            const std::string name = page + "Card_" + std::to_string(card);
            const double x = 360.0 + 340 * (card - focus_);
            out.push_back({name, x, 640});
            out.push_back({name + "/Button_enter", x, 420});
        }
        out.push_back({page + "Button_close", 680, 1240});
        return out;
    }
    std::string shownScreens() override {
        return std::string(carousel_ ? "PvpEntranceUIScene" : "LobbyUIScene") + "; top game scene: LobbyGameScene";
    }
    // The action the sought screen was first opened in; 0 while it never was.
    int reachedAt() const { return reachedAt_; }

  private:
    std::string page() const {
        return carousel_ ? "SceneUIRoot/PvpEntranceUIScene(Clone)/" : "SceneUIRoot/LobbyUIScene(Clone)/";
    }
    bool carousel_ = false;
    int focus_ = kCards / 2;
    int reachedAt_ = 0;
};

// A lobby of twenty buttons that open nothing and the docked menu, which opens one of four pages; each page has the
// same menu in its own top bar, under a slot and template of its own, and one button of its own.
// The back key leads to the lobby. A person who has used the menu in the lobby knows it on every page and tries
// the page's own button.
class DockedMenuClient : public QuietClient {
  public:
    static constexpr int kPages = 4, kMenu = 5;

    void back() override { page_ = 0; }
    void tapAt(double x, double y) override {
        for (const TouchPoint& t : touchables()) {
            if (t.x != x || t.y != y) continue;
            if (page_ > 0 && !tried_) {
                tried_ = true;
                ++pagesTried_;
                if (t.path.find("/Button_own_") != std::string::npos) ++ownFirst_;
            }
            const auto menu = t.path.rfind("/Row_buttons/Button_");
            if (menu != std::string::npos) {
                page_ = std::stoi(t.path.substr(menu + 20)) % kPages;
                tried_ = false;
            }
            return;
        }
    }
    std::vector<TouchPoint> touchables() override {
        std::vector<TouchPoint> out;
        const std::string screen = page_ == 0 ? "SceneUIRoot/LobbyUIScene(Clone)/"
                                              : "SceneUIRoot/Page" + std::to_string(page_) + "UIScene(Clone)/";
        const std::string menu = page_ == 0
                                     ? screen + "MainMenu_Slot/MainMenuUITpl(Clone)/Row_buttons/Button_"
                                     : screen + "TopInfo_Slot/Page" + std::to_string(page_) +
                                           "TopUITpl(Clone)/MainMenu_slot/MainMenuUITpl(Clone)/Row_buttons/Button_";
        addRow(out, menu, kMenu, 0, 72, 40);
        if (page_ == 0)
            addRow(out, screen + "Button_", 20, 20, 1, 100);
        else
            out.push_back({screen + "Button_own_" + std::to_string(page_), 300, 600});
        return out;
    }
    std::string shownScreens() override {
        return (page_ == 0 ? std::string("LobbyUIScene") : "Page" + std::to_string(page_) + "UIScene") +
               "; top game scene: LobbyGameScene";
    }
    // Visits of a page with a tap on it, and those whose first tap was on the page's own button.
    int pagesTried() const { return pagesTried_; }
    int ownFirst() const { return ownFirst_; }

  private:
    int page_ = 0;
    bool tried_ = false;  // on this visit of the page
    int pagesTried_ = 0, ownFirst_ = 0;
};

// A lobby of thirty buttons that open nothing and a hero button, which opens the hero page: a dozen tabs and icons
// that open nothing, and its level-up button, two screens from the start. The back key leads to the lobby.
class HeroPageClient : public CountingClient {
  public:
    void onBack() override { page_ = false; }
    void onTap(const TouchPoint& t) override {
        if (t.path.ends_with("/Button_hero")) page_ = true;
        if (t.path.ends_with("/Button_level_up") && !levelledAt_) levelledAt_ = actions_;
    }
    std::vector<TouchPoint> touchables() override {
        if (!page_) return lobbyAnd({"SceneUIRoot/LobbyUIScene(Clone)/Button_hero", 70, 146});
        std::vector<TouchPoint> out;
        addRow(out, "SceneUIRoot/HeroUIScene(Clone)/Toggle_", 12, 20, 1, 300);
        out.push_back({"SceneUIRoot/HeroUIScene(Clone)/Button_level_up", 360, 900});
        return out;
    }
    std::string shownScreens() override {
        return std::string(page_ ? "HeroUIScene" : "LobbyUIScene") + "; top game scene: LobbyGameScene";
    }
    // The action the level-up button was first pressed in; 0 while it never was.
    int levelledAt() const { return levelledAt_; }

  private:
    bool page_ = false;
    int levelledAt_ = 0;
};

// A bag of a dozen item icons that open nothing and a Use button, drawn greyed out (a tap on it does nothing) for
// the first hundred actions, as for goods spent elsewhere, and then offered, as for goods just bought.
class GreyUseClient : public CountingClient {
  public:
    static constexpr int kGreyFor = 100;

    void onTap(const TouchPoint& t) override {
        if (t.path == kUse.path && offered() && !usedAt_) usedAt_ = actions_;
    }
    std::vector<TouchPoint> touchables() override {
        std::vector<TouchPoint> out;
        addRow(out, "PopupManager/BagUIDialog(Clone)/Scene_Bag_Goods_", 12, 20, 1, 300);
        TouchPoint use = kUse;
        use.enabled = offered();
        out.push_back(use);
        return out;
    }
    std::string shownScreens() override { return "BagUIDialog, LobbyUIScene; top game scene: LobbyGameScene"; }
    // Actions from when Use was offered to its first press; 0 while it never was.
    int usedAfter() const { return usedAt_ ? usedAt_ - kGreyFor : 0; }

  private:
    bool offered() const { return actions_ >= kGreyFor; }
    inline static const TouchPoint kUse{"PopupManager/BagUIDialog(Clone)/Layout_buttons/Button_use", 360, 900};
    int usedAt_ = 0;
};

// A page of thirty buttons that open nothing and one that does nothing either until the first hundred actions have
// been played, and then offers something new, which it shows as the game would: the lobby's bag button lights its red
// dot as goods arrive in the bag, or a shard page's compose button, which asked for shards, calls the hero once they
// are held. By then every button has been pressed as often.
class ChangedButtonClient : public CountingClient {
  public:
    enum class Shows { Dot, Label };
    static constexpr int kChangedAt = 100;

    explicit ChangedButtonClient(Shows shows = Shows::Dot) : shows_(shows) {}
    void onTap(const TouchPoint& t) override {
        if (t.path == button().path && changed() && !pressedAt_) pressedAt_ = actions_;
    }
    std::vector<TouchPoint> touchables() override {
        std::vector<TouchPoint> out;
        addRow(out, page() + "Button_", 30, 20, 1, 100);
        out.push_back(button());
        return out;
    }
    std::string shownScreens() override {
        return std::string(shows_ == Shows::Dot ? "LobbyUIScene" : "FragmentSummonUIScene") +
               "; top game scene: LobbyGameScene";
    }
    // Actions from the change to the button's first press after it; 0 while it never was.
    int pressedAfter() const { return pressedAt_ ? pressedAt_ - kChangedAt : 0; }

  private:
    bool changed() const { return actions_ >= kChangedAt; }
    std::string page() const {
        return shows_ == Shows::Dot ? "SceneUIRoot/LobbyUIScene(Clone)/" : "SceneUIRoot/FragmentSummonUIScene(Clone)/";
    }
    TouchPoint button() const {
        if (shows_ == Shows::Dot) {
            TouchPoint bag{page() + "Button_bag", 70, 146};
            bag.dotted = changed();
            return bag;
        }
        TouchPoint compose{page() + "Button_compose", 203, 42};
        compose.label = changed() ? "Summon" : "Get shards";
        return compose;
    }
    Shows shows_;
    int pressedAt_ = 0;
};

// A dialog of a fake client: whether it is open and whether its first visit is over, and the screens shown with it
// open or closed over the screens below.
struct FirstVisitDialog {
    bool open = false, over = false;
    void close() {
        if (open) over = true;
        open = false;
    }
    std::string screens(std::string_view opened, std::string_view closed, std::string_view below) const {
        return std::string(open ? opened : closed) + std::string(below) + "; top game scene: LobbyGameScene";
    }
};

// A lobby whose bag button opens a dialog of eight goods icons that open nothing and a close button, as the bag
// does; the back key closes it too.
class BagVisitClient : public CountingClient {
  public:
    static constexpr size_t kGoods = 8;

    void onBack() override { bag_.close(); }
    void onTap(const TouchPoint& t) override {
        if (!bag_.open) {
            bag_.open = t.path.ends_with("/Button_bag");
            return;
        }
        if (t.path.ends_with("/Button_close")) {
            if (!bag_.over) closedEarly_ = tried_.size() < kGoods;
            return bag_.close();
        }
        if (!bag_.over) tried_.insert(t.path);
    }
    std::vector<TouchPoint> touchables() override {
        if (!bag_.open) return {{"SceneUIRoot/LobbyUIScene(Clone)/Right_Buttons/Button_bag", 360, 400}};
        std::vector<TouchPoint> out;
        addRow(out, "PopupManager/BagUIDialog(Clone)/Scroll_things/Scene_Bag_Goods_", static_cast<int>(kGoods), 60, 60,
               300);
        out.push_back({"PopupManager/BagUIDialog(Clone)/Button_close", 640, 200});
        return out;
    }
    std::string shownScreens() override { return bag_.screens("BagUIDialog, ", "", "LobbyUIScene"); }
    // Whether the first visit of the dialog was ended by its close button while some of its icons were untried.
    bool closedEarly() const { return closedEarly_; }

  private:
    FirstVisitDialog bag_;
    bool closedEarly_ = false;
    std::set<std::string> tried_;  // on the first visit
};

// A codex of twenty buttons that open nothing and six heroes' cards, copies of one template in a list, each naming its
// hero. Counts the actions until every hero's card was tapped.
class HeroCardsClient : public CountingClient {
  public:
    static constexpr int kHeroes = 6;

    void onTap(const TouchPoint& t) override {
        if (t.path.ends_with("/HeroCardUITpl(Clone)")) seen_.insert(t.label);
        if (seen_.size() == kHeroes && !allAt_) allAt_ = actions_;
    }
    std::vector<TouchPoint> touchables() override {
        static const char* const kNames[kHeroes] = {"Arden", "Brisa", "Corin", "Dace", "Elna", "Fenn"};
        std::vector<TouchPoint> out;
        addRow(out, "SceneUIRoot/HeroArchiveUIScene(Clone)/Button_", 20, 20, 1, 100);
        for (int i = 0; i < kHeroes; ++i) {
            TouchPoint card{"SceneUIRoot/HeroArchiveUIScene(Clone)/Scroll/Content/HeroCardUITpl(Clone)", 100.0 + 90 * i,
                            600};
            card.label = kNames[i];
            out.push_back(card);
        }
        return out;
    }
    std::string shownScreens() override { return "HeroArchiveUIScene; top game scene: LobbyGameScene"; }
    // The action by which every hero's card had been tapped; 0 while some never was.
    int allTappedAt() const { return allAt_; }

  private:
    std::set<std::string> seen_;
    int allAt_ = 0;
};

// A lobby of thirty-one buttons that open nothing. Counts the taps, drags and back keys, and of them the taps where
// no button is and the drags.
class LobbyClient : public CountingClient {
  public:
    void onBack() override { ++steps_; }
    void dragAt(double, double, double, double) override { ++steps_, ++loose_; }
    void tapAt(double x, double y) override {
        ++steps_;
        const std::vector<TouchPoint> shown = touchables();
        if (std::none_of(shown.begin(), shown.end(), [&](const TouchPoint& t) { return t.x == x && t.y == y; }))
            ++loose_;
    }
    std::vector<TouchPoint> touchables() override {
        std::vector<TouchPoint> out;
        addRow(out, "SceneUIRoot/LobbyUIScene(Clone)/Button_", 31, 20, 1, 100);
        return out;
    }
    std::string shownScreens() override { return "LobbyUIScene; top game scene: LobbyGameScene"; }
    double looseShare() const { return static_cast<double>(loose_) / steps_; }

  private:
    int steps_ = 0, loose_ = 0;
};

// The codex: twelve heroes' cards never tapped, one of which lights its red dot, as the card of a hero whose shards
// are all held does. Notes the first card tapped.
class DottedCardClient : public CountingClient {
  public:
    static constexpr int kCards = 12, kDotted = 7;

    void onTap(const TouchPoint& t) override {
        if (first_.empty() && t.path.find("/HeroArchiveIconUITpl") != std::string::npos) first_ = t.path;
    }
    std::vector<TouchPoint> touchables() override {
        std::vector<TouchPoint> out;
        for (int i = 0; i < kCards; ++i) {
            TouchPoint card{kPage + std::to_string(1001 + i) + "/Button_click", 60.0 + 50 * i, 600};
            card.dotted = i == kDotted;
            out.push_back(card);
        }
        return out;
    }
    std::string shownScreens() override { return "HeroArchiveUIScene; top game scene: LobbyGameScene"; }
    // Whether the first card tapped was the one with the dot.
    bool dottedFirst() const { return first_ == kPage + std::to_string(1001 + kDotted) + "/Button_click"; }

  private:
    inline static const std::string kPage = "SceneUIRoot/HeroArchiveUIScene(Clone)/Column/HeroArchiveIconUITpl";
    std::string first_;
};

// A page of twelve buttons never tapped and one more, the one sought; none opens anything. On a hero page the one
// sought is its level-up, drawn in the accent colour; in a shop the twelve are its rows' Buy buttons, all drawn in
// it, and the one sought is not. Counts the taps on the page until the one sought was pressed.
class AccentButtonClient : public CountingClient {
  public:
    static constexpr int kButtons = 12;
    explicit AccentButtonClient(bool shop) : shop_(shop) {}

    void onTap(const TouchPoint& t) override {
        if (pressedAt_) return;
        ++taps_;
        if (t.path == kSought) pressedAt_ = taps_;
    }
    std::vector<TouchPoint> touchables() override {
        std::vector<TouchPoint> out;
        addRow(out, "SceneUIRoot/PageUIScene(Clone)/Button_", kButtons, 20, 30, 600);
        for (TouchPoint& t : out) t.accent = shop_;
        TouchPoint sought{kSought, 360, 900};
        sought.accent = !shop_;
        out.push_back(sought);
        return out;
    }
    std::string shownScreens() override { return "PageUIScene; top game scene: LobbyGameScene"; }
    // Whether the one sought was among the first three things tapped.
    bool pressedEarly() const { return pressedAt_ > 0 && pressedAt_ <= 3; }

  private:
    inline static const std::string kSought = "SceneUIRoot/PageUIScene(Clone)/Button_sought";
    bool shop_;
    int taps_ = 0, pressedAt_ = 0;
};

// A bag of eight goods, each of which opens its detail: the goods' icon, its name, its text and a Sell button, which
// do nothing, and its Use. A tap beside the detail, a drag or the back key closes it, as a tap on a dialog's mask
// does. Counts the runs whose first detail had its Use pressed before it was closed.
class GoodsDetailClient : public CountingClient {
  public:
    void onBack() override { detail_.close(); }
    void dragAt(double, double, double, double) override {
        ++actions_;
        detail_.close();
    }
    void tapAt(double x, double y) override {
        const std::vector<TouchPoint> shown = touchables();
        if (std::none_of(shown.begin(), shown.end(), [&](const TouchPoint& t) { return t.x == x && t.y == y; })) {
            ++actions_;
            return detail_.close();
        }
        CountingClient::tapAt(x, y);
    }
    void onTap(const TouchPoint& t) override {
        if (!detail_.open) {
            detail_.open = t.path.find("/Scene_Bag_Goods_") != std::string::npos;
            return;
        }
        if (t.path.ends_with("/Button_use") && !detail_.over) used_ = true;
    }
    std::vector<TouchPoint> touchables() override {
        std::vector<TouchPoint> out;
        if (!detail_.open) {
            addRow(out, "PopupManager/BagUIDialog(Clone)/Scroll_things/Scene_Bag_Goods_", 8, 60, 60, 300);
            return out;
        }
        const std::string dialog = "PopupManager/BagPropsDetailUIDialog(Clone)/";
        for (const char* name : {"UIThingUITpl", "Text_name", "Text_content", "Button_sell", "Button_use"})
            out.push_back({dialog + name, 360, 500.0 + 60 * out.size()});
        return out;
    }
    std::string shownScreens() override {
        return detail_.screens("BagUIDialog, DialogBagGoodsInfo", "BagUIDialog", ", LobbyUIScene");
    }
    bool usedOnFirstVisit() const { return used_; }

  private:
    FirstVisitDialog detail_;
    bool used_ = false;
};

// A lobby whose reward button opens a dialog of three item icons that open nothing, with no close button: only the
// back key closes it. Counts the visits of the dialog and the steps each stayed on it once its icons were all tried.
class SeenDialogClient : public CountingClient {
  public:
    void onBack() override {
        if (open_) ++visits_;
        open_ = false;
    }
    void onTap(const TouchPoint& t) override {
        if (!open_) {
            open_ = t.path.ends_with("/Button_reward");
            return;
        }
        tried_.insert(t.path);
    }
    bool settle(double) override {
        if (open_ && tried_.size() == 3 && actions_ > counted_) stayed_ += actions_ - counted_;
        counted_ = actions_;
        return true;
    }
    std::vector<TouchPoint> touchables() override {
        if (!open_) return {{"SceneUIRoot/LobbyUIScene(Clone)/Button_reward", 360, 400}};
        std::vector<TouchPoint> out;
        addRow(out, "PopupManager/RewardUIDialog(Clone)/UIThingUITpl_", 3, 100, 100, 300);
        return out;
    }
    std::string shownScreens() override {
        return std::string(open_ ? "LobbyUIScene, RewardUIDialog" : "LobbyUIScene") +
               "; top game scene: LobbyGameScene";
    }
    // Steps played on the dialog after all it offers had been tried, per visit left.
    double stayedPerVisit() const { return visits_ == 0 ? 1e9 : static_cast<double>(stayed_) / visits_; }

  private:
    bool open_ = false;
    std::set<std::string> tried_;
    int visits_ = 0, stayed_ = 0, counted_ = 0;
};

// A lobby whose buttons each make a call to the stand-in, as the game's actions do: a level-up, a summon, a read of
// the mails and a claim of them, one button each. A call's reply shows in a dialog, which a tap or the back key
// closes.
class CallingClient : public QuietClient {
  public:
    explicit CallingClient(const std::string& server) : http_(server) {}

    void tapAt(double x, double y) override {
        if (shown_) {
            shown_ = false;
            return;
        }
        for (const auto& [point, call] : buttons()) {
            if (point.x != x || point.y != y) continue;
            httplib::Params form{{"uid", "8"}};
            for (const auto& field : call.second) form.emplace(field);
            http_.Post("/" + call.first, form);
            shown_ = true;
        }
    }
    void back() override { shown_ = false; }
    std::vector<TouchPoint> touchables() override {
        std::vector<TouchPoint> out;
        for (const auto& [point, call] : buttons()) out.push_back(point);
        return out;
    }
    std::string shownScreens() override {
        return std::string(shown_ ? "LobbyUIScene, RewardUIDialog" : "LobbyUIScene") +
               "; top game scene: LobbyGameScene";
    }

  private:
    using Call = std::pair<std::string, std::vector<std::pair<std::string, std::string>>>;
    static std::vector<std::pair<TouchPoint, Call>> buttons() {
        return {{{"LobbyUIScene/Button_level_up", 100, 100}, {"lobby/out/hero_level_up", {{"hid", "8000000000"}}}},
                {{"LobbyUIScene/Button_summon", 200, 100}, {"lobby/out/summon_request", {{"place_id", "1"}}}},
                {{"LobbyUIScene/Button_read", 300, 100}, {"lobby/out/batch_operate_mail", {{"operate", "1"}}}},
                {{"LobbyUIScene/Button_claim", 400, 100}, {"lobby/out/batch_operate_mail", {{"operate", "2"}}}}};
    }
    httplib::Client http_;
    bool shown_ = false;
};

// A lobby of thirty buttons that open nothing and one more, which opens a list of what the account holds: rows that
// open nothing, each named by what it shows, and a close button; the back key closes it too. The account holds
// what held(false) grants from the start, and what held(true) grants from the 310th action. Counts the actions from
// then to the list's next opening.
class HoldingsListClient : public CountingClient {
  public:
    static constexpr int kArrivesAt = 310;
    // `root`: the path of the screens' root node that shows `screen`.
    HoldingsListClient(const std::string& server, TouchPoint button, const std::string& root, std::string screen)
        : http_(server),
          button_(std::move(button)),
          close_(root + "/" + screen + "(Clone)/Button_close"),
          screen_(std::move(screen)) {}

    void onBack() override { open_ = false; }
    void onTap(const TouchPoint& t) override {
        if (!open_) {
            open_ = t.path == button_.path;
            if (open_ && arrived() && !openedAt_) openedAt_ = actions_;
            return;
        }
        if (t.path.ends_with("/Button_close")) open_ = false;
    }
    bool settle(double) override {
        if (granted_ == 0 || (arrived() && granted_ == 1)) {
            http_.Post("/lobby/out/grant", httplib::Params{{"uid", "7"}, {"goods", held(granted_ == 1)}});
            ++granted_;
        }
        return true;
    }
    std::vector<TouchPoint> touchables() override {
        if (!open_) return lobbyAnd(button_);
        std::vector<TouchPoint> out = rows();
        out.push_back({close_, 640, 200});
        return out;
    }
    std::string shownScreens() override {
        return (open_ ? screen_ + ", LobbyUIScene" : std::string("LobbyUIScene")) + "; top game scene: LobbyGameScene";
    }
    // Actions from the later holdings to the list's next opening; 0 while it was not opened since.
    int openedAfter() const { return openedAt_ ? openedAt_ - kArrivesAt : 0; }

  protected:
    // What the account is granted (a reward string): from the start, or `later`.
    virtual std::string held(bool later) = 0;
    virtual std::vector<TouchPoint> rows() = 0;
    bool arrived() const { return actions_ >= kArrivesAt; }

  private:
    httplib::Client http_;
    TouchPoint button_;
    std::string close_, screen_;
    bool open_ = false;
    int granted_ = 0, openedAt_ = 0;
};

// The bag of the account's goods behind the lobby's bag button: eight goods from the start, and new goods later.
class NewGoodsClient : public HoldingsListClient {
  public:
    static constexpr int kGoods = 8;
    explicit NewGoodsClient(const std::string& server)
        : HoldingsListClient(server,
                             {"SceneUIRoot/LobbyUIScene(Clone)/TopInfo_Slot/Right_Buttons/Button_bag", 360, 400},
                             "PopupManager", "BagUIDialog") {}

  protected:
    std::string held(bool later) override {
        // Goods of a kind no earlier run's account held: every run plays against the same stand-in.
        static int fresh = 20000;
        newGoods_ = ++fresh;
        if (later) return "5:" + std::to_string(newGoods_) + ":1";
        std::string goods;
        for (int i = 0; i < kGoods; ++i) goods += (i ? "|5:" : "5:") + std::to_string(10001 + i) + ":1";
        return goods;
    }
    std::vector<TouchPoint> rows() override {
        std::vector<TouchPoint> out;
        const std::string row = "PopupManager/BagUIDialog(Clone)/Scroll_things/Scene_Bag_Goods_";
        for (int i = 0; i < kGoods; ++i) out.push_back({row + std::to_string(10001 + i), 60.0 + 60 * i, 300});
        if (arrived()) out.push_back({row + std::to_string(newGoods_), 60, 400});
        return out;
    }

  private:
    int newGoods_ = 0;
};

// The codex behind the heroes' button of the docked menu: twelve heroes' cards, each named by its hero; the account
// holds the shards of one of them from the start, and those of three more later.
class NewShardsClient : public HoldingsListClient {
  public:
    static constexpr int kHeroes = 12;
    explicit NewShardsClient(const std::string& server)
        : HoldingsListClient(
              server,
              {"SceneUIRoot/LobbyUIScene(Clone)/MainMenu_Slot/MainMenuUITpl(Clone)/Row_buttons/Button_hero", 120, 600},
              "SceneUIRoot", "HeroArchiveUIScene") {
        // Heroes no earlier run's account held shards of: every run plays against the same stand-in.
        static int fresh = 3000;
        first_ = fresh;
        fresh += kHeroes;
    }

  protected:
    std::string held(bool later) override {
        std::string shards;
        for (int hero = later ? 1 : 0; hero <= (later ? 3 : 0); ++hero)
            shards += (shards.empty() ? "7:" : "|7:") + std::to_string(first_ + hero) + ":5";
        return shards;
    }
    std::vector<TouchPoint> rows() override {
        std::vector<TouchPoint> out;
        const std::string card = "SceneUIRoot/HeroArchiveUIScene(Clone)/ScrollView_heroes/Column/HeroArchiveIconUITpl";
        for (int i = 0; i < kHeroes; ++i)
            out.push_back({card + std::to_string(first_ + i) + "/Button_click", 60.0 + 30 * i, 300});
        return out;
    }

  private:
    int first_ = 0;
};

// A hero page of thirty tabs that open nothing and a level-up that opens the ways to get experience, the account
// holding none, until the 500th action, from which the account holds some and the level-up levels the hero. Counts
// the actions from then to the level-up's next press.
class RefusedLevelClient : public CountingClient {
  public:
    static constexpr int kGainAt = 500;
    explicit RefusedLevelClient(const std::string& server) : http_(server) {}

    void onBack() override { lacks_ = false; }
    void onTap(const TouchPoint& t) override {
        if (lacks_) {
            lacks_ = !t.path.ends_with("/Button_close");
            return;
        }
        if (!t.path.ends_with("/Button_level_up")) return;
        if (!gained())
            lacks_ = true;
        else if (!levelledAt_)
            levelledAt_ = actions_;
    }
    bool settle(double) override {
        if (gained() && !granted_) {
            http_.Post("/lobby/out/grant", httplib::Params{{"uid", "7"}, {"goods", "1:14:5000"}});
            granted_ = true;
        }
        return true;
    }
    std::vector<TouchPoint> touchables() override {
        if (lacks_) return {{"PopupManager/HowToGetUIDialog(Clone)/Button_close", 600, 300}};
        std::vector<TouchPoint> out;
        addRow(out, "SceneUIRoot/HeroUIScene(Clone)/Toggle_", 30, 20, 1, 300);
        out.push_back({"SceneUIRoot/HeroUIScene(Clone)/Button_level_up", 360, 900});
        return out;
    }
    std::string shownScreens() override {
        return std::string(lacks_ ? "HeroUIScene, HowToGetUIDialog" : "HeroUIScene") +
               "; top game scene: LobbyGameScene";
    }
    // Actions from the experience's coming to the level-up's next press; 0 while it was not pressed since.
    int pressedAfter() const { return levelledAt_ ? levelledAt_ - kGainAt : 0; }

  private:
    bool gained() const { return actions_ >= kGainAt; }
    httplib::Client http_;
    bool lacks_ = false, granted_ = false;
    int levelledAt_ = 0;
};

// The reward dialog over the lobby, whose client logs one error line at the first step, as the guide does when a
// hint's target is gone.
class LoggingClient : public RewardDialogClient {
  public:
    explicit LoggingClient(std::string line) : RewardDialogClient(false), line_(std::move(line)) {}
    std::vector<std::string> takeErrors() override {
        if (line_.empty()) return {};
        return {std::exchange(line_, {})};
    }

  private:
    std::string line_;
};

class MonkeyRun : public testing::Test {
  protected:
    MonkeyRun() {
        standin::StandinOptions options;
        options.pushSide = std::make_unique<standin::NoPushSide>();
        options.clockStart = standin::kTestClockStart;
        server_ = std::make_unique<standin::StandinServer>(std::move(options));
        server_->start();
        control_ = std::make_unique<standin::StandinControl>(server_->baseUrl());
    }

    // The failure of a run of no steps that ends on the dialog, or empty when it passes.
    std::string endCheck(uint64_t seed, bool blocked) {
        RewardDialogClient client(blocked);
        MonkeyOptions options;
        options.steps = 0;
        options.seed = seed;
        options.faultRate = 0;
        try {
            Monkey(*control_, client, options).run();
        } catch (const MonkeyFailure& e) {
            return e.what();
        }
        return {};
    }

    // Plays the run: its failure, or empty when it passes.
    static std::string failureOf(Monkey& monkey) {
        try {
            monkey.run();
        } catch (const MonkeyFailure& e) {
            return e.what();
        }
        return {};
    }

    // Plays a run of that many steps with sound replies. The end check may find a page's inert buttons blocked;
    // the steps before it are what the tests count.
    void play(ClientSide& client, uint64_t seed, int steps, bool asPlayer = false) {
        MonkeyOptions options;
        options.steps = steps;
        options.seed = seed;
        options.faultRate = 0;
        options.asPlayer = asPlayer;
        try {
            Monkey(*control_, client, options).run();
        } catch (const MonkeyFailure&) {
        }
    }

    // Of the runs of `steps` steps with seeds 1 to `seeds`, each on a fresh Client made of `made`, how many leave
    // `done` holding.
    template <class Client, class Done, class... Made>
    int runsWhere(int seeds, int steps, Done done, Made... made) {
        int count = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            Client client(made...);
            play(client, seed, steps);
            if (done(client)) ++count;
        }
        return count;
    }

    // Of the runs of `steps` steps with seeds 1 to `seeds`, how many reached what `at` gives the action of within them
    // (0: never).
    template <class Client>
    int reachedWithin(int seeds, int steps, int (Client::*at)() const) {
        return runsWhere<Client>(seeds, steps,
                                 [&](const Client& client) { return (client.*at)() > 0 && (client.*at)() <= steps; });
    }

    // Of the runs of `steps` steps with seeds 1 to `seeds`, how many did what `after` counts the actions to from a
    // change within `within` of them (0: never); `at` gets each run's count.
    template <class Client, class... Made>
    int soonAfter(int seeds, int steps, int within, int (Client::*after)() const, std::string& at, Made... made) {
        return runsWhere<Client>(
            seeds, steps,
            [&](const Client& client) {
                at += " " + std::to_string((client.*after)());
                return (client.*after)() > 0 && (client.*after)() <= within;
            },
            made...);
    }

    // A button that offers something new, as `shows` shows it, is pressed within 5 steps of the change for at least
    // three seeds in four.
    void expectPressedSoon(ChangedButtonClient::Shows shows) {
        constexpr int kSeeds = 12, kWithin = 5;
        std::string at;
        const int pressed = soonAfter(kSeeds, ChangedButtonClient::kChangedAt + 200, kWithin,
                                      &ChangedButtonClient::pressedAfter, at, shows);
        EXPECT_GE(pressed * 4, kSeeds * 3) << "pressed after:" << at;
    }

    // The list of what the account holds that `Client` shows is opened again within 30 steps of the account coming to
    // hold more for at least three seeds in four.
    template <class Client>
    void expectListVisitedSoon() {
        control_->reply("lobby/out/grant", "ok\n#! grant $form_goods");
        constexpr int kSeeds = 12, kWithin = 30;
        std::string at;
        const int opened =
            soonAfter<Client>(kSeeds, Client::kArrivesAt + 200, kWithin, &Client::openedAfter, at, server_->baseUrl());
        EXPECT_GE(opened * 4, kSeeds * 3) << "opened after:" << at;
    }

    std::unique_ptr<standin::StandinControl> control_;
    std::unique_ptr<standin::StandinServer> server_;  // last, so that it goes first
};

// The player's actions are judged from the calls the stand-in answered, each with its result: a level-up answered
// with a success counts, a refused summon does not, and of the mail operations only a claim is a claim of a mail. A
// run told to expect every action names those it never did.
TEST_F(MonkeyRun, ThePlayersActionsAreTheCallsTheStandinAnsweredWithASuccess) {
    control_->reply("lobby/out/hero_level_up", "ok");
    control_->fail("lobby/out/summon_request", 4, "No tickets.");
    control_->reply("lobby/out/batch_operate_mail", "ok");
    CallingClient client(server_->baseUrl());
    MonkeyOptions options;
    options.steps = 60;
    options.faultRate = 0;
    options.expectedActions = actionNames();
    Monkey monkey(*control_, client, options);
    const std::string failure = failureOf(monkey);
    std::map<std::string, int> done(monkey.report().actions.begin(), monkey.report().actions.end());
    EXPECT_GE(done["level"], 1);
    EXPECT_EQ(done["summon"], 0) << "refused";
    EXPECT_GE(done["claim-mail"], 1);
    EXPECT_LT(done["claim-mail"], static_cast<int>(control_->requests().size()) / 2) << "the reads are no claims";
    EXPECT_NE(failure.find("the player never did: dress, buy, use, claim-task, summon, compose, fight ("),
              std::string::npos)
        << failure;
}

// A line the game logs by design is named with its count and fails no sound run; any other error does, the same guide's
// line for another hint too.
TEST_F(MonkeyRun, OnlyTheLinesTheGameLogsByDesignPassASoundRun) {
    const std::string other =
        "processHighlightingObject catch Exception: [OperationGuideUIDialog] id: 2004, obj not "
        "found: BattleUIScene(Clone)|Button_team";
    struct Case {
        std::string line;
        bool meant;
    };
    const std::vector<Case> cases = {
        {"processHighlightingObject catch Exception: [OperationGuideUIDialog] id: 2005, obj not found: "
         "HeroArrayUIScene(Clone)|Scroll_View_Content|0",
         true},
        {"processHighlightingObject catch Exception: [OperationGuideUIDialog] id: 2008, obj not found: "
         "HeroArchiveUIScene(Clone)|Scene_HeroArchive_HeroInfo_main_Name",
         true},
        {other, false},
    };
    for (const Case& c : cases) {
        LoggingClient client(c.line);
        MonkeyOptions options;
        options.steps = 5;
        options.faultRate = 0;
        Monkey monkey(*control_, client, options);
        const std::string failure = failureOf(monkey);
        if (c.meant) {
            EXPECT_EQ(failure, "") << c.line;
            EXPECT_EQ(monkey.report().meant, (std::map<std::string, int>{{c.line, 1}}));
        } else {
            EXPECT_NE(failure.find("the client logged an error with sound replies: " + other), std::string::npos)
                << failure;
        }
    }
}

// What a screen offers that has not been pressed is pressed soon: the level-up button two screens from the start,
// behind one of a lobby's thirty-one buttons and among a dozen of the page's own, is pressed within 100 steps for at
// least three seeds in four (nine of twelve, the median at 35 steps; a pick that weighed a kind by one over its taps,
// with the taps on what a touch reaches at their plain share, pressed it so for four, the median at 100).
TEST_F(MonkeyRun, AnUnpressedButtonOfAPageBehindTheLobbyIsPressedSoon) {
    constexpr int kSteps = 100, kSeeds = 12;
    const int pressed = reachedWithin(kSeeds, kSteps, &HeroPageClient::levelledAt);
    EXPECT_GE(pressed * 4, kSeeds * 3) << pressed << " of " << kSeeds;
}

TEST_F(MonkeyRun, ADialogOfManyInertIconsAndOneCloseButtonIsNeverCalledBlocked) {
    for (uint64_t seed = 1; seed <= 40; ++seed) EXPECT_EQ(endCheck(seed, false), "") << "seed " << seed;
    const std::string blocked = endCheck(1, true);
    EXPECT_NE(blocked.find("input is left blocked: no tap opens anything (LobbyUIScene, RewardUIDialog"),
              std::string::npos)
        << blocked;
}

// An overlay that opens no screen and shows what can be tapped only after its animations have run, as a person
// waits to see them, is no blocked input: the check lets time pass after each tap.
TEST_F(MonkeyRun, ATalkOverWholeLobbyWhoseAnswersComeInAfterItsLineIsNeverCalledBlocked) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        TalkOverlayClient client;
        MonkeyOptions options;
        options.steps = 0;
        options.seed = seed;
        options.faultRate = 0;
        std::string failure;
        try {
            Monkey(*control_, client, options).run();
        } catch (const MonkeyFailure& e) {
            failure = e.what();
        }
        EXPECT_EQ(failure, "") << "seed " << seed;
    }
}

// A person who clicks around tries what they have not tried: the card two off the middle of a carousel behind one of
// the lobby's many buttons is reached within a run's steps for at least half the seeds (a pick of any touchable
// alike reached it for a fifth).
TEST_F(MonkeyRun, ACarouselsFarCardBehindOneOfManyLobbyButtonsIsReached) {
    constexpr int kSteps = 1500, kSeeds = 12;
    const int reached = reachedWithin(kSeeds, kSteps, &CarouselClient::reachedAt);
    EXPECT_GE(reached, kSeeds / 2);
}

// The menu docked on every page is one thing to a person, whatever slot and top bar of the page it sits in, so the
// taps it had in the lobby count on every page: the first tap of a visit goes to the page's own button more than a
// fifth of the time over eight seeds (28 %; with a page's menu taken for a new thing, 16 %).
TEST_F(MonkeyRun, TheMenuDockedOnEveryPageIsOneThingWhereverItSits) {
    int pages = 0, own = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        DockedMenuClient client;
        play(client, seed, 300);
        pages += client.pagesTried();
        own += client.ownFirst();
    }
    ASSERT_GE(pages, 50);
    EXPECT_GE(own * 9, pages * 2) << own << " of " << pages << " visits began with a tap on the page's own button";
}

// A button drawn greyed out is no press of its kind: once it is offered it is as new as a button never pressed, and
// pressed within 5 steps for at least three seeds in four (all twelve, the median at 1; taken for pressed when tapped
// grey, it was pressed so for three, the median at 18).
TEST_F(MonkeyRun, AGreyedOutButtonOnceOfferedIsPressedAsANewOne) {
    constexpr int kSeeds = 12, kWithin = 5;
    std::string at;
    const int pressed =
        runsWhere<GreyUseClient>(kSeeds, GreyUseClient::kGreyFor + 200, [&](const GreyUseClient& client) {
            at += " " + std::to_string(client.usedAfter());
            return client.usedAfter() > 0 && client.usedAfter() <= kWithin;
        });
    EXPECT_GE(pressed * 4, kSeeds * 3) << "pressed after:" << at;
}

// A person follows the red dots: a button pressed as often as its thirty neighbours is pressed within 5 steps of its
// dot lighting for at least three seeds in four (with the dot not weighed, for two of twelve, the median at 65).
TEST_F(MonkeyRun, AButtonWhoseRedDotLitIsPressedSoon) { expectPressedSoon(ChangedButtonClient::Shows::Dot); }

// A player seldom taps where nothing is or drags: on a lobby of thirty-one buttons tried over and over, a run that
// takes its steps as a player spends fewer than one step in six so (0.11 of its taps, drags and back keys over 1,000
// steps), a careless hand twice as many (0.22).
TEST_F(MonkeyRun, APlayerSeldomTapsBesideWhatAScreenOffers) {
    auto loose = [&](bool asPlayer) {
        LobbyClient client;
        play(client, 5, 1000, asPlayer);
        return client.looseShare();
    };
    const double hand = loose(false), player = loose(true);
    EXPECT_LT(player * 6, 1.0) << player;
    EXPECT_GT(hand, player * 1.5) << hand << " against " << player;
}

// A person follows a dot he has not followed yet before he tries what is merely new: of twelve cards never tapped,
// the one whose red dot is lit is the first tapped for at least three seeds in four (22 of 24; with a lit dot weighed
// only four times a card without one, 6).
TEST_F(MonkeyRun, ACardWhoseDotIsNotYetFollowedIsTappedFirst) {
    constexpr int kSeeds = 24;
    const int first =
        runsWhere<DottedCardClient>(kSeeds, 20, [](const DottedCardClient& client) { return client.dottedFirst(); });
    EXPECT_GE(first * 4, kSeeds * 3) << "the dotted card first for " << first << " of " << kSeeds;
}

// A person's eye goes to the bright button a screen offers as its action, where it stands out: of thirteen things never
// tapped, a hero page's level-up drawn in the accent colour is among the first three tapped for at least half of 48
// seeds (32; weighed as any other, 11), and a shop's one plain button beside twelve Buy buttons all so drawn for at
// least a sixth (11; with each Buy weighed as one that stands out, 3).
TEST_F(MonkeyRun, AButtonInTheAccentColourIsPressedEarlyWhereItStandsOut) {
    constexpr int kSeeds = 48;
    auto early = [&](bool shop) {
        return runsWhere<AccentButtonClient>(
            kSeeds, 20, [](const AccentButtonClient& client) { return client.pressedEarly(); }, shop);
    };
    const int levelUp = early(false), plain = early(true);
    EXPECT_GE(levelUp * 2, kSeeds) << "the level-up among the first three taps for " << levelUp << " of " << kSeeds;
    EXPECT_GE(plain * 6, kSeeds) << "the shop's plain button among the first three taps for " << plain << " of "
                                 << kSeeds;
}

// A person reads what a button says: a compose button pressed as often as its thirty neighbours while it asked for
// shards is pressed within 5 steps of calling the hero for at least three seeds in four (eleven of twelve, the median
// at 2; with what it says not read, none, the median at 70).
TEST_F(MonkeyRun, AButtonThatSaysSomethingNewIsPressedSoon) { expectPressedSoon(ChangedButtonClient::Shows::Label); }

// A person looks at what a dialog offers before closing it: the bag's close button, new as its eight icons, ends the
// first visit before all of them were tried for at most a quarter of twelve seeds (for one; with the close button
// weighed as any thing never tapped, for five).
TEST_F(MonkeyRun, ADialogIsClosedOnceWhatItOffersWasTried) {
    constexpr int kSeeds = 12;
    const int early =
        runsWhere<BagVisitClient>(kSeeds, 120, [](const BagVisitClient& client) { return client.closedEarly(); });
    EXPECT_LE(early * 4, kSeeds) << early << " of " << kSeeds;
}

// A person takes a card naming another hero for another thing, though it is a copy of the same template in the same
// list: each of six heroes' cards among twenty other buttons is tapped within 100 steps for at least three seeds in
// four (all twelve; with the rows of a list one thing whatever they show, none).
TEST_F(MonkeyRun, ARowNamingAnotherHeroIsANewThing) {
    constexpr int kSteps = 100, kSeeds = 12;
    const int all = reachedWithin(kSeeds, kSteps, &HeroCardsClient::allTappedAt);
    EXPECT_GE(all * 4, kSeeds * 3) << all << " of " << kSeeds;
}

// A person reads a detail he just opened before he taps beside it: the Use of the first goods' detail, among four
// things of it that do nothing, is pressed before a tap beside it, a drag or the back key closes it for at least two
// seeds in three (21 of 24; with the next steps as free as on any screen, 11).
TEST_F(MonkeyRun, ADetailJustOpenedHoldsTheNextTaps) {
    constexpr int kSeeds = 24;
    const int used = runsWhere<GoodsDetailClient>(
        kSeeds, 60, [](const GoodsDetailClient& client) { return client.usedOnFirstVisit(); });
    EXPECT_GE(used * 3, kSeeds * 2) << used << " of " << kSeeds;
}

// A person leaves a screen whose every button he has tried: on a dialog that only the back key closes, the steps
// played after its three icons were all tried are fewer than four a visit over eight seeds (3.5; with the back key at
// its share of the steps on any screen, 8.9).
TEST_F(MonkeyRun, AScreenWhoseEveryThingWasTriedIsLeftSoon) {
    double stayed = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SeenDialogClient client;
        play(client, seed, 300);
        stayed += client.stayedPerVisit();
    }
    EXPECT_LT(stayed / 8, 4) << "steps a visit";
}

// A person who got new goods looks at them where they are kept: the bag, which showed the account's goods, is opened
// again within 30 steps of the account coming to hold goods it did not hold, for at least three seeds in four (all
// twelve, 10 to 14 steps after; with the bag's button weighed as pressed as often as before, five).
TEST_F(MonkeyRun, AListOfWhatTheAccountHoldsIsVisitedAgainOnceItHoldsMore) { expectListVisitedSoon<NewGoodsClient>(); }

// A list is a list of what the account holds by what it names, whenever the account comes to hold it: the codex,
// opened while the account held one hero's shards, is opened again within 30 steps of its holding the shards of
// three more of its heroes for at least three seeds in four (all twelve, 2 to 15 steps after; with the codex taken
// for a list only when it was opened while the account held three kinds of its shards, four).
TEST_F(MonkeyRun, AListNamingWhatTheAccountCameToHoldIsVisitedAgain) { expectListVisitedSoon<NewShardsClient>(); }

// A person told he lacks what a press costs presses it again a while later, once the account holds more: a level-up
// refused with the ways to get experience, among thirty tabs tried as often, is pressed again within 30 steps of the
// account coming to hold some, for at least three seeds in four (all twelve, within two steps; with the refused press
// weighed as any other, two).
TEST_F(MonkeyRun, APressRefusedForWhatTheAccountLackedIsTriedAgainOnceItHoldsMore) {
    control_->reply("lobby/out/grant", "ok\n#! grant $form_goods");
    constexpr int kSeeds = 12, kWithin = 30;
    std::string at;
    const int pressed = soonAfter(kSeeds, RefusedLevelClient::kGainAt + 200, kWithin, &RefusedLevelClient::pressedAfter,
                                  at, server_->baseUrl());
    EXPECT_GE(pressed * 4, kSeeds * 3) << "pressed after:" << at;
}

}  // namespace
}  // namespace drive
