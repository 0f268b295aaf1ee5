// The holiday tabs on screen over the sample world's configuration and state, for what a pooled or re-entered
// screen could get wrong: a celebration row reused for a locked row shows its cover again and a missing column
// shows no cell; a new summon round larger than the cards on show is built anew, a smaller one turns the cards
// it has rows for and leaves the others as they were; the copy's login days stand claimable first, then those to
// come, then the claimed ones, with their buttons and records; the boss scene past the exchange end leaves without
// loading a figure and its end leaves the shared item icons alone; the point shop closes itself at the tab's
// end, which is told once, and its count dialog prices in the star the shop prices in; the ranking shows its rows'
// effects through the list's effect camera only while it is shown; the login poster counts to the exchange
// period's end, and says so, while the login tab counts to its own earlier end.

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Holiday/HolidayEvent.h"
#include "Game/Holiday/ui/ActivityHolidayCopyUIScene.h"
#include "Game/Holiday/ui/ActivityHolidayUIScene.h"
#include "Game/Holiday/ui/HolidayBossScreens.h"
#include "Game/Holiday/ui/HolidayCelebrationScreens.h"
#include "Game/Holiday/ui/HolidayDialogs.h"
#include "Game/Holiday/ui/HolidayDropSummonScreens.h"
#include "Game/Holiday/ui/HolidayLoginFace.h"
#include "Game/Holiday/ui/HolidayScene.h"
#include "Game/Holiday/ui/HolidaySummonExchangeScreens.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Shop/ui/ShopDialogs.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/LocalData.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {

using ProtoMessage::MsgActivityHolidayCelebrationInfo;
using ProtoMessage::MsgActivityHolidayInfoResult;
using ProtoMessage::MsgConfigActivityHolidayResult;

// The time tokens of a reply at the clock's now, for an account made at the first call: "$now-2d" and
// "${created-2d}" alike.
std::string expandNow(const std::string& text) {
    static const std::regex token(R"(\$now(([+-])(\d+)([smhd]?))?|\$\{created(([+-])(\d+)([smhd]?))?\})");
    std::string out;
    auto begin = std::sregex_iterator(text.begin(), text.end(), token);
    std::size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        long long value = Tavrel::TimeUtil::now();
        const int offset = m[1].matched ? 1 : m[5].matched ? 5 : 0;
        if (offset > 0) {
            long long n = std::stoll(m[offset + 2].str());
            const std::string unit = m[offset + 3].str();
            n *= unit == "m" ? 60 : unit == "h" ? 3600 : unit == "d" ? 86400 : 1;
            value += m[offset + 1].str() == "-" ? -n : n;
        }
        out += text.substr(last, static_cast<std::size_t>(m.position()) - last) + std::to_string(value);
        last = static_cast<std::size_t>(m.position() + m.length());
    }
    return out + text.substr(last);
}

// The whole-number arithmetic of a reply file, "$( ... )", once its tokens are numbers: + - * / % (quotients
// rounded down), comparisons, units, and min, max, if and period (the period under way at the clock's now).
class Arithmetic {
  public:
    explicit Arithmetic(std::string_view text) : text_(text) {}
    long long run() { return compare(); }

  private:
    void skip() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }
    bool take(std::string_view word) {
        skip();
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }
    static long long floorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
    long long compare() {
        long long left = sum();
        if (take("!=")) return left != sum();
        if (take("<=")) return left <= sum();
        if (take(">=")) return left >= sum();
        if (take("=")) return left == sum();
        if (take("<")) return left < sum();
        if (take(">")) return left > sum();
        return left;
    }
    long long sum() {
        long long left = product();
        for (;;) {
            if (take("+"))
                left += product();
            else if (take("-"))
                left -= product();
            else
                return left;
        }
    }
    long long product() {
        long long left = unary();
        for (;;) {
            if (take("*")) {
                left *= unary();
            } else if (take("/")) {
                left = floorDiv(left, unary());
            } else if (take("%")) {
                const long long right = unary();
                left -= floorDiv(left, right) * right;
            } else {
                return left;
            }
        }
    }
    long long unary() { return take("-") ? -unary() : primary(); }
    long long primary() {
        skip();
        if (take("(")) {
            const long long inner = compare();
            take(")");
            return inner;
        }
        std::size_t end = at_;
        while (end < text_.size() && std::isalpha(static_cast<unsigned char>(text_[end]))) ++end;
        if (end > at_) {
            const std::string name(text_.substr(at_, end - at_));
            at_ = end;
            take("(");
            std::vector<long long> args{compare()};
            while (take(",")) args.push_back(compare());
            take(")");
            if (name == "if") return args.at(0) ? args.at(1) : args.at(2);
            if (name == "min") return *std::min_element(args.begin(), args.end());
            if (name == "max") return *std::max_element(args.begin(), args.end());
            if (name == "period")
                return args.at(0) + floorDiv(Tavrel::TimeUtil::now() - args.at(0), args.at(1)) * args.at(1);
            ADD_FAILURE() << "unknown function " << name;
            return 0;
        }
        long long value = 0;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])))
            value = value * 10 + (text_[at_++] - '0');
        if (at_ < text_.size() && std::string_view("smhd").find(text_[at_]) != std::string_view::npos) {
            const char unit = text_[at_++];
            value *= unit == 'm' ? 60 : unit == 'h' ? 3600 : unit == 'd' ? 86400 : 1;
        }
        return value;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// A reply file's text at the clock's now: its time tokens, then its arithmetic.
std::string expandReply(const std::string& text) {
    const std::string tokens = expandNow(text);
    std::string out;
    std::size_t from = 0;
    for (std::size_t open = tokens.find("$("); open != std::string::npos; open = tokens.find("$(", from)) {
        int depth = 0;
        std::size_t close = open + 1;
        for (; close < tokens.size(); ++close) {
            depth += tokens[close] == '(' ? 1 : tokens[close] == ')' ? -1 : 0;
            if (depth == 0) break;
        }
        out += tokens.substr(from, open - from) +
               std::to_string(Arithmetic(std::string_view(tokens).substr(open + 2, close - open - 2)).run());
        from = close + 1;
    }
    return out + tokens.substr(from);
}

// The cell of a sample table (replies/TABLE.csv: comment lines, a header, then a row a key) at KEY's row and
// COLUMN's column; a test fails on one the table lacks.
std::string tableCell(const std::string& table, const std::string& key, const std::string& column) {
    std::ifstream in(playertest::sourceDir() / "content/standin/replies" / (table + ".csv"));
    auto cells = [](const std::string& line) {
        std::vector<std::string> out;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) out.push_back(cell);
        return out;
    };
    std::vector<std::string> header;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (header.empty()) {
            header = cells(line);
            continue;
        }
        const auto row = cells(line);
        if (row.empty() || row[0] != key) continue;
        const auto at = std::find(header.begin(), header.end(), column);
        if (at != header.end() && static_cast<std::size_t>(at - header.begin()) < row.size())
            return row[at - header.begin()];
    }
    ADD_FAILURE() << table << ".csv has no " << column << " for " << key;
    return "0";
}

// The body of the rule of a sample reply file that every call gets, for an account that is new: its time tokens at
// the clock's now, and the account's counts at the values the file starts them with ("#! start KEY VALUE").
template <class M>
M sampleReplyNow(const std::string& path) {
    std::ifstream in(playertest::sourceDir() / "content/standin/replies" / (path + ".txtpb"));
    std::stringstream body;
    std::vector<std::pair<std::string, std::string>> starts;
    bool plain = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#! reply", 0) == 0) {
            plain = line.find('@') == std::string::npos && line.find('=') == std::string::npos;
            continue;
        }
        if (std::istringstream words(line); line.rfind("#! start ", 0) == 0 && line.find('=') == std::string::npos) {
            std::string directive, start, key, value;
            words >> directive >> start >> key >> std::quoted(value);
            starts.emplace_back("${" + key + "}", value);
        }
        if (plain && line.rfind('#', 0) != 0) body << line << '\n';
    }
    std::string text = body.str();
    // A table's cell starts an account's value too: ${TABLE.KEY.COLUMN}, from replies/TABLE.csv.
    static const std::regex kCell(R"(\$\{([a-z_]+)\.([0-9]+)\.([a-z_]+)\})");
    for (std::smatch cell; std::regex_search(text, cell, kCell);) {
        const std::string token = cell.str(0);
        const std::string value = tableCell(cell.str(1), cell.str(2), cell.str(3));
        for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
            text.replace(at, token.size(), value);
    }
    for (const auto& [token, value] : starts)
        for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
            text.replace(at, token.size(), value);
    M message;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(expandReply(text), &message)) << path;
    return message;
}

// The page under the holiday scene, as the lobby is in the game.
struct HolidayBelowPage : Tavrel::UIScene {};
const Tavrel::ScreenClass<HolidayBelowPage> kBelow{"Shot/HolidayBelowPage"};

class HolidayTabScreens : public herotest::HeroScreens {
  protected:
    void SetUp() override {
        HeroScreens::SetUp();
        if (IsSkipped()) return;
        playertest::addLayouts(
            {playertest::sourceDir() / "src/Game/Holiday/ui", playertest::sourceDir() / "src/Game/Item/ui",
             playertest::sourceDir() / "src/Game/Rank/ui", playertest::sourceDir() / "src/Game/Shop/ui"});
        User::uid = "7";
        shotkit::addPlainPage("Shot/HolidayBelowPage", engine::Color::rgba8(30, 26, 46));
        Tavrel::SceneManager::instance().pushScene<HolidayBelowPage>();
        config = sampleReplyNow<MsgConfigActivityHolidayResult>("lobby/out/activity_holiday_get_config");
        info = sampleReplyNow<MsgActivityHolidayInfoResult>("lobby/out/activity_holiday_get_info");
        apply();
    }
    void apply() {
        event().config.FromMsg(HolidayConfigReply::From(config));
        event().proxy.onInfoGet(info);
        playertest::frames(1);
    }
    static HolidayEvent& event() { return HolidayEvent::holiday(); }
    template <class Panel>
    Panel* openTab(ActivityHolidayTab tab) {
        openHolidayScene(HolidayEventId::HOLIDAY, static_cast<int>(tab));
        // The tab asks the server for its own state on show; its reply must land before a test sets its own.
        playertest::settle();
        auto* scene = Tavrel::UIManager::instance().GetUI<ActivityHolidayUIScene>();
        return scene && scene->shownPanel() ? dynamic_cast<Panel*>(scene->shownPanel()) : nullptr;
    }
    static void board(std::initializer_list<std::tuple<int, int, int>> cells) {
        MsgActivityHolidayCelebrationInfo reply;
        reply.set_result_code(1);
        for (auto [row, col, left] : cells) {
            auto* cell = reply.add_all_info();
            cell->set_row_index(row);
            cell->set_col_index(col);
            cell->set_limit_num(left);
        }
        event().proxy.OnGetCelebrationInfo(reply);
        playertest::frames(2);
    }
    static bool active(const Tavrel::UITemplate* screen, std::string_view key) {
        auto* c = bound<engine::Component>(screen, key);
        return c && c->node()->activeSelf();
    }
    MsgConfigActivityHolidayResult config;
    MsgActivityHolidayInfoResult info;
};

TEST_F(HolidayTabScreens, AReusedRowShowsItsCoverWhenLockedAndAMissingColumnShowsNoCell) {
    Tavrel::LocalData::getInstance().setBool(holidayCelebrationUnlockKey("7", 1), true);
    auto* panel = openTab<PanelHolidayCelebrationUITpl>(ActivityHolidayTab::CELEBRATION);
    ASSERT_TRUE(panel);
    // Row 1 is open and has played its unlock; row 2 has no middle cell.
    board({{1, 0, 0}, {1, 1, 2}, {1, 2, 1}, {2, 0, 1}, {2, 2, 1}});
    auto rows = panel->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(active(rows[0], "Luck_Bg"));
    EXPECT_TRUE(rows[0]->cell(1)->node()->activeSelf());
    EXPECT_FALSE(rows[1]->cell(1)->node()->activeSelf());
    EXPECT_TRUE(rows[1]->cell(2)->node()->activeSelf());
    // Row 3 alone now, locked behind row 2: the row that showed row 1 without a cover is reused for it.
    board({{3, 0, 1}, {3, 1, 2}, {3, 2, 1}});
    rows = panel->rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->row_index, 3);
    EXPECT_TRUE(active(rows[0], "Luck_Bg"));
    shot("holiday_celebration_locked_reuse.png");
}

TEST_F(HolidayTabScreens, ALargerRoundIsBuiltAnewRatherThanTurned) {
    // Round 2 of the sample has three rewards; a fourth (needing 250) makes it larger than round 1.
    auto* extra = config.add_arr_config_summon_exchange();
    extra->set_cfg_id(9);
    extra->set_summon_score_need(250);
    extra->set_count_max(1);
    extra->set_reward("1:1:100");
    info.set_summon_exchange("1:1|2:1");
    apply();
    auto* panel = openTab<PanelHolidaySummonExchangeUITpl>(ActivityHolidayTab::SUMMON_EXCHANGE);
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->cards().size(), 3u);
    // The claim's state reply ends round 1: the cards wait as claimed.
    info.set_summon_exchange("1:1|2:1|3:1");
    event().proxy.onInfoGet(info);
    playertest::frames(1);
    ASSERT_EQ(panel->cards().size(), 3u);
    for (auto* card : panel->cards()) EXPECT_TRUE(shown(card, "Button_received"));
    EXPECT_EQ(panel->beforeRound(), 1);
    // The reward dialog closes: four rewards cannot turn from three cards, so they are built.
    Observer::getInstance().update(ObserverCode::HOLIDAY_SUMMON_EXCHANGE_ANIMATION_REFREDH,
                                   engine::Any(std::string("animation")));
    playertest::frames(2);
    ASSERT_EQ(panel->cards().size(), 4u);
    EXPECT_EQ(panel->beforeRound(), 2);
    int needs = 0;
    for (auto* card : panel->cards()) {
        ASSERT_TRUE(card->config());
        needs += card->config()->summon_score_need();
        EXPECT_FLOAT_EQ(card->node()->localEuler().x, 0);
    }
    EXPECT_EQ(needs, 150 + 200 + 300 + 250);
}

TEST_F(HolidayTabScreens, ASmallerRoundTurnsItsCardsByPlaceAndLeavesTheExtraCardReceived) {
    // Round 2 of the sample loses its reward needing 300: two rows against the three cards of round 1.
    auto* rows = config.mutable_arr_config_summon_exchange();
    rows->erase(std::remove_if(rows->begin(), rows->end(), [](const auto& row) { return row.cfg_id() == 6; }),
                rows->end());
    info.set_summon_exchange("1:1|2:1");
    apply();
    auto* panel = openTab<PanelHolidaySummonExchangeUITpl>(ActivityHolidayTab::SUMMON_EXCHANGE);
    ASSERT_TRUE(panel);
    const std::vector<SummonExchangeItemUITpl*> before = panel->cards();
    ASSERT_EQ(before.size(), 3u);
    info.set_summon_exchange("1:1|2:1|3:1");
    event().proxy.onInfoGet(info);
    playertest::frames(1);
    Observer::getInstance().update(ObserverCode::HOLIDAY_SUMMON_EXCHANGE_ANIMATION_REFREDH,
                                   engine::Any(std::string("animation")));
    playertest::frames(90);
    EXPECT_EQ(panel->cards(), before) << "the cards on show are turned, not built anew";
    EXPECT_EQ(panel->beforeRound(), 2);
    ASSERT_TRUE(before[0]->config() && before[1]->config() && before[2]->config());
    EXPECT_EQ(before[0]->config()->summon_score_need(), 150);
    EXPECT_EQ(before[1]->config()->summon_score_need(), 200);
    EXPECT_EQ(before[2]->config()->summon_score_need(), 100) << "the extra card keeps the finished row";
    EXPECT_TRUE(shown(before[2], "Button_received"));
    EXPECT_FALSE(shown(before[0], "Button_received"));
}

TEST_F(HolidayTabScreens, PastTheExchangeEndTheBossSceneLeavesWithoutAFigure) {
    config.mutable_config_global()->set_end_time_exchange(Tavrel::TimeUtil::now() - 1);
    apply();
    openHolidayScene(HolidayEventId::HOLIDAY, static_cast<int>(ActivityHolidayTab::CHALLENGE_BOSS));
    playertest::frames(3);
    // Held weakly: the scene that closes itself may be destroyed at the end of its frame.
    engine::Ref<ActivityHolidayBossUIScene> boss(Tavrel::UIManager::instance().LoadUI<ActivityHolidayBossUIScene>());
    ASSERT_TRUE(boss);
    ActivityHolidayBossUIScene::Open(1012);
    playertest::frames(3);
    EXPECT_TRUE(!boss || !boss->hasFigure());
    EXPECT_EQ(Tavrel::SceneManager::instance().PeekSceneName(), "ActivityHolidayUIScene");
}

TEST_F(HolidayTabScreens, AtTheTabsEndThePointShopClosesAndTheEndIsToldOnce) {
    for (auto& tab : *config.mutable_arr_single_config())
        if (tab.tab_type() == static_cast<int>(ActivityHolidayTab::DROP_SUMMON))
            tab.set_end_time(Tavrel::TimeUtil::now() + 2);
    apply();
    ASSERT_TRUE(openTab<PanelHolidaySummonByDropUITpl>(ActivityHolidayTab::DROP_SUMMON));
    ActvityHolidayDropSummonShopUIDialog::Open();
    playertest::frames(3);
    ASSERT_TRUE(Tavrel::PopUpManager::instance().IsShow<ActvityHolidayDropSummonShopUIDialog>());
    toasts.clear();
    playertest::frames(60 * 6);
    EXPECT_FALSE(Tavrel::PopUpManager::instance().IsShow<ActvityHolidayDropSummonShopUIDialog>());
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), Lang::get("ACTIVITY_TIME_END")), 1);
    EXPECT_EQ(Tavrel::SceneManager::instance().PeekSceneName(), "HolidayBelowPage");
}

TEST_F(HolidayTabScreens, ThePointShopsCountDialogTotalsInTheStarTheShopPricesIn) {
    ASSERT_TRUE(openTab<PanelHolidaySummonByDropUITpl>(ActivityHolidayTab::DROP_SUMMON));
    ActvityHolidayDropSummonShopUIDialog::Open();
    playertest::frames(3);
    auto* shop = Tavrel::UIManager::instance().GetUI<ActvityHolidayDropSummonShopUIDialog>();
    ASSERT_TRUE(shop && !shop->rows().empty());
    auto* cell = shop->rows().front()->cell(0);
    ASSERT_TRUE(cell && cell->leftCount() > 0);
    cell->OnPointerClick();
    playertest::frames(3);
    auto* dialog = Tavrel::UIManager::instance().GetUI<ShopBuyCountConfirmUIDialog>();
    ASSERT_TRUE(dialog && Tavrel::PopUpManager::instance().IsShow<ShopBuyCountConfirmUIDialog>());
    auto picture = [](engine::Node* root, const char* key) {
        engine::Node* node = root ? root->findDeep(key) : nullptr;
        if (!node || !node->activeInHierarchy()) return std::string("<none>");
        auto image = node->getComponent<engine::Image>();
        return image && image->sprite() ? image->sprite()->name : std::string("<none>");
    };
    // The star beside the price, not the item icon's own picture of the same key.
    engine::Node* cost = cell->node()->findDeep("Text_cost");
    const std::string price_star = picture(cost ? cost->parent() : nullptr, "Image_icon");
    EXPECT_NE(price_star, "<none>");
    EXPECT_EQ(picture(dialog->node(), "Image_money_icon"), price_star);
}

TEST_F(HolidayTabScreens, DestroyingTheBossSceneLeavesTheSharedItemIconsOfOtherScreens) {
    openHolidayScene(HolidayEventId::HOLIDAY, static_cast<int>(ActivityHolidayTab::CHALLENGE_BOSS));
    playertest::frames(3);
    engine::Ref<ActivityHolidayBossUIScene> boss(Tavrel::UIManager::instance().LoadUI<ActivityHolidayBossUIScene>());
    ASSERT_TRUE(boss);
    ActivityHolidayBossUIScene::Open(1012);
    playertest::frames(3);
    // An icon of the shared pool that another screen shows.
    engine::Node* other = engine::Node::create("OtherScreen");
    engine::Ref<UIThingClickTips> icon(UIThingClickTipsPool::getInstance().Spawn(other, 77));
    ASSERT_TRUE(icon);
    Tavrel::SceneManager::instance().popScene();
    playertest::frames(2);
    if (boss) boss->node()->destroy();  // a closed screen may be destroyed already
    playertest::frames(3);
    EXPECT_TRUE(icon);
    other->destroy();
}

TEST_F(HolidayTabScreens, TheRankingsShowTheirListEffectsOnlyWhileShown) {
    auto check = []<class Dialog>() {
        // The rankings are drawn with the shared rank template, as the app names it for them.
        Tavrel::UIManager::ResetUIObjectTemplateFullPath(
            Tavrel::screenClassName<Dialog>(), Tavrel::UIManager::fullTemplatePath("Rank/CommonRankUIDialog"));
        Dialog::Open(event().config.activity_id);
        playertest::frames(3);
        auto* dialog = Tavrel::UIManager::instance().GetUI<Dialog>();
        ASSERT_TRUE(dialog && Tavrel::PopUpManager::instance().IsShow<Dialog>());
        auto lists = dialog->node()->template getComponentsInChildren<engine::ScrollRect>(true);
        ASSERT_EQ(lists.size(), 1u);
        // Held weakly: a closed ranking may be destroyed with its list.
        engine::Ref<engine::Node> content(lists.front()->content());
        ASSERT_TRUE(content && content->parent());
        engine::Ref<engine::Node> image(dialog->effectImage());
        ASSERT_TRUE(image) << "the list has no effect camera";
        EXPECT_EQ(image->parent(), content->parent()) << "the camera image lies under the list's viewport";
        EXPECT_TRUE(image->activeInHierarchy());
        Tavrel::PopUpManager::instance().RemovePopUp(dialog);
        playertest::frames(2);
        ASSERT_TRUE(image);
        const bool over_list = content && image->parent() == content->parent();
        EXPECT_FALSE(over_list && image->activeInHierarchy()) << "a hidden ranking leaves its camera image on show";
    };
    check.operator()<ActivityHolidayDropSummonRankUIDialog>();
    check.operator()<ActivityHolidayCopyDropSummonRankUIDialog>();
}

// Claimable days first, then the days to come, then the claimed ones, each by day; a record is green once the
// day is reached, so a claimed day reads green even below the count.
TEST_F(HolidayTabScreens, LoginDaysGoClaimableThenToComeThenClaimedWithTheirButtonsAndRecords) {
    HolidayEvent& copy = HolidayEvent::copy();
    auto copy_config =
        sampleReplyNow<ProtoMessage::MsgConfigActivityHolidayCopyResult>("lobby/out/activity_holiday_copy_get_config");
    copy_config.clear_arr_config_login();
    for (int day : {7, 5, 1, 3}) {
        auto* row = copy_config.add_arr_config_login();
        row->set_login_day(day);
        row->set_reward("1:1:100");
    }
    copy.config.FromMsg(HolidayConfigReply::From(copy_config));
    MsgActivityHolidayInfoResult copy_info;
    copy_info.set_login_count(3);
    copy_info.set_login_reward_get("1");
    copy.proxy.onInfoGet(copy_info);
    openHolidayScene(HolidayEventId::COPY, static_cast<int>(ActivityHolidayTab::LOGIN));
    playertest::settle();
    auto* scene = Tavrel::UIManager::instance().GetUI<ActivityHolidayCopyUIScene>();
    ASSERT_TRUE(scene && scene->shownPanel());
    auto* list = bound<engine::ScrollRect>(scene->shownPanel()->tpl(), "ScrollView_task");
    ASSERT_TRUE(list && list->content());
    struct Row {
        std::string name, record, button;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows;
    for (std::size_t i = 0; i < list->content()->childCount(); ++i) {
        engine::Node* child = list->content()->child(i);
        auto binder = child->activeSelf() ? child->getComponent<Tavrel::UIBinder>() : nullptr;
        if (!binder) continue;
        Row row{binder->GetUIComponent<engine::Text>("Text_task_name")->text(),
                binder->GetUIComponent<engine::Text>("Text_day")->text(), ""};
        for (const char* key : {"Button_receive", "Button_cant_receive", "Button_received"})
            if (binder->GetUIComponent<engine::Component>(key)->node()->activeSelf()) row.button += key;
        rows.push_back(row);
    }
    const std::string green = "<color=#00FF00FF>", red = "<color=#FF0909FF>";
    auto record = [](const std::string& colour, const char* r) {
        return colour + Lang::format("ACTIVITY_HOLIDAY_LOGIN_DAY_RECORD", std::string(r)) + "</color>";
    };
    auto name = [](int day) { return Lang::format("ACTIVITY_HOLIDAY_LOGIN_TASK_NAME", day); };
    EXPECT_EQ(rows, (std::vector<Row>{{name(3), record(green, "3/3"), "Button_receive"},
                                      {name(5), record(red, "3/5"), "Button_cant_receive"},
                                      {name(7), record(red, "3/7"), "Button_cant_receive"},
                                      {name(1), record(green, "3/1"), "Button_received"}}));
}

// The login poster counts to the end of the exchange period and the login tab to its own end, which comes
// earlier: the two days differ, and the poster says which end it counts to.
TEST_F(HolidayTabScreens, ThePosterCountsToTheExchangeEndAndTheLoginTabToItsOwnEnd) {
    // The sample's edition ends every tab with its exchange period; here the event and its login tab end two days
    // before the exchange does, as a server may send them.
    const int32_t exchange_end = config.config_global().end_time_exchange();
    const int32_t login_end = exchange_end - 2 * 86400;
    config.mutable_config_global()->set_end_time(login_end);
    for (auto& tab : *config.mutable_arr_single_config())
        if (tab.tab_type() == static_cast<int>(ActivityHolidayTab::LOGIN)) tab.set_end_time(login_end);
    apply();
    // The text of a count-down at one of the two seconds a tick may lie between.
    auto counts_to = [](const std::string& shown, int32_t end) {
        const int32_t left = end - Tavrel::TimeUtil::now();
        return shown == HolidayUtils::TimeText(left) || shown == HolidayUtils::TimeText(left + 1);
    };
    openHolidayScene(HolidayEventId::HOLIDAY, static_cast<int>(ActivityHolidayTab::LOGIN));
    playertest::settle();
    auto* scene = Tavrel::UIManager::instance().GetUI<ActivityHolidayUIScene>();
    ASSERT_TRUE(scene && scene->shownPanel());
    EXPECT_PRED2(counts_to, text(scene->shownPanel()->tpl(), "Text_time_left"), login_end);

    openHolidayLoginFace(HolidayEventId::HOLIDAY);
    playertest::frames(3);
    auto* face = Tavrel::UIManager::instance().GetUI<HolidayLoginFaceUIDialog>();
    ASSERT_TRUE(face && Tavrel::PopUpManager::instance().IsShow<HolidayLoginFaceUIDialog>());
    EXPECT_PRED2(counts_to, text(face, "Text_left_time"), exchange_end);
    const auto labels = face->node()->getComponentsInChildren<engine::Text>();
    const bool names_its_end = std::any_of(labels.begin(), labels.end(), [](const engine::Text* label) {
        return label->text() == Lang::get("HOLIDAY_FACE_EXCHANGE_END");
    });
    EXPECT_TRUE(names_its_end) << "the poster says that it counts to the exchange period's end";
}

}  // namespace
