#include "Monkey.h"

#include "AccountText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

namespace drive {
namespace {

constexpr const char* kLoginScreen = "LoginUIScene";
// The game scene of the login; the back key is handled only from the lobby on, so not under this one.
constexpr const char* kLoginGameScene = "top game scene: LoginGameScene";
constexpr size_t kTrailLength = 15;
constexpr int kMaxSettleRounds = 200;
// Under spoilt replies a login may fail for a while; it is tried again at most this often.
constexpr int kReloginEvery = 20;
// Longer than the waiting overlay's safety timer, so that one lost reply has had its time to unblock.
constexpr double kUnblockSeconds = 11;
// The end check's taps: every node a touch reaches once, within this many taps, and this many spots anywhere.
constexpr int kMaxInputTries = 80;
constexpr int kInputSpots = 6;
// After each of them, the time a person waits to see what the tap did: long enough for an overlay that opens no
// screen to finish its animations and show what can be tapped next.
constexpr double kLookSeconds = 1;
constexpr size_t kErrorTextLength = 160;
// The share of each kind of step, out of their sum.
constexpr int kTapTouchable = 45, kBack = 12, kDropPush = 3;
// Taps beside what a touch reaches, drags and waits: as often as a careless hand makes them, when faults are looked
// for, and as seldom as a player makes them (MonkeyOptions::asPlayer), who scrolls a list now and then, waits on what
// plays and taps where nothing is by mistake.
struct LooseShares {
    int tapAnywhere, drag, wait;
};
constexpr LooseShares kCarelessHand{10, 15, 8}, kPlayersHand{3, 6, 3};
// While the screen shows a kind of thing never tapped, taps on what a touch reaches take this share in place of
// kTapTouchable: a person looks at what is new before scrolling, waiting or going back.
constexpr int kTapUntried = 120;
// While it shows nothing new, the back key takes this share in place of kBack: a person who has tried what a screen
// offers leaves it.
constexpr int kBackExhausted = 36;
// The copy of the button the new player's guide points its hand at, drawn over its dimmed screen: a new player taps
// what the hand shows, so it weighs as a thing never tapped however often the guide pointed there before.
constexpr std::string_view kGuidePointed = "OperationGuideUIDialog(Clone)/Container_button/";
// A greyed-out button weighs as a kind tapped this often, and a tap on it counts as no press of its kind: a person
// sees that it does nothing yet, and presses it once it is offered (a bag's Use, grey for goods spent elsewhere).
constexpr uint64_t kGreyedTaps = 3;
// How much more a kind never tapped weighs than one tapped once (which weighs a quarter of an untapped one's
// share without it).
constexpr uint64_t kUntriedWeight = 4;
// A thing with a lit red dot weighs this much more than it would without: a person follows the dots to what waits
// for them (goods new in the bag, a hero who can level up). While it was not pressed since its dot lit, it weighs
// as a thing never tapped as well, and kFreshDotWeight times more again: a dot not yet followed is what a person
// taps first on a screen (the codex card of a hero whose shards are all held, among a dozen cards never tapped).
constexpr uint64_t kDotWeight = 4;
constexpr uint64_t kFreshDotWeight = 32;
// The one kind of button a screen draws in the accent colour weighs this much more than it would otherwise: the eye
// goes first to the bright button a screen offers as its action (a hero's Level up beside a dozen icons and tabs, a
// dialog's Confirm beside its Cancel), and the hand follows it. Where several kinds are so drawn, as the Buy of every
// row of a shop, none stands out.
constexpr uint64_t kAccentWeight = 5;
// A button that closes or leaves its screen weighs as a kind tapped this often while the screen shows something new
// besides it: a person looks at what a dialog offers before closing it.
constexpr uint64_t kLeaveTaps = 3;
constexpr double kMaxDrag = 500;  // pixels
constexpr double kMinWait = 0.1, kMaxWait = 5;
// The steps a screen a tap opened holds the taps for, while it shows something never tapped.
constexpr int kHeldSteps = 3;
// A screen whose rows name at least this many kinds of goods (or of shards) the account holds lists them: the bag, the
// codex. The ids it names have this many digits or more (a goods' 20001, a hero's 1006), where a row's or a
// button's number in its screen ("Button_2") has fewer.
constexpr size_t kListedKinds = 3;
constexpr size_t kListedIdDigits = 4;
// What the account holds in lists, as the prefixes of their names in it: goods, and heroes' shards; read every so
// many steps, as a person sees in time what a reward brought.
constexpr int kHoldingsEvery = 20;
constexpr std::string_view kHeldKinds[] = {"5:", "7:"};
// The balances the account holds (coins, gems, heroes' experience), as the prefix of their names in it.
constexpr std::string_view kBalances = "1:";
// The screen the game opens on a press it refuses for what the account lacks: the ways to get it (a level-up without
// the heroes' experience it costs).
constexpr std::string_view kLacksScreen = "HowToGetUIDialog";
// The readings of the account (kHoldingsEvery steps apart) after which a press so refused is tried again.
constexpr uint64_t kRetryReadings = 10;
// Real time the client may take to see a dropped push link end.
constexpr double kLinkDownSeconds = 2;

std::string point(double x, double y) {
    std::ostringstream out;
    out << "(" << std::lround(x) << ", " << std::lround(y) << ")";
    return out.str();
}

// A node a touch reaches, told apart from the rows of the same name beside it.
std::string placeOf(const TouchPoint& t) { return t.path + " at " + point(t.x, t.y); }

// What a person takes a node for: its path below the innermost copy of a template it is in (its screen, a row of a
// list, the top bar or menu a page docks in a slot of its own), so the rows of one list share theirs, and the menu
// docked on every page, the top bar's buttons and the close button of every dialog are each one thing, tried once
// for all.
std::string_view kindOf(std::string_view path) {
    constexpr std::string_view kCopy = "(Clone)/";
    const size_t copy = path.rfind(kCopy);
    return copy == std::string_view::npos ? path : path.substr(copy + kCopy.size());
}

// Whether `t` closes or leaves the screen it is on, as its name says: "Button_close", "btn_back", "Button_return".
bool leaves(const TouchPoint& t) {
    std::string_view name = t.path;
    if (const size_t slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (std::string_view prefix : {"button_", "btn_"})
        if (lower.starts_with(prefix)) {
            lower.erase(0, prefix.size());
            break;
        }
    while (!lower.empty() && std::isdigit(static_cast<unsigned char>(lower.back()))) lower.pop_back();
    return lower == "close" || lower == "back" || lower == "return";
}

// What a person reads on a thing, its figures aside: a count or a timer on it changes nothing of what it is.
std::string wordsOf(std::string_view label) {
    std::string out;
    for (char c : label)
        if (!std::isdigit(static_cast<unsigned char>(c))) out += c;
    return out;
}

// What a person takes a thing for: what its node is (kindOf) and the words it shows. A row of a list that names
// another hero or goods, a button that asked for shards and now calls the hero, is a thing not seen before; the rows
// that read alike, as reward icons that differ only in their counts, are one.
std::string kindOf(const TouchPoint& t) {
    std::string kind(kindOf(std::string_view(t.path)));
    if (const std::string words = wordsOf(t.label); !words.empty()) kind += " '" + words + "'";
    return kind;
}

// The kind of the one enabled button kind that `points` draw in the accent colour; empty when they draw none or
// several.
std::string standsOut(const std::vector<TouchPoint>& points) {
    std::string out;
    for (const TouchPoint& t : points) {
        if (!t.enabled || !t.accent) continue;
        std::string kind = kindOf(t);
        if (!out.empty() && out != kind) return {};
        out = std::move(kind);
    }
    return out;
}

// The screens `shown` names (drive::ClientSide::shownScreens): the list before its first ';'.
std::set<std::string> screensIn(std::string_view shown) {
    constexpr std::string_view kPrefix = "screens shown: ";
    shown = shown.substr(0, shown.find(';'));
    if (shown.starts_with(kPrefix)) shown.remove_prefix(kPrefix.size());
    std::set<std::string> out;
    while (!shown.empty()) {
        const size_t comma = shown.find(", ");
        out.emplace(shown.substr(0, comma));
        if (comma == std::string_view::npos) break;
        shown.remove_prefix(comma + 2);
    }
    return out;
}

std::string seconds(double value) {
    std::ostringstream out;
    out.precision(2);
    out << std::fixed << value << " s";
    return out.str();
}

// Whether `request` is the call written "PATH" or "PATH FIELD=VALUE".
bool isCall(const standin::RecordedRequest& request, std::string_view call) {
    const size_t space = call.find(' ');
    if (request.path != call.substr(0, space)) return false;
    if (space == std::string_view::npos) return true;
    const std::string_view field = call.substr(space + 1);
    const size_t equals = field.find('=');
    return std::any_of(request.fields.begin(), request.fields.end(), [&](const auto& sent) {
        return sent.first == field.substr(0, equals) && sent.second == field.substr(equals + 1);
    });
}

}  // namespace

std::string describeActions(const MonkeyReport& report) {
    std::string out;
    for (const auto& [name, count] : report.actions) {
        if (count == 0) continue;
        out += (out.empty() ? "" : ", ") + name + " " + std::to_string(count);
    }
    return out.empty() ? "nothing" : out;
}

const std::vector<MeantError>& meantErrors() {
    static const std::vector<MeantError> kMeant = {
        {"processHighlightingObject catch Exception: [OperationGuideUIDialog] id: 2005, obj not found: "
         "HeroArrayUIScene(Clone)|Scroll_View_Content|0",
         "the lineup's hint to the list's first hero shows 0.3 s after it starts; a hero tapped into the lineup in "
         "that time takes the last one from the list, and the guide ends a hint whose target is gone with this line"},
        {"processHighlightingObject catch Exception: [OperationGuideUIDialog] id: 2008, obj not found: "
         "HeroArchiveUIScene(Clone)|Scene_HeroArchive_HeroInfo_main_Name",
         "the codex's hint to the main hero's name shows 0.3 s after it starts; a hero card tapped in that time opens "
         "its shard page over the codex, and the guide ends a hint whose target is gone with this line"},
    };
    return kMeant;
}

const std::vector<PlayerAction>& playerActions() {
    static const std::vector<PlayerAction> kActions = {
        {"level", {"lobby/out/hero_level_up"}},
        {"dress",
         {"lobby/out/dress_armor", "lobby/out/auto_dress_armor", "lobby/out/dress_special_armor",
          "lobby/out/dress_dress", "lobby/out/relic_dress"}},
        {"buy",
         {"lobby/out/buy_mystical_shop_item", "lobby/out/buy_mystical_shop_all", "lobby/out/buy_hide_shop_item",
          "lobby/out/buy_coin_shop_once", "lobby/out/buy_coin_shop_all", "lobby/out/buy_gold_shop_once",
          "lobby/out/buy_star_stone_shop_once", "lobby/out/buy_arena_shop_goods", "lobby/out/buy_guild_shop_item",
          "lobby/out/shop_guild_apple_buy", "lobby/out/activity_hot_shop_buy", "lobby/out/event_shop_daily_buy",
          "lobby/out/event_lucky_place_shop_daily_buy", "lobby/out/country_war_shop_buy"}},
        {"use", {"lobby/out/use_goods"}},
        {"claim-task", {"lobby/out/get_task_reward", "lobby/out/get_task_active_reward"}},
        {"claim-mail", {"lobby/out/get_mail_reward", "lobby/out/batch_operate_mail operate=2"}},
        {"summon", {"lobby/out/summon_request"}},
        {"compose", {"lobby/out/compose_hero"}},
        {"fight", {"lobby/out/start_boss_fight"}},
    };
    return kActions;
}

std::vector<std::string> actionNames() {
    std::vector<std::string> out;
    for (const PlayerAction& action : playerActions()) out.emplace_back(action.name);
    return out;
}

std::vector<std::string> MonkeyReport::notDone() const {
    std::vector<std::string> out;
    for (const auto& [name, count] : actions)
        if (count == 0) out.push_back(name);
    return out;
}

Monkey::Monkey(standin::StandinControl& server, ClientSide& client, MonkeyOptions options)
    : server_(server), client_(client), options_(std::move(options)), state_(options_.seed) {
    // The new account's user is made by its prologue: until a call names it there is no account to read.
    if (!options_.newAccount) player_ = "7";
    for (const PlayerAction& action : playerActions()) report_.actions.emplace_back(action.name, 0);
}

uint64_t Monkey::below(uint64_t n) {
    // splitmix64: the same sequence on every build, unlike the standard distributions.
    uint64_t x = (state_ += 0x9e3779b97f4a7c15ULL);
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return n == 0 ? 0 : x % n;
}

double Monkey::between(double low, double high) {
    constexpr uint64_t kSteps = 1u << 20;
    return low + (high - low) * static_cast<double>(below(kSteps)) / kSteps;
}

std::vector<std::string> Monkey::trail() const { return trail_; }

void Monkey::note(int step, const std::string& what) {
    std::string line = std::to_string(step) + ": " + what;
    if (log_.is_open()) log_ << line << std::endl;
    trail_.push_back(std::move(line));
    if (trail_.size() > kTrailLength) trail_.erase(trail_.begin());
}

MonkeyReport Monkey::run() {
    if (!options_.stepLog.empty()) log_.open(options_.stepLog);
    // The server's clock stands still but for the run's own time (the client's, or else the monkey's waits):
    // replies that name a time ("$now+60") then mean the same moment of the run however quick the machine is.
    server_.stopClock(true);
    try {
        if (options_.newAccount)
            client_.enter();
        else
            client_.login();
    } catch (const ClientLost& e) {
        throw MonkeyFailure(0, e.what());
    } catch (const ClientError& e) {
        throw MonkeyFailure(0, std::string("the first login failed: ") + e.what());
    }
    ++report_.logins;
    settle(0);
    takeErrors(0);
    if (faults()) server_.faults(options_.seed, options_.faultRate);
    if (options_.defaults) server_.defaults(true);
    for (int step = 1; step <= options_.steps; ++step) play(step);
    server_.faults(0, 0);
    server_.defaults(false);
    checkInput();
    readCalls();
    report_.unanswered = server_.unanswered();
    // With sound replies every action the game offered had the answer a server would give.
    if (!faults() && !options_.defaults && !report_.unanswered.empty()) {
        std::string text = "no rule was written for " + std::to_string(report_.unanswered.size()) + " call(s):";
        for (const std::string& call : report_.unanswered) text += "\n  unanswered: " + call;
        throw MonkeyFailure(options_.steps, text);
    }
    std::vector<std::string> missing;
    for (const std::string& name : report_.notDone())
        if (std::find(options_.expectedActions.begin(), options_.expectedActions.end(), name) !=
            options_.expectedActions.end())
            missing.push_back(name);
    if (!missing.empty()) {
        std::string text = "the player never did:";
        for (const std::string& name : missing) text += " " + name + ",";
        text.back() = ' ';
        throw MonkeyFailure(options_.steps, text + "(judged from the calls the stand-in answered with a success; did " +
                                                describeActions(report_) + ")");
    }
    return report_;
}

void Monkey::play(int step) {
    report_.steps = step;
    try {
        answerAtDefaults();
        act(step);
        settle(step);
        if (log_.is_open()) log_ << "    " << client_.shownScreens() << "; frame " << client_.framesRun() << std::endl;
        takeErrors(step);
        checkBalances(step);
        relogin(step);
    } catch (const ClientLost& e) {
        throw MonkeyFailure(step, e.what());
    } catch (const ClientError& e) {
        // Under spoilt replies the client may fairly be somewhere a step cannot go; with sound ones it may not.
        if (!faults()) throw MonkeyFailure(step, e.what());
        ++report_.errors[std::string("step refused: ") + std::string(e.what()).substr(0, kErrorTextLength)];
    }
}

void Monkey::checkBalances(int step) {
    // Both top bars write gems and coins short, as 29k.
    struct Shown {
        const char* node;
        const char* name;  // in the account
    };
    static const Shown kShown[] = {
        {"UserCommonInfoTopPlusUITpl(Clone)/Text_main_diamond", "1:2"},
        {"UserCommonInfoTopPlusUITpl(Clone)/Text_main_coin", "1:1"},
        {"UserInfoTopUITpl(Clone)/Text_diamond", "1:2"},
        {"UserInfoTopUITpl(Clone)/Text_coin", "1:1"},
    };
    // The account is read at every step, shown bars or not, so that a bar shown again may take any value a
    // reply moved the account to while it was hidden; only the balances shown, since the whole account is
    // thousands of values, which are read only now and then for what it holds in its lists.
    static const std::vector<std::string> kNames = [] {
        std::vector<std::string> names;
        for (const auto& shown : kShown)
            if (std::find(names.begin(), names.end(), shown.name) == names.end()) names.emplace_back(shown.name);
        return names;
    }();
    const std::string uid = player();
    if (uid.empty()) return;
    if (step % kHoldingsEvery == 0) watchHoldings(server_.account(uid));
    std::map<std::string, int64_t> account = server_.account(uid, kNames);
    for (const auto& shown : kShown) {
        auto found = account.find(shown.name);
        int64_t value = found == account.end() ? 0 : found->second;
        auto visible = client_.visible(shown.node);
        auto text = visible && *visible ? client_.text(shown.node) : std::nullopt;
        // A reply at its defaults says the player holds none.
        if (options_.defaults) balances_.held(shown.node, 0);
        if (!text) {
            balances_.held(shown.node, value);
            continue;
        }
        if (auto fault = balances_.shown(shown.node, *text, value)) throw MonkeyFailure(step, *fault);
    }
}

std::string Monkey::player() {
    readCalls();
    return player_;
}

void Monkey::readCalls() {
    constexpr int64_t kSuccess = 1;
    const auto& actions = playerActions();
    for (const auto& request : server_.requests(requestsRead_)) {
        requestsRead_ = request.seq;
        for (const auto& [name, value] : request.fields)
            if (name == "uid" && !value.empty()) player_ = value;
        if (request.code != kSuccess) continue;
        for (size_t i = 0; i < actions.size(); ++i)
            if (std::any_of(actions[i].calls.begin(), actions[i].calls.end(),
                            [&](const std::string& call) { return isCall(request, call); })) {
                ++report_.actions[i].second;
                if (log_.is_open()) log_ << "    did: " << actions[i].name << std::endl;
            }
    }
}

void Monkey::act(int step) {
    std::vector<TouchPoint> touchables = client_.touchables();
    auto [width, height] = client_.screenSize();
    watchDots(touchables);
    noteListing(touchables);
    // What the screen offers that is new, its ways out aside: a screen whose only untried thing is its close button
    // has been seen.
    novel_ = std::any_of(touchables.begin(), touchables.end(),
                         [&](const TouchPoint& t) { return t.enabled && !leaves(t) && timesTapped(t) == 0; });
    const int tapShare = novel_ ? kTapUntried : kTapTouchable;
    const int back = novel_ ? kBack : kBackExhausted;
    const LooseShares& loose = options_.asPlayer ? kPlayersHand : kCarelessHand;
    const int total = tapShare + loose.tapAnywhere + loose.drag + back + loose.wait + kDropPush;
    // A screen a tap just opened holds the next taps while it offers what was not tried: a person reads a
    // goods' detail and presses its Use before tapping beside it or going back.
    const bool held = held_ > 0 && novel_;
    if (held_ > 0) --held_;
    int roll = static_cast<int>(below(held ? tapShare : total));
    auto pick = [&]() -> TouchPoint {
        if (touchables.empty() || !below(2)) return {"", between(0, width), between(0, height)};
        const TouchPoint& t = touchables[untried(touchables, Step::Drag)];
        ++dragged_[std::string(kindOf(t.path))];
        return t;
    };
    // Each step is noted before it is played, so that the one a client dies of is in the trail.
    if ((roll -= tapShare) < 0 && !touchables.empty()) {
        const TouchPoint& t = touchables[untried(touchables, Step::Tap)];
        if (t.enabled) {
            const std::string kind = kindOf(t);
            ++tapped_[kind];
            freshDots_.erase(kind);
        }
        note(step, "tap " + t.path + " at " + point(t.x, t.y));
        const std::set<std::string> before = screensIn(client_.shownScreens());
        client_.tapAt(t.x, t.y);
        const std::set<std::string> after = screensIn(client_.shownScreens());
        const bool opened = std::any_of(after.begin(), after.end(),
                                        [&](const std::string& screen) { return !before.contains(screen); });
        if (opened) held_ = kHeldSteps;
        if (t.enabled) noteRefusal(kindOf(t), before, after);
        // What it opened is seen at the next step, with what it lists.
        opener_ = t.enabled && opened ? kindOf(t) : std::string();
        if (t.enabled && !opened) listing_.erase(kindOf(t));
        return;
    }
    if (roll < 0 || (roll -= loose.tapAnywhere) < 0) {
        double x = between(0, width), y = between(0, height);
        note(step, "tap at " + point(x, y));
        client_.tapAt(x, y);
        return;
    }
    if ((roll -= loose.drag) < 0) {
        TouchPoint from = pick();
        double dx = between(-kMaxDrag, kMaxDrag), dy = between(-kMaxDrag, kMaxDrag);
        note(step, "drag " + (from.path.empty() ? std::string() : from.path + " ") + "from " + point(from.x, from.y) +
                       " by " + point(dx, dy));
        client_.dragAt(from.x, from.y, dx, dy);
        return;
    }
    if ((roll -= back) < 0) {
        note(step, "back");
        client_.back();
        return;
    }
    if ((roll -= loose.wait) < 0 || !faults()) {
        double wait = between(kMinWait, kMaxWait);
        note(step, "wait " + seconds(wait));
        client_.advance(wait);
        if (options_.serverClockFollows) return;
        // The clock takes whole seconds: the fractions are carried to the next wait.
        waited_ += wait;
        server_.advanceClock(static_cast<int64_t>(waited_));
        waited_ -= std::floor(waited_);
        return;
    }
    note(step, "drop the push link");
    server_.disconnect();
    client_.awaitPushLinkDown(kLinkDownSeconds);
}

size_t Monkey::untried(const std::vector<TouchPoint>& points, Step step) {
    // Each kind of thing shown weighs the same, shared among its nodes, and the less the more often it was
    // tapped (or, for a drag, dragged): a person who clicks around tries what they have not, so a new screen's
    // buttons, a card that a carousel brought in sight, are tried soon, and ten gift icons in a row draw no more taps
    // than the one button beside them. A kind never tried outweighs one tried once by far: the buttons a screen
    // offers that have not been pressed, its level-up, its claim, its buy, are pressed before the page's tabs are
    // tried again, so a run goes on from the screens it knows into the actions they offer, and a list never scrolled
    // is scrolled to show what lies below its edge. Integer weights keep the choice the same on every build.
    constexpr uint64_t kWeight = uint64_t{1} << 24;
    std::vector<std::string> kinds;
    std::map<std::string, uint64_t, std::less<>> shown;
    for (const TouchPoint& t : points) ++shown[kinds.emplace_back(kindOf(t))];
    const std::string accented = step == Step::Tap ? standsOut(points) : std::string();
    std::vector<uint64_t> weights;
    uint64_t sum = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const TouchPoint& t = points[i];
        const bool tap = step == Step::Tap;
        uint64_t tries = !t.enabled ? kGreyedTaps : !tap ? timesDragged(t) : timesTapped(t);
        if (tap && t.enabled && leaves(t) && novel_) tries = std::max(tries, kLeaveTaps);
        uint64_t weight = tries == 0 ? kWeight * kUntriedWeight : kWeight / ((1 + tries) * (1 + tries));
        if (tap && t.enabled && t.dotted) weight *= freshDot(t) ? kDotWeight * kFreshDotWeight : kDotWeight;
        if (!accented.empty() && t.enabled && kinds[i] == accented) weight *= kAccentWeight;
        weights.push_back(weight / shown[kinds[i]]);
        sum += weights.back();
    }
    uint64_t roll = below(sum);
    for (size_t i = 0; i < weights.size(); ++i) {
        if (roll < weights[i]) return i;
        roll -= weights[i];
    }
    return weights.size() - 1;
}

void Monkey::noteListing(const std::vector<TouchPoint>& points) {
    if (opener_.empty()) return;
    Listing listing;
    for (const TouchPoint& t : points) {
        // The rows of a list that shows what the account holds name it: "Scene_Bag_Goods_20001".
        const std::string_view path = t.path;
        for (size_t i = 0; i < path.size();) {
            if (!std::isdigit(static_cast<unsigned char>(path[i]))) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < path.size() && std::isdigit(static_cast<unsigned char>(path[end]))) ++end;
            if (end - i >= kListedIdDigits) listing.named.emplace(path.substr(i, end - i));
            i = end;
        }
    }
    if (listing.named.empty()) {
        listing_.erase(opener_);
    } else {
        for (std::string_view prefix : kHeldKinds) listing.growths[std::string(prefix)] = growths_[std::string(prefix)];
        listing_[opener_] = std::move(listing);
    }
    opener_.clear();
}

void Monkey::noteRefusal(const std::string& kind, const std::set<std::string>& before,
                         const std::set<std::string>& after) {
    const std::string lacks(kLacksScreen);
    if (!after.contains(lacks) || before.contains(lacks)) {
        refused_.erase(kind);
        return;
    }
    // Pressed again among the rest before its time, it waits from its first refusal still; tried again when its time
    // came and refused again, it waits anew.
    if (auto refused = refused_.find(kind); refused == refused_.end() || dueAgain(refused->second))
        refused_[kind] = {readings_, gains_};
}

bool Monkey::dueAgain(const Refusal& refusal) const {
    return readings_ >= refusal.readings + kRetryReadings && gains_ > refusal.gains;
}

void Monkey::watchHoldings(const std::map<std::string, int64_t>& account) {
    bool gained = false;
    for (const auto& [name, count] : account) {
        if (name.starts_with(kBalances) || name.starts_with(kHeldKinds[0])) {
            auto [was, added] = balancesHeld_.emplace(name, count);
            if (holdingsRead_ && count > (added ? 0 : was->second)) gained = true;
            was->second = count;
        }
        const auto prefix = std::find_if(std::begin(kHeldKinds), std::end(kHeldKinds),
                                         [&](std::string_view p) { return name.starts_with(p); });
        if (prefix == std::end(kHeldKinds) || count <= 0) continue;
        auto [held, added] = holdings_.emplace(name, count);
        // The first reading is what the account held when the run began.
        if (holdingsRead_ && (added || count > held->second)) ++growths_[std::string(*prefix)];
        held->second = count;
    }
    if (gained) ++gains_;
    ++readings_;
    holdingsRead_ = true;
}

bool Monkey::listGrew(const std::string& kind) const {
    auto listing = listing_.find(kind);
    if (listing == listing_.end()) return false;
    for (const auto& [prefix, growths] : listing->second.growths) {
        auto now = growths_.find(prefix);
        if (now == growths_.end() || now->second <= growths) continue;
        // What the screen named is taken for a list of the account's goods or shards once it names enough kinds the
        // account holds, at the time of asking: a codex opened while the account held one hero's shards lists the
        // shards it comes to hold later all the same.
        const auto held = std::count_if(listing->second.named.begin(), listing->second.named.end(),
                                        [&](const std::string& id) { return holdings_.contains(prefix + id); });
        if (held >= static_cast<std::ptrdiff_t>(kListedKinds)) return true;
    }
    return false;
}

void Monkey::watchDots(const std::vector<TouchPoint>& points) {
    std::map<std::string, bool> lit;
    for (const TouchPoint& t : points) lit[kindOf(t)] |= t.dotted;
    for (const auto& [kind, dotted] : lit) {
        auto seen = dotLit_.find(kind);
        if (dotted && (seen == dotLit_.end() || !seen->second)) freshDots_.emplace(kind);
        if (!dotted) freshDots_.erase(kind);
        if (seen == dotLit_.end())
            dotLit_.emplace(kind, dotted);
        else
            seen->second = dotted;
    }
}

bool Monkey::freshDot(const TouchPoint& t) const { return t.dotted && freshDots_.contains(kindOf(t)); }

uint64_t Monkey::timesDragged(const TouchPoint& t) const {
    auto found = dragged_.find(kindOf(t.path));
    return found == dragged_.end() ? 0 : found->second;
}

uint64_t Monkey::timesTapped(const TouchPoint& t) const {
    if (t.path.find(kGuidePointed) != std::string::npos || freshDot(t)) return 0;
    const std::string kind = kindOf(t);
    // A way back to a list of what the account holds, which has grown since it was last opened, leads to a screen
    // not yet seen as it is now: a person who got new goods looks at them in the bag, where the goods he has not
    // tapped yet are the things new to him.
    if (listGrew(kind)) return 0;
    // A press the game refused for what the account lacked is tried again a while later, once the account holds more
    // than it did: a player told he lacks the experience a level costs comes back to it after the fights that bring
    // some, and not at every coin he earns.
    if (auto refused = refused_.find(kind); refused != refused_.end() && dueAgain(refused->second)) return 0;
    auto found = tapped_.find(kind);
    return found == tapped_.end() ? 0 : found->second;
}

void Monkey::answerAtDefaults() {
    if (!options_.defaults) return;
    // While the game is still starting up (a version check retried, a login), its calls are answered soundly: at
    // their defaults they name no server to enter and no player to play, and the game would wait at its loading bar.
    server_.defaults(client_.shownScreens().find(kLoginGameScene) == std::string::npos);
}

void Monkey::settle(int step) {
    // As a journey step settles: the client, then the stand-in's pushes that follow its last reply.
    for (int round = 0;; ++round) {
        if (!client_.settle(options_.settleSeconds)) throw MonkeyFailure(step, "the network never settled");
        if (server_.status().inFlight == 0) break;
        if (round == kMaxSettleRounds) throw MonkeyFailure(step, "the stand-in is still answering");
    }
    if (!client_.settle(options_.settleSeconds)) throw MonkeyFailure(step, "the network never settled");
}

void Monkey::takeErrors(int step) {
    for (const std::string& error : client_.takeErrors()) {
        const auto& meant = meantErrors();
        if (auto line = std::find_if(meant.begin(), meant.end(),
                                     [&](const MeantError& m) { return error.find(m.line) != std::string::npos; });
            line != meant.end()) {
            ++report_.meant[line->line];
            if (log_.is_open()) log_ << "    logged as meant: " << line->line << std::endl;
            continue;
        }
        // A reply at its defaults may leave the game something it logs, as a purchase whose product the catalogue
        // no longer holds; an error caught on its way through a screen is the client's own all the same.
        const bool caught = error.find("caught in ") != std::string::npos;
        if (!faults() && (!options_.defaults || caught))
            throw MonkeyFailure(step, "the client logged an error with sound replies: " + error);
        ++report_.errors[error.substr(0, kErrorTextLength)];
    }
}

void Monkey::relogin(int step) {
    const bool restart = client_.quitRequested();
    if (!restart && !client_.screenShown(kLoginScreen)) return;
    // The start-up and the login are answered soundly: at their defaults they name no server to enter and no player
    // to play. The replies after them come at their defaults again, however this ends.
    struct Sound {
        standin::StandinControl& server;
        bool defaults;
        Sound(standin::StandinControl& s, bool d) : server(s), defaults(d) {
            if (defaults) server.defaults(false);
        }
        ~Sound() {
            if (!defaults) return;
            try {
                server.defaults(true);
            } catch (const std::exception&) {
                // A stand-in that no longer answers fails the next step anyway.
            }
        }
    } sound(server_, options_.defaults);
    if (restart) {
        // The player left the game and starts it again.
        note(step, "start the game again");
        client_.restart();
        lastLogin_ = 0;
        // Its start-up's calls are made while the defaults are off.
        if (options_.defaults) settle(step);
    }
    if (!client_.screenShown(kLoginScreen)) return;
    if (faults() && step - lastLogin_ < kReloginEvery) return;
    lastLogin_ = step;
    note(step, "login");
    if (options_.newAccount)
        client_.enter();
    else
        client_.login();
    ++report_.logins;
    settle(step);
    takeErrors(step);
}

void Monkey::checkInput() {
    const int step = options_.steps;
    try {
        settle(step);
        client_.advance(kUnblockSeconds);
        settle(step);
        takeErrors(step);
        // A tap must still open a screen, and the back key must still close what it opened. Some taps open
        // nothing and some screens keep the back key for themselves, so every node a touch reaches is tried
        // once, in an order the seed picks, and a few spots anywhere between them: an overlay may take a tap on
        // any spot but the nodes drawn over it. A dialog of many inert icons and one close button is then never
        // taken for a blocked one. A second passes after each tap, so that an overlay that is no screen (the
        // lobby's talk) shows what comes next. Before the lobby the game does not handle the back key at all, so
        // there a tap that changes what is shown is enough.
        const bool backKeyHandled = client_.shownScreens().find(kLoginGameScene) == std::string::npos;
        std::set<std::string> tried;
        int opened = 0, spots = 0;
        for (int i = 0; i < kMaxInputTries; ++i) {
            std::vector<TouchPoint> points = client_.touchables();
            if (points.empty())
                throw MonkeyFailure(step,
                                    "input is left blocked: a touch reaches nothing (" + client_.shownScreens() + ")");
            std::erase_if(points, [&](const TouchPoint& t) { return tried.contains(placeOf(t)); });
            const bool spot = points.empty() || (spots < kInputSpots && below(3) == 0);
            if (spot && spots == kInputSpots) break;
            std::string before = client_.shownScreens();
            auto [width, height] = client_.screenSize();
            TouchPoint t{"", between(0, width), between(0, height)};
            if (spot)
                ++spots;
            else
                tried.insert(placeOf(t = points[below(points.size())]));
            client_.tapAt(t.x, t.y);
            client_.advance(kLookSeconds);
            settle(step);
            std::string after = client_.shownScreens();
            if (after == before) continue;
            if (!backKeyHandled) return;
            ++opened;
            client_.back();
            client_.advance(kLookSeconds);
            settle(step);
            if (client_.shownScreens() != after) return;
        }
        throw MonkeyFailure(
            step, opened == 0 ? "input is left blocked: no tap opens anything (" + client_.shownScreens() + ")"
                              : "input is left blocked: the back key closes nothing (" + client_.shownScreens() + ")");
    } catch (const ClientError& e) {
        throw MonkeyFailure(step, std::string("after the run: ") + e.what());
    }
}

}  // namespace drive
