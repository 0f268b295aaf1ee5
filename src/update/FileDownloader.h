#pragma once
// One download: the patch archive (DownloadByWWW, two attempts) or a text list (DownloadByWebRequest). Both are
// frame tasks that poll every 0.1 seconds and report progress. An HTTP error status is a failed download.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Task.h"

class FileDownloader {
  public:
    static constexpr double kPollSeconds = 0.1;
    static constexpr int kAttempts = 2;
    static constexpr const char* kFileDataError = "file data error";

    std::function<void(float progress, int64_t bytes, int64_t total)> OnProgress;
    std::function<void()> OnSucc;
    std::function<void(const std::string& error)> OnError;

    engine::Task DownloadByWWW(std::string url, bool getText);
    engine::Task DownloadByWebRequest(std::string url, bool getText);
    void StopDownload() { _is_stop = true; }

    const std::string& Text() const { return _text; }
    const std::vector<uint8_t>& FileData() const { return _file_data; }
    std::vector<uint8_t>& FileData() { return _file_data; }
    const std::string& error_code() const { return _error_code; }
    bool finished() const { return _finished; }

  private:
    std::vector<uint8_t> _file_data;
    std::string _text;
    std::string _error_code;
    bool _is_stop = false;
    bool _finished = false;
};
