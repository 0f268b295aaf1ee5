// The UI figures: a screenful of list rows made, laid out and listed for drawing, with texts it has not shown
// before, and then torn down; the same tree idle; and a recycled list scrolled over many rows against one over
// few.
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <string>
#include <thread>

#include "Figures.h"
#include "RunQueue.h"
#include "engine/core/Clock.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecyclingList.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRows = 50;
constexpr int kCellsPerRow = 6;   // each: frame, icon, border, name, level
constexpr int kExtrasPerRow = 4;  // badges, a divider, a button
constexpr float kRowHeight = 110;
constexpr int kBuildRuns = 15;
constexpr int kBuildRounds = 15;
constexpr auto kBetweenRounds = std::chrono::milliseconds(100);
constexpr int kIdleFrames = 300;
// Enough frames that the scroll passes the rows many times over, and the slowest share of them left out: a frame
// that the machine interrupted says nothing of the list.
constexpr int kScrollFrames = 3000;
constexpr double kScrollOutliers = 0.01;
constexpr int kScrollTurns = 10;
constexpr int kFewRows = 100;
constexpr int kManyRows = 10000;
constexpr float kListRowHeight = 120;
constexpr float kScrollPerFrame = 37;  // design units, so that rows come and go every few frames

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Times a stretch of this thread's work in real time, without the time the machine's other programs kept it from
// running.
class Stopwatch {
  public:
    Stopwatch() : began_(Clock::now()), kept_(drive::timeKeptFromRunning()) {}
    double microseconds() const {
        return bench::microseconds(Clock::now() - began_ - (drive::timeKeptFromRunning() - kept_));
    }

  private:
    Clock::time_point began_;
    Clock::duration kept_;
};

struct Stage {
    engine::Node* root = nullptr;
    engine::DrawList list;

    Stage() {
        engine::screen::setSize(720, 1280);
        engine::Clock::instance().useSteps(1.0 / 60, 0);
        engine::Node* cameraNode = engine::Node::create("BenchCamera");
        auto* camera = cameraNode->addComponent<engine::Camera>();
        root = engine::Node::create("BenchRoot");
        auto* canvas = root->addComponent<engine::Canvas>();
        camera->setDrawnRoot(root);
        canvas->setCamera(camera);
        canvas->applyScaling();
    }
    // One frame as the client runs it, without rasterising: updates, layout, and the draw list.
    void frame() {
        engine::World::instance().frame();
        list.build();
    }
};

engine::Node* child(const char* name, engine::Node* parent, glm::vec2 size) {
    engine::Node* n = engine::Node::create(name, parent);
    n->setSizeDelta(size);
    return n;
}

void image(const char* name, engine::Node* parent, glm::vec2 size) {
    child(name, parent, size)->addComponent<engine::Image>();
}

void text(const char* name, engine::Node* parent, glm::vec2 size, std::string shown) {
    auto* t = child(name, parent, size)->addComponent<engine::Text>();
    t->setFontSize(22);
    t->setText(std::move(shown));
}

// One row of 35 nodes, 12 of them texts: six hero cells and a few extras, laid out in a row. Each `run` gives its
// rows texts of their own, new to the shaping cache as a screen's are when it first shows.
void makeRow(engine::Node* parent, int index, int run) {
    engine::Node* row = child("Row", parent, {700, kRowHeight});
    row->addComponent<engine::Image>();
    auto* layout = row->addComponent<engine::HorizontalLayoutGroup>();
    layout->setSpacing(4);
    for (int c = 0; c < kCellsPerRow; ++c) {
        engine::Node* cell = child("Cell", row, {100, 100});
        cell->addComponent<engine::Image>();
        image("Icon", cell, {80, 80});
        image("Border", cell, {96, 96});
        const int hero = (run * kRows + index) * kCellsPerRow + c;
        text("Name", cell, {96, 24}, "Knight " + std::to_string(hero));
        text("Level", cell, {60, 24}, "Lv. " + std::to_string(10 + c + run * kCellsPerRow));
    }
    for (int e = 0; e < kExtrasPerRow; ++e) image("Extra", row, {20, 20});
}

engine::Node* makeRows(Stage& stage, int run) {
    engine::Node* column = child("Rows", stage.root, {720, kRows * kRowHeight});
    auto* layout = column->addComponent<engine::VerticalLayoutGroup>();
    layout->setSpacing(2);
    for (int r = 0; r < kRows; ++r) makeRow(column, r, run);
    return column;
}

// While it lives, the thread runs on one processor only: the `turn`th of those it may use.
class OnProcessor {
  public:
    explicit OnProcessor(int turn) {
        if (sched_getaffinity(0, sizeof allowed_, &allowed_) != 0) return;
        std::vector<int> usable;
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &allowed_)) usable.push_back(c);
        if (usable.size() < 2) return;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(usable[static_cast<std::size_t>(turn) % usable.size()], &one);
        moved_ = sched_setaffinity(0, sizeof one, &one) == 0;
    }
    ~OnProcessor() {
        if (moved_) sched_setaffinity(0, sizeof allowed_, &allowed_);
    }
    OnProcessor(const OnProcessor&) = delete;
    OnProcessor& operator=(const OnProcessor&) = delete;

  private:
    cpu_set_t allowed_{};
    bool moved_ = false;
};

// Each run: the rows made and shown in one frame, then destroyed in the next, as a screen that opens and closes.
// The runs come in rounds a moment apart, each round on another processor, and the figure is the median of the
// rounds' median runs: on a machine that others share, their work slows every run on a processor for as long as
// it lasts (their memory traffic takes its caches), by up to twice, so that one stretch on one processor says
// little; a round's median leaves out a run that one interruption slowed, and the median round is a processor as
// the machine mostly gives it.
Figure uiBuild(Stage& stage) {
    // A first run, shown and destroyed before any round holds the thread to one processor: it fills the glyph
    // atlas, and the glyph painters that its texts start take the thread's processors as they are made. Made in
    // the first round, all three shared that round's processor for the whole figure, as no client's do.
    engine::Node* first = makeRows(stage, 0);
    stage.frame();
    first->destroy();
    stage.frame();
    std::vector<double> rounds;
    for (int round = 0, run = 1; round < kBuildRounds; ++round) {
        if (round > 0) std::this_thread::sleep_for(kBetweenRounds);
        OnProcessor here(round);
        std::vector<double> runs;
        for (int i = 0; i < kBuildRuns; ++i, ++run) {
            Stopwatch watch;
            engine::Node* rows = makeRows(stage, run);
            stage.frame();
            rows->destroy();
            stage.frame();
            runs.push_back(watch.microseconds());
        }
        rounds.push_back(quantile(runs, 0.5));
    }
    return {"ui_build_us", quantile(rounds, 0.5), "us"};
}

Figure uiIdle(Stage& stage) {
    engine::Node* rows = makeRows(stage, 0);
    stage.frame();
    std::vector<double> frames;
    for (int i = 0; i < kIdleFrames; ++i) {
        Stopwatch watch;
        stage.frame();
        frames.push_back(watch.microseconds());
    }
    rows->destroy();
    stage.frame();
    return {"ui_idle_us", quantile(frames, 0.5), "us"};
}

// A recycled list of `count` rows, scrolled the same way down its first rows by each call of scroll().
class ScrolledList {
  public:
    ScrolledList(Stage& stage, int count) : stage_(stage) {
        holder_ = child("List", stage.root, {700, 1200});
        auto* list = holder_->addComponent<engine::RecyclingList>();
        engine::Node* tpl = child("Item", holder_, {700, kListRowHeight});
        tpl->addComponent<engine::Image>();
        image("Icon", tpl, {90, 90});
        text("Name", tpl, {400, 30}, "row");
        text("Detail", tpl, {400, 30}, "detail");
        engine::RecyclingList::Params params;
        params.itemSize = kListRowHeight;
        params.spacing = 6;
        list->setParams(params);
        list->setItemTemplate(tpl);
        list->bind = [](engine::ViewsHolder& h) {
            if (auto* name = h.root()->findDeep("Name", false)) {
                name->getComponent<engine::Text>()->setText("Row " + std::to_string(h.itemIndex()));
            }
        };
        list->resetItems(count);
        list_ = list;
        span_ = (kFewRows - 12) * (kListRowHeight + params.spacing);
        stage.frame();
    }
    ~ScrolledList() {
        holder_->destroy();
        stage_.frame();
    }
    ScrolledList(const ScrolledList&) = delete;
    ScrolledList& operator=(const ScrolledList&) = delete;

    // Shown alone, it scrolls on for `count` frames; each frame's time goes into `frames`.
    void scroll(int count, std::vector<double>& frames) {
        holder_->setActive(true);
        stage_.frame();
        for (int i = 0; i < count; ++i, ++step_) {
            Stopwatch watch;
            list_->setOffset(std::fmod(static_cast<float>(step_) * kScrollPerFrame, span_));
            stage_.frame();
            frames.push_back(watch.microseconds());
        }
        holder_->setActive(false);
        stage_.frame();
    }

  private:
    Stage& stage_;
    engine::Node* holder_ = nullptr;
    engine::RecyclingList* list_ = nullptr;
    float span_ = 0;
    int step_ = 0;
};

// The mean of the frames without the slowest share of them.
double trimmedMean(std::vector<double> frames) {
    std::sort(frames.begin(), frames.end());
    frames.resize(frames.size() - static_cast<std::size_t>(kScrollOutliers * static_cast<double>(frames.size())));
    return std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
}

// The two lists take turns, a share of the frames at a time, so that a stretch of a busy machine weighs on both.
Figure listScroll(Stage& stage) {
    ScrolledList few(stage, kFewRows), many(stage, kManyRows);
    std::vector<double> warm, fewFrames, manyFrames;
    few.scroll(kScrollFrames / kScrollTurns, warm);  // the glyphs of the rows
    many.scroll(kScrollFrames / kScrollTurns, warm);
    for (int turn = 0; turn < kScrollTurns; ++turn) {
        few.scroll(kScrollFrames / kScrollTurns, fewFrames);
        many.scroll(kScrollFrames / kScrollTurns, manyFrames);
    }
    return {"list_scroll_ratio", trimmedMean(manyFrames) / trimmedMean(fewFrames), "x"};
}

}  // namespace

std::vector<Figure> uiFigures(const Wanted& wanted) {
    Stage stage;
    stage.frame();
    std::vector<Figure> out;
    if (wanted("ui_build_us")) out.push_back(uiBuild(stage));
    if (wanted("ui_idle_us")) out.push_back(uiIdle(stage));
    if (wanted("list_scroll_ratio")) out.push_back(listScroll(stage));
    return out;
}

}  // namespace bench
