// The letter figures: a mail body of tens of kilobytes to a megabyte, as a faulty or hostile server may send one,
// opened from the mailbox of the whole client against the stand-in. The stand-in answers the first mail's body with the
// letter; each letter is opened by a client of its own, so that its peak memory is its own.
#include <fstream>
#include <iostream>
#include <optional>

#include "BenchClient.h"
#include "Figures.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kMailbox = "MailUIDialog";
constexpr const char* kFirstMail = "MailUIDialog/mail_content/Button_item";
constexpr const char* kLetter = "MailContentUIDialog";
constexpr const char* kFirstMailId = "7000000000101";
constexpr double kSettleSeconds = 30;
// Real seconds a letter may take to open before the client counts as hung: a figure past it is not taken.
constexpr double kLetterWatchdogSeconds = 180;
constexpr int kScrollFrames = 30;
// A drag up the middle of the letter, in design units (origin lower left, y up), as a reader scrolls on.
constexpr double kDragX = 360, kDragY = 560, kDragUp = 300;

struct Letter {
    std::string name;
    std::size_t bytes;
    std::string sizeTag;  // put once near the start, where a server's markup would open the letter
};

// Words of a letter a person might write, with a paragraph every few lines, so that lines wrap at spaces and the
// body holds the escaped line breaks that mail bodies carry.
std::string letterBody(const Letter& letter) {
    static constexpr std::string_view kWords[] = {
        "commander", "the",   "guild",   "has",    "sent",   "these",  "supplies", "for",      "your",
        "heroes",    "after", "the",     "arena",  "season", "ended",  "with",     "honour",   "and",
        "many",      "long",  "battles", "fought", "across", "the",    "northern", "frontier", "today,",
        "please",    "claim", "them",    "before", "they",   "expire", "and",      "thank",    "you."};
    std::string out = "Dear commander,\\n";
    out.reserve(letter.bytes + 64);
    std::uint32_t seed = 2463534242u;
    int words = 0;
    while (out.size() < letter.bytes) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        out += kWords[seed % std::size(kWords)];
        ++words;
        if (words == 8 && !letter.sizeTag.empty()) out += " " + letter.sizeTag + "Welcome back</size>";
        out += words % 60 == 0 ? "\\n\\n" : " ";
    }
    return out;
}

// The stand-in's answer to the first mail's body: the letter, in a reply folder of its own.
void writeLetterReply(const fs::path& folder, const Letter& letter) {
    fs::create_directories(folder / "lobby" / "out");
    std::ofstream out(folder / "lobby" / "out" / "get_mail_content.txtpb");
    out << "#! reply mail_id=" << kFirstMailId << " MsgLobbyGetMailContentResult\n"
        << "result_code: 1\ncontent: \"";
    for (char c : letterBody(letter)) {
        if (c == '"' || c == '\\') out << '\\';
        out << c;
    }
    out << "\"\n";
}

struct Opened {
    double ms = 0;        // the tap on the mail, its reply and the first frame of the letter
    double peakMb = 0;    // the client's peak memory after the letter, above its peak before
    double scrollMs = 0;  // the slowest frame of a drag down the letter
};

Opened openLetter(const Letter& letter, const fs::path& work, const fs::path& content) {
    const fs::path folder = work / "letters" / letter.name;
    fs::remove_all(folder);
    writeLetterReply(folder / "replies", letter);
    auto standin = startStandin({folder / "replies"});
    auto client = drive::makeClientSide();
    fs::create_directories(folder / "data");
    drive::ClientStart start{standin->baseUrl(), folder / "data", content, {}};
    start.watchdogSeconds = kLetterWatchdogSeconds;
    client->start(start);
    struct Stop {
        drive::ClientSide& client;
        ~Stop() { client.stop(); }
    } stop{*client};
    toCampaign(*client);
    client->open(kMailbox);
    client->settle(kSettleSeconds);
    client->frameTimes(2);
    Opened out;
    const double before = client->memory().peak;
    // Where the first mail's row shows, found before the clock starts: the driver's check that a person sees what
    // it taps draws the whole screen and looks at it, which took as long as the letter itself.
    const std::optional<drive::Drawn> row = client->drawn(kFirstMail);
    if (!row || !row->seen) throw std::runtime_error("the first mail cannot be tapped: " + (row ? row->why : ""));
    const auto began = Clock::now();
    client->tapAtDesign(row->x + row->width / 2, row->y + row->height / 2);
    client->settle(kSettleSeconds);
    out.ms = millisecondsSince(began);
    for (double frame : client->frameTimes(1)) out.ms += frame;
    if (!client->screenShown(kLetter)) throw std::runtime_error("the letter " + letter.name + " did not open");
    for (int i = 0; i < kScrollFrames; ++i) {
        client->dragAtDesign(kDragX, kDragY, 0, kDragUp);
        for (double frame : client->frameTimes(1)) out.scrollMs = std::max(out.scrollMs, frame);
    }
    out.peakMb = client->memory().peak - before;
    client->takeErrors();
    return out;
}

}  // namespace

std::vector<Figure> letterFigures(const fs::path& content, const fs::path& work, const Wanted& wanted) {
    const Letter letters[] = {
        {"100k", 100 * 1024, ""},
        {"56k", 56 * 1024, ""},
        {"1m", 1024 * 1024, ""},
        {"56k_size_tag", 56 * 1024, "<size=999999>"},
    };
    std::vector<Figure> out;
    for (const Letter& letter : letters) {
        const std::string name = letter.name == "100k" ? "long_text" : "long_text_" + letter.name;
        if (!wanted(name + "_ms") && !(letter.name == "100k" && wanted("long_text_peak_mb"))) continue;
        try {
            const Opened opened = openLetter(letter, work, content);
            out.push_back({name + "_ms", opened.ms, "ms"});
            out.push_back({name + "_peak_mb", opened.peakMb, "MB"});
            out.push_back({name + "_scroll_ms", opened.scrollMs, "ms"});
        } catch (const drive::ClientError& e) {
            std::cerr << "# letter " << letter.name << " not measured: " << e.what() << "\n";
        }
    }
    return out;
}

}  // namespace bench
