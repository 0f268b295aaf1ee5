#include "Runner.h"

#include "AccountText.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <set>
#include <sstream>

namespace drive {
namespace {

constexpr size_t kMaxListed = 20;
constexpr int kMaxSettleRounds = 1000;

// These two sets only route a verb in runStep; a verb added to one needs its own branch in
// serverStep or clientStep as well. Checks are routed by their expect prefix instead.
const std::set<std::string, std::less<>> kServerVerbs = {"reply", "fail", "drop", "push", "defaults"};
const std::set<std::string, std::less<>> kClientVerbs = {"login",   "tap",    "hold",      "drag",   "type",
                                                         "back",    "wait",   "open",      "host",   "set",
                                                         "restart", "tap-at", "tap-drawn", "drag-at"};

// Splits off the first word at spaces, tabs or newlines and leaves the rest as written, so a rule
// or a push message keeps its spacing: " 17 low gold " gives "17" and "low gold ". Blank text
// gives two empty strings.
std::pair<std::string, std::string> firstWord(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\n");
    if (begin == std::string::npos) return {};
    size_t end = text.find_first_of(" \t\n", begin);
    if (end == std::string::npos) return {text.substr(begin), {}};
    size_t next = text.find_first_not_of(" \t\n", end);
    return {text.substr(begin, end - begin), next == std::string::npos ? std::string{} : text.substr(next)};
}

std::string describe(const standin::RecordedRequest& request) {
    std::string out = request.path;
    for (const auto& [name, value] : request.fields) out += " " + name + "=" + value;
    return out;
}

// Shows the items from index from on, one a line, at most kMaxListed of them. With 25 items and
// from at 3, items 3 to 22 are shown and the two left over become the dots. A from at or past the
// end, as when a cursor has passed everything, gives "nothing".
template <class T, class F>
std::string listed(const std::vector<T>& items, size_t from, F&& show) {
    if (from >= items.size()) return "nothing";
    std::string out;
    for (size_t i = from; i < items.size() && i < from + kMaxListed; ++i) out += "\n    " + show(items[i]);
    if (items.size() - from > kMaxListed) out += "\n    ...";
    return out;
}

std::string asIs(const std::string& text) { return "\"" + text + "\""; }

// Two decimals below ten and none from ten on: 2.5 gives "2.50 s", 120 gives "120 s".
std::string seconds(double value) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(value < 10 ? 2 : 0) << value << " s";
    return out.str();
}

std::string point(double x, double y) {
    return "(" + std::to_string(std::lround(x)) + ", " + std::to_string(std::lround(y)) + ")";
}

}  // namespace

Runner::Runner(standin::StandinControl& server, ClientSide& client, RunOptions options)
    : server_(server), client_(client), options_(std::move(options)) {}

// runStep looks at pending errors before its step, so those logged during the last step would go
// unreported without the check after the loop. An empty journey has no last step to name and skips
// it.
void Runner::run(const std::vector<Step>& steps) {
    for (const auto& step : steps) runStep(step);
    if (!steps.empty()) checkErrors(steps.back());
}

void Runner::runStep(const Step& step) {
    // Even a step that hangs the client ends within its limit, failing by name.
    client_.limitOrders(options_.stepSeconds);
    const auto began = std::chrono::steady_clock::now();
    // Errors logged since the last settle join those kept from it before this step acts. The
    // failure they cause names this step, though they came before it.
    auto errors = client_.takeErrors();
    pendingErrors_.insert(pendingErrors_.end(), errors.begin(), errors.end());
    // An expect error step is let through because it is there to take one of these. It takes just
    // one, so two logged errors need two such steps in a row.
    if (step.verb != "expect error") checkErrors(step);
    try {
        if (kServerVerbs.count(step.verb)) {
            serverStep(step);
        } else if (kClientVerbs.count(step.verb)) {
            clientStep(step);
        } else if (step.verb.starts_with("expect ")) {
            expectation(step);
        } else if (step.verb == "greetings" || step.verb == "clock") {
            // How the client started: nothing to play.
        } else if (step.verb == "tree") {
            std::cout << client_.tree(step.args.empty() ? "" : step.args[0]) << std::flush;
        } else if (step.verb == "shot") {
            if (!client_.screenshot(options_.outDir / step.args[0])) failStep(step, "the screenshot was not written");
        } else {
            failStep(step, "this driver does not know the verb");
        }
    } catch (const standin::ControlError& e) {
        // Refusals met by checks end here too, since account values and recorded requests are read
        // through the same control interface.
        failStep(step, std::string("the server refused: ") + e.what());
    } catch (const ClientError& e) {
        failStep(step, e.what());
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    // A step that did its work still fails when it took longer than the limit; a limit of 0 turns
    // this off.
    if (options_.stepSeconds > 0 && took.count() > options_.stepSeconds)
        failStep(step, "ran past its limit of " + seconds(options_.stepSeconds) + " (" + seconds(took.count()) + ")");
}

void Runner::serverStep(const Step& step) {
    // Taken from step.rest rather than args, so everything after the path goes on as one rule,
    // blanks included.
    auto [path, rule] = firstWord(step.rest);
    if (step.verb == "reply") {
        if (rule.empty())
            server_.clear(path);
        else
            server_.reply(path, rule);
    } else if (step.verb == "fail") {
        // The path, the code and, if given, a text; without one the rule carries an empty text. It
        // is quoted because the rule is a single string, in which a text of several words has to
        // stay together.
        std::string text = step.args.size() > 2 ? step.args[2] : "";
        server_.reply(path, "fail " + step.args[1] + " " + standin::quoteText(text));
    } else if (step.verb == "drop") {
        server_.drop(path);
    } else if (step.verb == "defaults") {
        server_.defaults(step.args[0] == "on");
    } else if (step.verb == "push") {
        // The uid is optional: "uid=2001 17 hi" pushes code 17 with the message "hi" to 2001,
        // while "17 hi" leaves uid empty and is split again below from its start.
        auto [first, afterFirst] = firstWord(step.rest);
        std::string uid;
        std::string rest = step.rest;
        if (first.starts_with("uid=")) {
            uid = first.substr(4);
            rest = afterFirst;
        }
        auto [code, message] = firstWord(rest);
        int32_t number = 0;
        try {
            // stoi throws on a missing code, on one that does not begin with a number and on one
            // too large for an int; the step then fails showing the text it was given.
            number = std::stoi(code);
        } catch (const std::exception&) {
            failStep(step, "a push code must be a number: " + code);
        }
        // Zero means that nobody received the push, which fails here rather than at a later check
        // with a less telling message.
        if (server_.push(number, message, uid) == 0) {
            failStep(step, "the push reached no one", "no client is connected to the push side");
        }
        // A push can set the client working at once, so the network has to settle before the next
        // step looks at anything.
        settle(step);
    }
}

void Runner::clientStep(const Step& step) {
    // Must be read before the client acts: expect no-request looks at what came after this mark,
    // so a mark taken later would hide the step's own calls.
    actionMark_ = lastRequest();
    const auto& args = step.args;
    if (step.verb == "login")
        client_.login();
    else if (step.verb == "tap")
        client_.tap(args[0]);
    else if (step.verb == "tap-at")
        client_.tapAtDesign(std::stod(args[0]), std::stod(args[1]));
    else if (step.verb == "drag-at")
        client_.dragAtDesign(std::stod(args[0]), std::stod(args[1]), std::stod(args[2]), std::stod(args[3]));
    else if (step.verb == "tap-drawn")
        client_.tapDrawn(args[0]);
    else if (step.verb == "hold")
        client_.hold(args[0], args.size() > 1 ? std::stod(args[1]) : 1.0);
    else if (step.verb == "drag")
        client_.drag(args[0], std::stod(args[1]), std::stod(args[2]));
    else if (step.verb == "type")
        client_.type(args[0], args[1]);
    else if (step.verb == "back")
        client_.back();
    else if (step.verb == "open")
        client_.open(args[0]);
    else if (step.verb == "host")
        client_.host(args[0], {args.begin() + 1, args.end()});
    else if (step.verb == "set")
        client_.set(args[0], args[1]);
    else if (step.verb == "restart")
        client_.restart();
    else if (step.verb == "wait") {
        double seconds = std::stod(args[0]);
        if (!options_.serverClockFollows) server_.advanceClock(static_cast<int64_t>(seconds));
        client_.advance(seconds);
    }
    settle(step);
}

void Runner::expectation(const Step& step) {
    const std::string kind = step.verb.substr(std::string("expect ").size());
    const auto& args = step.args;
    if (kind == "request" || kind == "no-request") return expectRequest(step, kind == "request");
    if (kind == "screen") {
        if (!client_.screenShown(args[0])) failStep(step, args[0] + " is not shown", client_.tree(""));
    } else if (kind == "text") {
        auto shown = client_.text(args[0]);
        if (!shown) failStep(step, "there is no " + args[0], client_.tree(""));
        std::string wanted = withAccount(step, args[1]);
        // The two differ when an account value was filled in; the message then gives the filled
        // text, as the step itself shows just the placeholder.
        if (*shown != wanted)
            failStep(step, wanted == args[1] ? "the text differs" : "the text differs from the account's " + wanted,
                     asIs(*shown));
    } else if (kind == "account") {
        // The stand-in's account of the player: a value by name, as a reply file names it.
        auto values = server_.account(playerUid(server_), {args[0]});
        auto found = values.find(args[0]);
        // A name the account does not list counts as 0. The comparison below is between texts, so
        // the step must write the number plainly: 5 matches, 05 does not.
        int64_t have = found == values.end() ? 0 : found->second;
        if (std::to_string(have) != withAccount(step, args[1]))
            failStep(step, "the account's " + args[0] + " is " + std::to_string(have));
    } else if (kind == "visible" || kind == "hidden") {
        auto shown = client_.visible(args[0]);
        if (!shown) failStep(step, "there is no " + args[0], client_.tree(""));
        // A missing target has failed both kinds by now, so hidden means there but not visible;
        // unseen is the check that accepts a target that is gone.
        if (*shown != (kind == "visible")) failStep(step, args[0] + (*shown ? " is visible" : " is hidden"));
    } else if (kind == "drawn") {
        Drawn seen = drawnOrFail(step, args[0]);
        if (!seen.seen) failStep(step, seen.why);
    } else if (kind == "unseen") {
        // A target that is gone is not seen either.
        auto seen = client_.drawn(args[0]);
        if (seen && seen->seen)
            failStep(step, args[0] + " is seen",
                     "drawn from " + point(seen->x, seen->y) + " to " +
                         point(seen->x + seen->width, seen->y + seen->height));
    } else if (kind == "over") {
        Drawn mark = drawnOrFail(step, args[0]), under = drawnOrFail(step, args[1]);
        if (!mark.seen) failStep(step, mark.why);
        if (!under.seen) failStep(step, under.why);
        // Just the middle of the mark counts, so its edges may stick out: a mark drawn at (100,
        // 40), 20 wide and 10 high, is over whatever contains (110, 45).
        const double x = mark.x + mark.width / 2, y = mark.y + mark.height / 2;
        if (!under.contains(x, y))
            failStep(step, "the middle of " + args[0] + " lies outside " + args[1],
                     args[0] + " is drawn around " + point(x, y) + ", " + args[1] + " from " + point(under.x, under.y) +
                         " to " + point(under.x + under.width, under.y + under.height));
    } else if (kind == "clear") {
        // The other target has to exist but need not be seen, as its laid-out box is compared, not
        // what is drawn of it.
        Drawn mark = drawnOrFail(step, args[0]), other = drawnOrFail(step, args[1]);
        if (!mark.seen) failStep(step, mark.why);
        if (mark.meetsBoxOf(other))
            failStep(step, args[0] + " is drawn over the box of " + args[1],
                     args[0] + " is drawn from " + point(mark.x, mark.y) + " to " +
                         point(mark.x + mark.width, mark.y + mark.height) + ", " + args[1] + " is laid from " +
                         point(other.boxX, other.boxY) + " to " +
                         point(other.boxX + other.boxWidth, other.boxY + other.boxHeight));
    } else if (kind == "toast" || kind == "sound") {
        auto seen = kind == "toast" ? client_.toasts() : client_.sounds();
        // A reference, so a match moves the member cursor itself. With toasts A, B, A, expecting B
        // leaves the cursor at 2; A then matches the last one, while a second B would fail.
        size_t& cursor = kind == "toast" ? toastCursor_ : soundCursor_;
        for (size_t i = cursor; i < seen.size(); ++i) {
            if (seen[i] == args[0]) {
                cursor = i + 1;
                return;
            }
        }
        failStep(step, "no such " + kind + " since the last one expected", listed(seen, cursor, asIs));
    } else if (kind == "host") {
        auto calls = client_.hostCalls();
        std::vector<std::string> wanted(args.begin() + 1, args.end());
        for (size_t i = hostCursor_; i < calls.size(); ++i) {
            const auto& call = calls[i];
            // The wanted arguments are compared with the first ones of the call, and further ones
            // are ignored. The size test comes first because std::equal reads as many arguments
            // from the call as are wanted.
            bool same = call.name == args[0] && call.args.size() >= wanted.size() &&
                        std::equal(wanted.begin(), wanted.end(), call.args.begin());
            if (same) {
                hostCursor_ = i + 1;
                return;
            }
        }
        failStep(step, "no such host call", listed(calls, hostCursor_, [](const HostCall& call) {
                     std::string out = call.name;
                     for (const auto& arg : call.args) out += " " + asIs(arg);
                     return out;
                 }));
    } else if (kind == "error") {
        // Part of the error's text is enough, and pending errors may be taken in any order. The
        // step returns right after the erase, which invalidates the iterator.
        for (auto it = pendingErrors_.begin(); it != pendingErrors_.end(); ++it) {
            if (it->find(args[0]) != std::string::npos) {
                pendingErrors_.erase(it);
                return;
            }
        }
        failStep(step, "no such error was logged", listed(pendingErrors_, 0, asIs));
    }
}

std::string Runner::withAccount(const Step& step, const std::string& text) {
    // Without a placeholder the account is not asked for, so plain texts can be checked against a
    // server that has no control interface.
    if (text.find("${") == std::string::npos) return text;
    auto values = server_.account(playerUid(server_));
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        size_t open = text.find("${", at);
        if (open == std::string::npos) break;
        size_t close = text.find('}', open);
        if (close == std::string::npos) failStep(step, "unclosed ${ in " + text);
        // For "a ${gold} b" open is 2 and close is 8: "a " is copied, the name is the 4 characters
        // from index 4, and at becomes 9. With gold at 50 the result is "a 50 b".
        out += text.substr(at, open - at);
        std::string name = text.substr(open + 2, close - open - 2);
        bool unit = false;
        // The form is split off before the lookup, as the values are keyed by the bare name.
        if (size_t bar = name.find('|'); bar != std::string::npos) {
            if (name.substr(bar + 1) != "unit") failStep(step, "the only form of an account value is |unit: " + name);
            unit = true;
            name = name.substr(0, bar);
        }
        auto found = values.find(name);
        int64_t value = found == values.end() ? 0 : found->second;
        out += unit ? balanceText(value) : std::to_string(value);
        at = close + 1;
    }
    // Adds what follows the last placeholder; when nothing does, at equals the size and substr
    // gives an empty string.
    return out + text.substr(at);
}

// failStep never returns, so seen holds a value at the last line. A target that exists but is not
// seen is returned as well, and callers that mind test its seen flag themselves.
Drawn Runner::drawnOrFail(const Step& step, const std::string& target) {
    auto seen = client_.drawn(target);
    if (!seen) failStep(step, "there is no " + target, client_.tree(""));
    return *seen;
}

void Runner::expectRequest(const Step& step, bool wanted) {
    const std::string& path = step.args[0];
    standin::FormFields fields;
    for (size_t i = 1; i < step.args.size(); ++i) {
        size_t eq = step.args[i].find('=');
        // The split is at the first equals sign, so a value may be empty or hold more of them, but
        // a name may not be empty.
        if (eq == std::string::npos || eq == 0) failStep(step, "a field is written name=value: " + step.args[i]);
        fields.emplace_back(step.args[i].substr(0, eq), step.args[i].substr(eq + 1));
    }
    // Only the fields the step names are compared; whatever else the request carried does not
    // matter.
    auto matches = [&](const standin::RecordedRequest& request) {
        if (request.path != path) return false;
        for (const auto& [name, value] : fields) {
            auto sent = standin::fieldValue(request.fields, name);
            if (!sent || *sent != value) return false;
        }
        return true;
    };
    // A request is looked for after the last one an expectation took, and among the ones the last player step
    // sent that no expectation took yet: calls one step starts together travel on their own connections and may
    // reach the stand-in in either order. Its absence is looked for since the last player step.
    const int64_t from = wanted ? std::min(requestCursor_, actionMark_) : actionMark_;
    // Say the mark is 10 and the step sent 11 and 12. Once 12 is taken the cursor is 12, but from
    // is still 10, so 11 can be found, and 12 is dropped as taken. With the cursor at 5 instead,
    // requests 6 to 10 of earlier steps can still be matched.
    auto seen = server_.requests(from);
    if (wanted)
        std::erase_if(seen,
                      [this](const standin::RecordedRequest& request) { return takenRequests_.contains(request.seq); });
    for (const auto& request : seen) {
        if (!matches(request)) continue;
        // Taken requests were not filtered out for this kind, so a call that an earlier expect
        // request matched still counts as sent.
        if (!wanted) failStep(step, "the request was sent", describe(request));
        takenRequests_.insert(request.seq);
        // The cursor never moves back: taking 11 after 12 leaves it at 12.
        requestCursor_ = std::max(requestCursor_, request.seq);
        return;
    }
    if (wanted) failStep(step, "no such request", listed(seen, 0, describe));
}

void Runner::settle(const Step& step) {
    // The client may have its reply while the stand-in is still sending the pushes that follow it, so the client
    // settles again until the stand-in has nothing in flight either.
    for (int round = 0;; ++round) {
        if (!client_.settle(options_.settleSeconds)) {
            failStep(step, "the network did not settle within " + std::to_string(options_.settleSeconds) + " s");
        }
        if (serverIdle()) break;
        // Rounds count from 0, so the server is asked 1001 times before the step fails.
        if (round == kMaxSettleRounds) failStep(step, "the server is still answering");
    }
    // The last push may have reached the client between its settling and the server's answer that
    // it is idle, so the client settles once more.
    if (!client_.settle(options_.settleSeconds)) failStep(step, "the network did not settle after the pushes");
    auto errors = client_.takeErrors();
    // Kept rather than judged here, so that an expect error step can follow the step that caused
    // them.
    pendingErrors_.insert(pendingErrors_.end(), errors.begin(), errors.end());
}

int64_t Runner::lastRequest() {
    try {
        return server_.status().last;
    } catch (const standin::ControlError&) {
        // Without a status the former mark stands, and the step goes on.
        return actionMark_;
    }
}

bool Runner::serverIdle() {
    try {
        return server_.status().inFlight == 0;
    } catch (const standin::ControlError&) {
        // A server without the stand-in's control interface (--server) cannot say; the client's word is taken.
        return true;
    }
}

void Runner::checkErrors(const Step& step) {
    if (pendingErrors_.empty()) return;
    std::vector<std::string> errors;
    // Emptied before failStep throws, so these errors are not reported again if the runner plays
    // another step.
    errors.swap(pendingErrors_);
    failStep(step, "the client logged an error that no 'expect error' took", listed(errors, 0, asIs));
}

void Runner::failStep(const Step& step, const std::string& what, const std::string& saw) {
    std::string message = step.where() + ": " + step.text() + ": " + what;
    if (!saw.empty()) message += "\n  saw: " + saw;
    if (!options_.outDir.empty()) {
        // The failed step may have used up its limit, so the screenshot gets a fresh one. If it is
        // not written, the failure is reported without it.
        client_.limitOrders(options_.stepSeconds);
        auto shot = options_.outDir / (options_.journeyName + ".fail.png");
        if (client_.screenshot(shot)) message += "\n  screenshot: " + shot.string();
    }
    throw JourneyError(message);
}

}  // namespace drive
