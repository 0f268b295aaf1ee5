#include "update/FileDownloader.h"

#include <memory>

#include "update/WebRequest.h"

engine::Task FileDownloader::DownloadByWWW(std::string url, bool getText) {
    _error_code.clear();
    _text.clear();
    _file_data.clear();
    _is_stop = false;
    _finished = false;
    for (int attempt = 0; attempt < kAttempts && !_is_stop; ++attempt) {
        auto request = std::make_unique<Tavrel::WebRequest>(url);
        while (!request->isDone() && !_is_stop) {
            if (OnProgress) OnProgress(request->progress(), request->downloadedBytes(), 1);
            co_await engine::realSeconds(kPollSeconds);
        }
        if (_is_stop) {
            _error_code = "break";
            break;
        }
        if (!request->error().empty()) {
            _error_code = "not find url :" + url;
            continue;
        }
        _file_data = request->takeData();
        _error_code.clear();
        break;
    }
    _finished = true;
    if (!_file_data.empty() && _error_code.empty()) {
        if (getText) _text.assign(_file_data.begin(), _file_data.end());
        if (OnSucc) OnSucc();
        co_return;
    }
    _file_data.clear();
    _error_code = kFileDataError;
    if (OnError) OnError(kFileDataError);
}

engine::Task FileDownloader::DownloadByWebRequest(std::string url, bool getText) {
    _file_data.clear();
    _error_code.clear();
    _text.clear();
    _is_stop = false;
    _finished = false;
    auto request = std::make_unique<Tavrel::WebRequest>(url);
    while (!request->isDone() && !_is_stop) {
        if (OnProgress) OnProgress(request->progress(), request->downloadedBytes(), 1);
        co_await engine::realSeconds(kPollSeconds);
    }
    _finished = true;
    if (_is_stop) {
        _error_code = "break";
        if (OnError) OnError(_error_code);
        co_return;
    }
    if (!request->error().empty()) {
        _error_code = std::string(kFileDataError) + request->error();
        if (OnError) OnError(_error_code);
        co_return;
    }
    if (getText) {
        auto& bytes = request->data();
        _text.assign(bytes.begin(), bytes.end());
    }
    if (OnSucc) OnSucc();
}
