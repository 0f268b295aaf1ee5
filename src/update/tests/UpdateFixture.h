/*
 * Gives update tests files and zip bytes made on the spot, a loopback server that holds a response
 * open, and a gtest fixture that points the engine at a scratch directory. SetUp wipes that
 * directory before a test and TearDown removes it, so tests in one process share its path but not
 * its contents. Work that advances with engine frames is driven by pumpUntil, which runs frames on
 * the test's own thread until a condition holds or time runs out.
 */
#pragma once
// A fresh persistent folder per test, frames pumped in real time, and small zip archives made in memory.

#include <gtest/gtest.h>
#include <httplib.h>
#include <zip.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "framework/assets/FilePathHelper.h"
#include "framework/ui/tests/ShotKit.h"

namespace fs = std::filesystem;

inline std::string makeZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close drops the archive's reference to this source; the extra one keeps the finished
    // bytes readable until zip_source_free below.
    zip_source_keep(src);
    zip_t* z = zip_open_from_source(src, ZIP_TRUNCATE, &error);
    std::vector<std::string> keep;
    // The entry sources point into these strings without copying, and libzip reads them at
    // zip_close. Growing the vector would move short strings together with their inline bytes, so
    // the room is reserved first.
    keep.reserve(entries.size());
    for (auto& [name, data] : entries) {
        keep.push_back(data);
        // A name ending in a slash becomes a folder and its data is ignored. The name must not be
        // empty, because back() is called on it.
        if (name.back() == '/') {
            zip_dir_add(z, name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        zip_source_t* s = zip_source_buffer(z, keep.back().data(), keep.back().size(), 0);
        zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    }
    zip_close(z);
    zip_source_open(src);
    zip_source_seek(src, 0, SEEK_END);
    auto size = zip_source_tell(src);
    zip_source_seek(src, 0, SEEK_SET);
    std::string out(static_cast<size_t>(size), '\0');
    zip_source_read(src, out.data(), static_cast<zip_uint64_t>(size));
    zip_source_close(src);
    zip_source_free(src);
    zip_error_fini(&error);
    return out;
}

inline std::string readText(const fs::path& p) {
    // A file that cannot be opened reads as an empty string, so tests that care about absence
    // check fs::exists instead.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeText(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A download that stalls: a server on 127.0.0.1 whose one address sends its first bytes and then nothing more
// until stop(), which the destructor calls too.
class StallingServer {
  public:
    StallingServer(const std::string& path, std::string first_bytes, std::string content_type)
        : first_(std::move(first_bytes)), type_(std::move(content_type)) {
        server_.Get(path, [this](const httplib::Request&, httplib::Response& res) {
            // A chunked reply announces no length, so the client cannot tell from the headers how
            // much is still to come.
            res.set_chunked_content_provider(type_, [this](size_t, httplib::DataSink& sink) {
                sink.write(first_.data(), first_.size());
                while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                sink.done();
                return true;
            });
        });
        // Binding before the thread starts makes the port known to url() as soon as the
        // constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        serving_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    StallingServer(const StallingServer&) = delete;
    StallingServer& operator=(const StallingServer&) = delete;
    ~StallingServer() { stop(); }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    void stop() {
        // After the join the thread is no longer joinable, so the destructor's call does nothing
        // when a test has already stopped the server.
        if (!serving_.joinable()) return;
        // Has to be set before the join: a handler waiting in the provider leaves its loop only
        // when it sees this flag.
        stop_ = true;
        server_.stop();
        serving_.join();
    }

  private:
    const std::string first_;
    const std::string type_;
    std::atomic<bool> stop_{false};
    httplib::Server server_;
    int port_ = 0;
    std::thread serving_;
};

class UpdateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders.
        root = fs::temp_directory_path() / ("corvala_update_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "content");
        engine::paths::setPersistent(root.string());
        Tavrel::FilePathHelper::setFolders(root.string(), (root / "content").string());
        engine::Settings::instance().set("app.version", "1.16.0.0");
        shotkit::useEnglishTexts();
    }
    void TearDown() override { fs::remove_all(root); }

    // The condition is tested before the first frame and again after the last one, so one that
    // already holds costs no frame. It may do work of its own, as it runs once per turn.
    bool pumpUntil(const std::function<bool()>& done, double seconds = 10) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine::World::instance().frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    fs::path patch() const { return root / "patch"; }

    fs::path root;
};
