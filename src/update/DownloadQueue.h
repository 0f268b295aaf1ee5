#pragma once
// Downloads a list of files over HTTP, a few at a time, gathered into numbered groups, and tells one owner about
// each finished file, each finished group and the end of the list (always in that order). Each file is fetched
// by a WebFileLoader stepped once per frame, which fails a transfer that brings no new byte for TimeOut seconds.
//
// The owner may cancel the queue from inside any of its callbacks: the queue walks copies of its lists, keeps the
// loader being reported alive, and reports nothing further after a cancel.

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "update/WebRequest.h"

namespace Tavrel {

class IDownloadQueue {
  public:
    virtual ~IDownloadQueue() = default;
    virtual void OnDownloadAllSucc(const std::any& user_data) = 0;
    virtual void OnDownloadGroupSucc(const std::any& user_data, int32_t group_id) = 0;
    virtual void OnDownLoadOneSucc(const std::string& url, const std::vector<uint8_t>& bytes, const std::any& user_data,
                                   int32_t group_id) = 0;
    virtual void OnError(const std::string& error_text, const std::any& user_data) = 0;
    virtual void OnProgress(float progress, int64_t cur_byte, int64_t max_byte, const std::any& user_data) = 0;
};

class WebFileLoader;

class IWebFileObserver {
  public:
    virtual ~IWebFileObserver() = default;
    virtual void OnComplate(const std::vector<uint8_t>& bytes, const std::string& url, const std::any& user_data,
                            const std::shared_ptr<WebFileLoader>& loader) = 0;
    virtual void OnError(const std::string& error_text, const std::any& user_data) = 0;
    virtual void OnProcess(float progress, int64_t bytes, const std::any& user_data) = 0;
};

class WebFileLoader : public std::enable_shared_from_this<WebFileLoader> {
  public:
    enum class State { None = 0, Start = 1, Loading = 2, Complate = 3, Error = 4, Dispose = 5 };
    static constexpr int kDefaultTimeOut = 30;

    WebFileLoader(std::string url, int32_t group_id, int32_t file_len, std::any user_data);

    void AddObserver(IWebFileObserver* ob);
    void RemoveObserver(IWebFileObserver* ob);
    void RemoveAllObserver() { observers.clear(); }
    bool HasObserver(IWebFileObserver* ob) const;
    // One step of the state machine; dt is the frame's time step in seconds.
    void UpdateState(float dt);
    void Dispose();

    const std::string& Url() const { return url; }
    bool IsDone() const { return isDone; }
    State CurState() const { return state; }
    const std::any& UserData() const { return user_data; }
    int32_t DownloadQueueGroupId() const { return group_id; }
    int32_t Length() const { return file_len; }
    const std::vector<IWebFileObserver*>& ObserversList() const { return observers; }
    void SetState(State s) { state = s; }
    int TimeOut = kDefaultTimeOut;

  private:
    std::string url;
    int32_t group_id;
    int32_t file_len;
    std::any user_data;
    State state = State::None;
    std::unique_ptr<WebRequest> request;
    bool isDone = false;
    float time_out_counter = 0;
    int64_t old_downloaded = 0;
    std::vector<IWebFileObserver*> observers;
};

class DownloadQueue : public IWebFileObserver {
  public:
    static constexpr int kDefaultMaxLoaders = 3;

    void SetOwner(IDownloadQueue* owner) { _owner = owner; }
    void SetMaxLoader(int n) { maxUpdateQueue = n; }
    void StartDownload() { starting = true; }
    void StopDownload() { starting = false; }
    void AddQueue(const std::string& url, int32_t file_len, std::any user_data, int32_t group_id);
    void CancelQueue();
    bool IsHadFileDownloading() const { return !waitingStack.empty() || !LoadingQueue.empty(); }
    int GetFileCount(const std::map<int32_t, std::vector<std::shared_ptr<WebFileLoader>>>& map) const;
    int64_t GetAllFileLength() const;
    // The per-frame step.
    void Update(float dt);
    int64_t downloadedBytes() const { return downloaded_bytes; }

    void OnComplate(const std::vector<uint8_t>& bytes, const std::string& url, const std::any& user_data,
                    const std::shared_ptr<WebFileLoader>& loader) override;
    void OnError(const std::string& error_text, const std::any& user_data) override;
    void OnProcess(float progress, int64_t bytes, const std::any& user_data) override;

  private:
    bool groupDone(int32_t group) const;

    IDownloadQueue* _owner = nullptr;
    std::map<int32_t, std::vector<std::shared_ptr<WebFileLoader>>> queue_file_list;
    std::map<int32_t, std::vector<std::shared_ptr<WebFileLoader>>> finished_file_list;
    std::vector<std::shared_ptr<WebFileLoader>> waitingStack;
    std::vector<std::shared_ptr<WebFileLoader>> LoadingQueue;
    std::vector<std::shared_ptr<WebFileLoader>> destoryQueue;
    int maxUpdateQueue = kDefaultMaxLoaders;
    int64_t downloaded_bytes = 0;
    bool starting = false;
    uint64_t generation_ = 0;  // bumped by CancelQueue, so a walk in progress stops reporting
};

}  // namespace Tavrel
