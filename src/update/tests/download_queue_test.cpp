/*
 * Checks the download queue, a single file loader, the picture cache and the task queue through
 * their callbacks and counters. The queue tests fetch from a loopback server and log the owner's
 * callbacks, progress aside, as short strings, so order and count are settled by comparing one
 * vector. Their run() moves engine frames and the queue together, since a transfer needs the first
 * and its results need the second. The loader test polls transfers by hand, and the cache and task
 * tests need neither network nor frames.
 */
#include <gtest/gtest.h>

#include "platform/tests/LoopbackServer.h"
#include "update/DownloadQueue.h"
#include "update/WebFileCache.h"
#include "update/tests/UpdateFixture.h"

using Tavrel::DownloadQueue;
using Tavrel::WebFileLoader;

namespace {

struct Owner : Tavrel::IDownloadQueue {
    std::vector<std::string> events;
    std::function<void()> onFirstFile;
    void OnDownloadAllSucc(const std::any&) override { events.push_back("all"); }
    void OnDownloadGroupSucc(const std::any&, int32_t group) override {
        events.push_back("group " + std::to_string(group));
    }
    void OnDownLoadOneSucc(const std::string& url, const std::vector<uint8_t>&, const std::any&, int32_t) override {
        // Keeps the part after the last slash, so expectations read "file a" and do not depend on
        // the server's address.
        events.push_back("file " + url.substr(url.rfind('/') + 1));
        // The hook is emptied before it is called, so it fires for the first file and not for
        // later ones.
        if (auto f = std::exchange(onFirstFile, nullptr)) f();
    }
    void OnError(const std::string& text, const std::any&) override { events.push_back("error " + text); }
    void OnProgress(float, int64_t, int64_t, const std::any&) override {}
};

class Queue : public UpdateTest {
  protected:
    void SetUp() override {
        UpdateTest::SetUp();
        for (auto name : {"a", "b", "c"}) server.file(name, std::string("bytes of ") + name);
        queue.SetOwner(&owner);
        // With one loader the files arrive one after another, which is what makes the expected
        // order of events fixed.
        queue.SetMaxLoader(1);
    }
    // The queue is updated inside the condition, once before each frame. A timeout is not reported
    // here; it shows up as missing events in the test.
    void run(double seconds = 5) {
        pumpUntil(
            [&] {
                queue.Update(1.f / 60);
                return !queue.IsHadFileDownloading();
            },
            seconds);
    }
    testing_loopback::LoopbackServer server;
    // Declared before the queue, which keeps its address: members are destroyed in reverse order,
    // so the owner outlives the queue.
    Owner owner;
    DownloadQueue queue;
};

TEST_F(Queue, FilesThenGroupsThenAllInOrderAndADuplicateUrlOnce) {
    queue.AddQueue(server.base() + "a", 9, {}, 1);
    queue.AddQueue(server.base() + "b", 9, {}, 2);
    // The repeated address adds no second event or request, and group 2 still completes once b and
    // c are in.
    queue.AddQueue(server.base() + "a", 9, {}, 2);
    queue.AddQueue(server.base() + "c", 9, {}, 2);
    queue.StartDownload();
    run();
    EXPECT_EQ(owner.events, (std::vector<std::string>{"file a", "group 1", "file b", "file c", "group 2", "all"}));
    EXPECT_EQ(server.requests("a").size(), 1u);
}

TEST_F(Queue, CancellingFromTheOwnersFileCallbackStopsEveryFurtherEvent) {
    queue.AddQueue(server.base() + "a", 9, {}, 1);
    queue.AddQueue(server.base() + "b", 9, {}, 1);
    // Cancels while the queue is in the middle of reporting a file. Although a has been delivered,
    // neither b, nor the group, nor the final event may follow.
    owner.onFirstFile = [&] {
        queue.CancelQueue();
        queue.StopDownload();
    };
    queue.StartDownload();
    run();
    EXPECT_EQ(owner.events, (std::vector<std::string>{"file a"}));
    EXPECT_EQ(queue.GetAllFileLength(), 0);
}

TEST_F(Queue, AMissingFileFailsWithItsAddress) {
    queue.AddQueue(server.base() + "missing", 9, {}, 1);
    queue.StartDownload();
    run();
    ASSERT_EQ(owner.events.size(), 1u);
    // Finding the prefix at position 0 means the event starts with it; the rest of the text is
    // checked just for the address.
    EXPECT_EQ(owner.events[0].rfind("error ", 0), 0u);
    EXPECT_NE(owner.events[0].find("missing"), std::string::npos);
}

TEST(Loader, TimesOutWhenNoNewByteArrives) {
    StallingServer slow("/stall", "x", "application/octet-stream");

    struct Errors : Tavrel::IWebFileObserver {
        std::vector<std::string> errors;
        void OnComplate(const std::vector<uint8_t>&, const std::string&, const std::any&,
                        const std::shared_ptr<WebFileLoader>&) override {}
        void OnError(const std::string& text, const std::any&) override { errors.push_back(text); }
        void OnProcess(float, int64_t, const std::any&) override {}
    } errors;
    const std::string url = slow.url("/stall");
    auto loader = std::make_shared<WebFileLoader>(url, 1, 10, std::any{});
    loader->TimeOut = 1;
    loader->AddObserver(&errors);
    loader->SetState(WebFileLoader::State::Start);
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The real-time limit ends the loop if the error never comes, and the size check below then
    // fails.
    while (errors.errors.empty() && std::chrono::steady_clock::now() < end) {
        Tavrel::WebRequest::pollAll();
        // Each turn hands the loader a quarter of a second while about 20 ms really pass, so the
        // limit of 1 can be reached within a few turns.
        loader->UpdateState(0.25f);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    slow.stop();
    ASSERT_EQ(errors.errors.size(), 1u);
    EXPECT_EQ(errors.errors[0], "progress time out" + url);
    EXPECT_EQ(loader->CurState(), WebFileLoader::State::Error);
}

TEST(WebFileCache, UsesAreCountedAndTheUnusedGoWhenTheCacheIsFull) {
    Tavrel::WebFileCacheList cache;
    // Room for exactly three pictures: 100 x 100 pixels at two bytes is 20,000 bytes each, 60,000
    // in all.
    cache.setMaxMemory(3 * 100 * 100 * 2);
    auto picture = [] { return engine::Shared<engine::Texture>(std::make_shared<engine::Texture>(100, 100)); };
    cache.AddTextureToCache("a", picture());
    cache.AddTextureToCache("b", picture());
    EXPECT_EQ(cache.usedMemory(), 2 * 100 * 100 * 2) << "two bytes a pixel";
    ASSERT_TRUE(cache.GetTexture("a", false)) << "a use is counted whatever the flag says";
    EXPECT_FALSE(cache.GetTexture("x", true));
    // The third picture brings the total to the limit, not past it, and that already counts as
    // full. The newcomer gets no protection: nobody has used c yet, so it goes along with b.
    cache.AddTextureToCache("c", picture());
    EXPECT_EQ(cache.list().size(), 1u) << "full: the unused b and c go, the used a stays";
    EXPECT_TRUE(cache.list().contains("a"));
    cache.Release("a", false);
    EXPECT_TRUE(cache.list().contains("a")) << "without gc an unused picture stays";
    // Takes a new use so that the next release, this time with gc, is the one that brings the
    // count to zero and drops the picture.
    cache.GetTexture("a", true);
    cache.Release("a", true);
    EXPECT_TRUE(cache.list().empty());
    EXPECT_EQ(cache.usedMemory(), 0);
}

TEST(TaskQueue, RunsInOrderWithTasksAddedMeanwhileThenFinishesOnce) {
    Tavrel::TaskQueue queue;
    std::vector<std::string> ran;
    queue.OnStart = [&] { ran.push_back("start"); };
    queue.OnFinish = [&] { ran.push_back("finish"); };
    queue.AddTask({"one", [&] {
                       ran.push_back("one");
                       // Added while the queue runs, so it lands behind "two", and the finish
                       // waits for it.
                       queue.AddTask([&] { ran.push_back("late"); });
                   }});
    queue.AddTask({"two", [&] { ran.push_back("two"); }});
    queue.AddTask({"gone", [&] { ran.push_back("gone"); }});
    queue.RemoveTask("gone");
    EXPECT_EQ(queue.TaskProcess(), 0.f);
    queue.Start();
    // All of it has run by the time Start returns; no update is needed in between.
    EXPECT_EQ(ran, (std::vector<std::string>{"start", "one", "two", "late", "finish"}));
    EXPECT_EQ(queue.TaskProcess(), 1.f);

    // One step at a time: a task a step, then the finish.
    ran.clear();
    queue.Clear();
    queue.AddTask([&] { ran.push_back("step"); });
    // Stepping without Start fires no start event. The first step runs the task, the second finds
    // nothing left and fires the finish, which also shows that Clear keeps the callbacks.
    queue.UpdateNextTask();
    queue.UpdateNextTask();
    EXPECT_EQ(ran, (std::vector<std::string>{"step", "finish"}));
}

}  // namespace
