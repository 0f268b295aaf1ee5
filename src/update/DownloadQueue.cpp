#include "update/DownloadQueue.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Tavrel {

WebFileLoader::WebFileLoader(std::string url, int32_t group_id, int32_t file_len, std::any user_data)
    : url(std::move(url)), group_id(group_id), file_len(file_len), user_data(std::move(user_data)) {}

void WebFileLoader::AddObserver(IWebFileObserver* ob) {
    if (!HasObserver(ob)) observers.push_back(ob);
}

void WebFileLoader::RemoveObserver(IWebFileObserver* ob) {
    observers.erase(std::remove(observers.begin(), observers.end(), ob), observers.end());
}

bool WebFileLoader::HasObserver(IWebFileObserver* ob) const {
    return std::find(observers.begin(), observers.end(), ob) != observers.end();
}

void WebFileLoader::UpdateState(float dt) {
    auto self = shared_from_this();
    switch (state) {
        case State::Start:
            request = std::make_unique<WebRequest>(url);
            isDone = false;
            state = State::Loading;
            return;
        case State::Loading: {
            for (auto* ob : std::vector(observers))
                ob->OnProcess(request->progress(), request->downloadedBytes(), user_data);
            if (request->isDone()) {
                isDone = true;
                auto done = std::move(request);
                time_out_counter = 0;
                old_downloaded = 0;
                auto copy = observers;
                if (done->error().empty()) {
                    state = State::Complate;
                    auto bytes = done->takeData();
                    for (auto* ob : copy) ob->OnComplate(bytes, url, user_data, self);
                } else {
                    state = State::Error;
                    for (auto* ob : copy) ob->OnError(done->error() + "," + url, user_data);
                }
                return;
            }
            if (request->downloadedBytes() == old_downloaded) {
                time_out_counter += dt;
                if (time_out_counter > static_cast<float>(TimeOut)) {
                    time_out_counter = 0;
                    state = State::Error;
                    request.reset();
                    engine::log::warn("download time out {}", url);
                    for (auto* ob : std::vector(observers)) ob->OnError("progress time out" + url, user_data);
                    return;
                }
            } else {
                time_out_counter = 0;
            }
            old_downloaded = request->downloadedBytes();
            return;
        }
        case State::Dispose:
            Dispose();
            state = State::None;
            return;
        default:
            return;
    }
}

void WebFileLoader::Dispose() {
    if (!request) return;
    request.reset();
    for (auto* ob : std::vector(observers)) ob->OnError("cancel", user_data);
}

void DownloadQueue::AddQueue(const std::string& url, int32_t file_len, std::any user_data, int32_t group_id) {
    for (auto& [group, loaders] : queue_file_list)
        for (auto& l : loaders)
            if (l->Url() == url) return;
    auto loader = std::make_shared<WebFileLoader>(url, group_id, file_len, std::move(user_data));
    loader->AddObserver(this);
    waitingStack.push_back(loader);
    queue_file_list[group_id].push_back(loader);
}

void DownloadQueue::CancelQueue() {
    engine::log::info("CancelQueue ");
    ++generation_;
    std::vector<std::shared_ptr<WebFileLoader>> all;
    all.insert(all.end(), waitingStack.begin(), waitingStack.end());
    all.insert(all.end(), LoadingQueue.begin(), LoadingQueue.end());
    all.insert(all.end(), destoryQueue.begin(), destoryQueue.end());
    for (auto& loader : all) {
        if (!loader->HasObserver(this)) continue;
        loader->RemoveObserver(this);
        std::erase(waitingStack, loader);
        std::erase(LoadingQueue, loader);
        if (loader->ObserversList().empty() && loader->CurState() != WebFileLoader::State::Dispose) {
            destoryQueue.push_back(loader);
            loader->SetState(WebFileLoader::State::Dispose);
        }
    }
    for (auto& loader : std::vector(destoryQueue)) loader->UpdateState(0);
    destoryQueue.clear();
    waitingStack.clear();
    LoadingQueue.clear();
    queue_file_list.clear();
    finished_file_list.clear();
    downloaded_bytes = 0;
}

int DownloadQueue::GetFileCount(const std::map<int32_t, std::vector<std::shared_ptr<WebFileLoader>>>& map) const {
    int n = 0;
    for (auto& [group, loaders] : map) n += static_cast<int>(loaders.size());
    return n;
}

int64_t DownloadQueue::GetAllFileLength() const {
    int64_t sum = 0;
    for (auto& [group, loaders] : queue_file_list)
        for (auto& l : loaders) sum += l->Length();
    return sum;
}

void DownloadQueue::Update(float dt) {
    if (!starting) return;
    if (static_cast<int>(LoadingQueue.size()) < maxUpdateQueue && !waitingStack.empty()) {
        auto loader = waitingStack.front();
        waitingStack.erase(waitingStack.begin());
        loader->SetState(WebFileLoader::State::Start);
        LoadingQueue.push_back(loader);
    }
    for (auto& loader : std::vector(destoryQueue)) loader->UpdateState(dt);
    destoryQueue.clear();
    const uint64_t generation = generation_;
    for (auto& loader : std::vector(LoadingQueue)) {
        if (generation != generation_) return;
        loader->UpdateState(dt);
    }
    std::erase_if(LoadingQueue, [](const std::shared_ptr<WebFileLoader>& l) {
        return l->CurState() == WebFileLoader::State::Complate || l->CurState() == WebFileLoader::State::Error;
    });
}

bool DownloadQueue::groupDone(int32_t group) const {
    auto q = queue_file_list.find(group);
    auto f = finished_file_list.find(group);
    return q != queue_file_list.end() && f != finished_file_list.end() && q->second.size() == f->second.size();
}

void DownloadQueue::OnComplate(const std::vector<uint8_t>& bytes, const std::string& url, const std::any& user_data,
                               const std::shared_ptr<WebFileLoader>& loader) {
    const uint64_t generation = generation_;
    const int32_t group = loader->DownloadQueueGroupId();
    downloaded_bytes += static_cast<int64_t>(bytes.size());
    if (_owner) _owner->OnDownLoadOneSucc(url, bytes, user_data, group);
    if (generation != generation_) return;
    auto& finished = finished_file_list[group];
    if (std::find(finished.begin(), finished.end(), loader) == finished.end()) finished.push_back(loader);
    if (groupDone(group) && _owner) _owner->OnDownloadGroupSucc(user_data, group);
    if (generation != generation_) return;
    if (GetFileCount(finished_file_list) == GetFileCount(queue_file_list)) {
        downloaded_bytes = 0;
        if (_owner) _owner->OnDownloadAllSucc(user_data);
        starting = false;
    }
}

void DownloadQueue::OnError(const std::string& error_text, const std::any& user_data) {
    if (_owner) _owner->OnError(error_text, user_data);
}

void DownloadQueue::OnProcess(float, int64_t bytes, const std::any& user_data) {
    int64_t total = GetAllFileLength();
    int64_t done = bytes + downloaded_bytes;
    float progress = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0.f;
    if (_owner) _owner->OnProgress(progress, done, total, user_data);
}

}  // namespace Tavrel
